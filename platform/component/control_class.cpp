/*
 * Finds a registered control class, loads its library and obtains the factory that makes all
 * instances of the ControlClass. A refused creation becomes a RunTimeError through require.
 */
#include "platform/component/control_class.h"

#include "platform/component/registration.h"
#include "platform/handlers/handler.h"

namespace component {

std::optional<ControlClass> ControlClass::load(const sys::Path& programFolder, const std::string& identifier) {
    const auto registered = findClass(programFolder, identifier);
    if (!registered) return std::nullopt;

    sys::SharedLibrary library{registered->library};
    auto* const getClassObject = library.find<GetClassObject>("DllGetClassObject");
    if (!getClassObject) return std::nullopt;
    void* factory = nullptr;
    if (getClassObject({registered->classId}, ClassFactory::id, &factory) != Result::Ok) return std::nullopt;
    // The factory's code lives in the library, so both move into the result together. Members are
    // destroyed in reverse order, which releases the factory first.
    return ControlClass{std::move(library), Reference<ClassFactory>{static_cast<ClassFactory*>(factory)}};
}

ControlClass::ControlClass(sys::SharedLibrary library, Reference<ClassFactory> factory)
    : library_{std::move(library)}, factory_{std::move(factory)} {}

Reference<Control> ControlClass::createInstance() const {
    void* control = nullptr;
    // A refusal throws before the pointer is wrapped, so no reference is released that was not
    // handed out.
    require(factory_->createInstance(Control::id, &control));
    return Reference<Control>{static_cast<Control*>(control)};
}

void require(Result result) {
    if (result != Result::Ok) throw handlers::RunTimeError{"a control refused a call"};
}

}  // namespace component
