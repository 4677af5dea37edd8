/*
 * Builds the shop from the table of truck models, one picture with a price and a name for each,
 * and sells the clicked model. A purchase needs a confirmation and a driver's name before the
 * company and fleet are touched.
 */
#include "game/dialogs/shop_dialog.h"

#include "game/model/garage.h"
#include "game/pictures/pictures.h"

namespace game {

namespace {

constexpr ui::Design design{
    .caption = "Купить машину", .size = {13575, 4695}, .place = ui::Point{795, 2850}, .font = ui::boldFont};

// Sized by the model table and read by the same index, so a new model needs its own place here, or
// its picture lands at 0, 0.
constexpr std::array<ui::Point, truckModels.size()> picturePlaces{
    {{120, 120}, {2880, 120}, {5520, 120}, {8160, 240}, {10800, 240}}};

constexpr ui::Rect labelAt(int left, int top) {
    return {left, top, 2055, 375};
}

constexpr ui::LabelStyle centred(ui::Color color) {
    return {color, Qt::AlignHCenter};
}

}  // namespace

Form2::Form2(const RunningGame& game) : GameDialog{game, design} {
    for (std::size_t i = 0; i < truckModels.size(); ++i) {
        const TruckModel& model = truckModels[i];
        const auto [left, top] = picturePlaces[i];
        car.emplace_back(*this, ui::Rect{left, top, 2490, 2850}, ImageList3(model.name));
        // The handler keeps a reference into the model table, not to the loop's copy, so it stays
        // valid after the constructor.
        car.back().setOnClick([this, &model] { buy(model); });
        Label1.emplace_back(*this, labelAt(left + 240, 3120), std::to_string(model.price), centred(ui::red));
        Label2.emplace_back(*this, labelAt(left + 240, 3600), model.name, centred(ui::windowText));
    }
}

// Called from the member initialisers, before the constructor's body runs. `at` throws if the
// table has no such model.
ui::Label Form2::horsepowerLabel(std::size_t model, int left) {
    return {*this, labelAt(left, 4080), truckModels.at(model).horsepower, centred(ui::navy)};
}

void Form2::buy(const TruckModel& model) {
    const std::string question = "Вы точно хотите купить " + std::string{model.name} + "?";
    if (!boxes().ask({question, "Купить машину?", ui::Icon::Question})) return;
    // The name is asked only after a yes, and goes to `buyTruck` as entered.
    const std::string driver =
        boxes().input("Введите имя водителя, который будет ездить на этой машине", "Введите имя водителя");
    buyTruck(game_.company, game_.fleet, model, driver);
    returnToMap();
}

}  // namespace game
