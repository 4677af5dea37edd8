#pragma once

#include <optional>
#include <string>

#include "platform/component/interfaces.h"
#include "platform/system/files.h"

namespace component {

/// Records a library's class in the registry of the library's folder. The library is named relative to
/// that folder, so the folder can be moved or copied.
Result registerClass(const TypeLibrary& types, const sys::Path& library);
Result unregisterClass(const TypeLibrary& types, const sys::Path& library);

struct RegisteredClass {
    std::string classId;
    sys::Path library;
};

/// Looks up a class identifier of the form "Library.Class".
std::optional<RegisteredClass> findClass(const sys::Path& programFolder, const std::string& identifier);

}  // namespace component
