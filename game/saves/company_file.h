#pragma once

#include <optional>
#include <string>

#include "game/model/company.h"

/// The company file: twelve numbers and the licence state, a line each. The player's name is its name.
namespace game {

std::string encodeCompany(const Company& company);

/// The file of a new game, whose numbers lack the leading blank.
std::string encodeNewCompany();

/// None if the file is short or damaged.
std::optional<Company> decodeCompany(std::string_view bytes, const std::string& player);

}  // namespace game
