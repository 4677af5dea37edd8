// The four exports of the library, and the class factory behind them.

#include "marker/gildern.h"
#include "marker/type_library.h"
#include "platform/component/registration.h"
#include "platform/system/shared_library.h"

using component::Guid;
using component::Result;

namespace {

/// The library's version information. "OLESelfRegister" marks a library that registers itself.
[[gnu::used, gnu::section(".version_info")]] constexpr auto versionInformation =
    std::to_array("ProductName=KRELVIN\nFileVersion=1.1\nOLESelfRegister=\n");

/// There is one factory, and it lasts as long as the library.
class GildernFactory final : public component::ClassFactory {
public:
    Result queryInterface(const Guid& interfaceId, void** object) noexcept override {
        *object = interfaceId == ClassFactory::id ? static_cast<ClassFactory*>(this) : nullptr;
        return *object ? Result::Ok : Result::NoInterface;
    }

    void release() noexcept override {}

    Result createInstance(const Guid& interfaceId, void** object) noexcept override {
        return marker::Gildern::create(interfaceId, object);
    }

    void lockServer(bool lock) noexcept override { locks_ += lock ? 1 : -1; }
    bool isLocked() const { return locks_ > 0; }

private:
    int locks_ = 0;
};

GildernFactory factory;

sys::Path ownFile() {
    return sys::SharedLibrary::fileHolding(&factory);
}

}  // namespace

extern "C" {

/// Records the class in the registry.
Result DllRegisterServer() noexcept {
    return component::registerClass(marker::KRELVIN, ownFile());
}

/// Removes what `DllRegisterServer` recorded.
Result DllUnregisterServer() noexcept {
    return component::unregisterClass(marker::KRELVIN, ownFile());
}

/// Hands out the class factory.
Result DllGetClassObject(const Guid& classId, const Guid& interfaceId, void** object) noexcept {
    *object = nullptr;
    if (classId != marker::KRELVIN.classId) return Result::ClassNotAvailable;
    return factory.queryInterface(interfaceId, object);
}

/// Answers whether no instance and no lock remain.
Result DllCanUnloadNow() noexcept {
    return marker::Gildern::anyExists() || factory.isLocked() ? Result::No : Result::Ok;
}
}
