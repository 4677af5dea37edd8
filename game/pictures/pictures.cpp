/*
 * Turns names, trailer codes and truck models into the paths of the drawings. They all end in
 * `drawing`, which makes ":/pictures/icon.svg" of "icon".
 */
#include "game/pictures/pictures.h"

#include "game/model/truck_models.h"

namespace game {

namespace {

struct ModelPicture {
    std::string_view model;
    std::string_view drawing;
};

/// The model of each truck picture.
constexpr std::array<ModelPicture, truckModels.size()> marki{{
    {"Kamaz", "truck_kamaz"},
    {"Scania", "truck_scania"},
    {"Volvo", "truck_volvo"},
    {"Daf", "truck_daf"},
    {"Mersedes", "truck_mersedes"},
}};
// Ties the table to the shop: a model added or renamed there without its picture here stops the
// build. The order may differ.
static_assert(std::ranges::is_permutation(marki, truckModels, {}, &ModelPicture::model, &TruckModel::name));

ui::Picture drawing(std::string_view name) {
    return {std::string{":/pictures/"}.append(name).append(".svg")};
}

}  // namespace

ui::Picture programIcon() {
    return drawing("icon");
}

ui::Picture menuPicture() {
    return drawing("menu");
}

ui::Picture trailerPicture(Trailer trailer) {
    switch (trailer) {
    case roadTrain: return drawing("trailer_road_train");
    case carCarrier: return drawing("trailer_car_carrier");
    case singleTrailer: break;
    }
    // Also reached by a value that matches no enumerator.
    return drawing("trailer_single");
}

ui::Picture ImageList1(std::string_view key) {
    return drawing(std::string{"key_"}.append(key));
}

ui::Picture ImageList3(std::string_view model) {
    // This model is not on sale, so the table has no row for it and it borrows a picture.
    if (model == topModel) model = "Mersedes";
    const auto* const entry = std::ranges::find(marki, model, &ModelPicture::model);
    return entry == marki.end() ? ui::Picture{} : drawing(entry->drawing);
}

}  // namespace game
