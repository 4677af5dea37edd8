#pragma once

#include "game/model/fleet.h"
#include "platform/system/files.h"

/// A truck's file is named after its driver. Where that name is taken, or a memory stick would refuse it,
/// the file gets a substitute such as "truck~1". A truck keeps its file for life, so no save leaves an old one
/// behind.
namespace game {

/// Gives a file in the player's folder to each truck that has none yet.
void assignFileNames(Fleet& fleet, const sys::Path& folder);

/// The text in the truck list for a truck that comes back from this file.
std::string listEntryFor(const std::string& fileName, const std::string& driver);

}  // namespace game
