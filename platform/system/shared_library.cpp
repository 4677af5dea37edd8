#include "platform/system/shared_library.h"

#include <dlfcn.h>

namespace sys {

SharedLibrary::SharedLibrary(const Path& file) {
    // A bare name would be searched for among the system's libraries.
    std::error_code ignored;
    const Path path = std::filesystem::absolute(file, ignored);
    if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) handle_.reset(handle, dlclose);
}

Path SharedLibrary::fileHolding(const void* address) {
    Dl_info library{};
    return dladdr(address, &library) != 0 ? Path{library.dli_fname} : Path{};
}

void* SharedLibrary::address(const char* name) const {
    return handle_ ? dlsym(handle_.get(), name) : nullptr;
}

}  // namespace sys
