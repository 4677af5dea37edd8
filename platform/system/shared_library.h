#pragma once

#include <memory>

#include "platform/system/files.h"

namespace sys {

/// A shared library, loaded for as long as this object or a copy of it exists.
class SharedLibrary {
public:
    explicit SharedLibrary(const Path& file);

    /// The exported function of that name; null if there is none or the library could not be loaded.
    template <class Function>
    Function* find(const char* name) const {
        return reinterpret_cast<Function*>(address(name));
    }

    /// The file of the loaded library that holds this code or data.
    static Path fileHolding(const void* address);

private:
    void* address(const char* name) const;

    std::shared_ptr<void> handle_;
};

}  // namespace sys
