#pragma once

#include "platform/system/files.h"

namespace sys {

/// Starts the program at that very path, without arguments and without a shell that would split it, and
/// leaves it to run on its own. Returns whether it could be started.
bool startProgram(const Path& program);

}  // namespace sys
