#pragma once

#include <optional>
#include <string>

#include "platform/component/interfaces.h"
#include "platform/system/shared_library.h"

namespace component {

/// A control class that is ready for use. It keeps its library loaded, so it must outlive its instances.
class ControlClass {
public:
    /// None if the class is not registered, or its library is missing or does not offer it.
    static std::optional<ControlClass> load(const sys::Path& programFolder, const std::string& identifier);

    ControlClass(ControlClass&&) = default;
    ControlClass& operator=(ControlClass&&) = delete;  // It would unload a library before its factory.

    Reference<Control> createInstance() const;

private:
    ControlClass(sys::SharedLibrary library, Reference<ClassFactory> factory);

    sys::SharedLibrary library_;
    Reference<ClassFactory> factory_;
};

/// Ends the running handler unless the call has succeeded.
void require(Result result);

}  // namespace component
