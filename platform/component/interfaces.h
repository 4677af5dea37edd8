#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <variant>

/// The component model: all that a control library and its host know of each other. No exception
/// crosses these interfaces.
namespace component {

enum class Result : std::int32_t {
    Ok = 0,
    No = 1,  ///< No failure, but the answer to a question.
    Failed = -1,
    NoInterface = -2,
    ClassNotAvailable = -3,
    MemberNotFound = -4,
    TypeMismatch = -5,
};

/// A globally unique identifier of a class, an interface or a type library.
struct Guid {
    std::string_view text;
    bool operator==(const Guid&) const = default;
};

/// True has all bits set; a value that is neither of the two is not true.
enum class Boolean : std::int16_t { False = 0, True = -1 };

/// A counted wide string. It is only lent: whoever keeps it makes a copy.
using Text = std::u16string_view;

using Value = std::variant<Text, std::int32_t, std::int16_t, Boolean>;

/// The alternatives of `Value`, in their order.
enum class ValueType { Text, Int32, Int16, Boolean };

using DispatchId = std::int32_t;

/// A property with a get and a let operation, which share its identifier.
struct PropertyInfo {
    std::string_view name;
    DispatchId id = 0;
    ValueType type = ValueType::Text;
};

struct InterfaceInfo {
    std::string_view name;
    Guid id;
    std::span<const PropertyInfo> properties;
};

/// A library's description of its control class.
struct TypeLibrary {
    std::string_view name;
    Guid id;
    std::string_view className;
    Guid classId;
    InterfaceInfo defaultInterface;
    InterfaceInfo eventInterface;
};

/// What every object of a library offers. It lives until each interface handed out has been released.
struct Object {
    virtual Result queryInterface(const Guid& id, void** object) noexcept = 0;
    virtual void release() noexcept = 0;

protected:
    ~Object() = default;
};

struct Releaser {
    void operator()(Object* object) const { object->release(); }
};

/// Owns one handed-out interface.
template <class Interface>
using Reference = std::unique_ptr<Interface, Releaser>;

/// Properties reached at run time by their dispatch identifiers.
struct Dispatch : Object {
    static constexpr Guid id{"{5B0E7A41-9C3D-4F62-8E17-D2A46C90B301}"};

    virtual const TypeLibrary& typeLibrary() const noexcept = 0;
    /// A text that is read stays valid until the property is written.
    virtual Result get(DispatchId property, Value& value) const noexcept = 0;
    virtual Result let(DispatchId property, const Value& value) noexcept = 0;
};

/// Blue x 65536 + green x 256 + red.
using Color = std::uint32_t;

/// A size in twips.
struct Extent {
    int width = 0;
    int height = 0;
    bool operator==(const Extent&) const = default;
};

/// How the host draws a control: a plain surface with an outlined circle that fills it.
struct Appearance {
    Color background = 0;
    Color circle = 0;
    bool operator==(const Appearance&) const = default;
};

/// A timer that a host lends to its control.
struct SiteTimer {
    virtual void setInterval(std::chrono::milliseconds interval) noexcept = 0;
    virtual void setEnabled(bool enabled) noexcept = 0;

protected:
    ~SiteTimer() = default;
};

/// What a host does for its control.
struct Site {
    using Tick = void (*)(void* context) noexcept;

    /// A timer that is on, with the interval 0. It lasts as long as the site.
    virtual SiteTimer& addTimer(Tick tick, void* context) noexcept = 0;
    virtual void appearanceChanged() noexcept = 0;

protected:
    ~Site() = default;
};

/// What a host asks of its control.
struct Control : Object {
    static constexpr Guid id{"{5B0E7A42-9C3D-4F62-8E17-D2A46C90B301}"};

    /// Called once, straight after the creation.
    virtual void start(Site& site) noexcept = 0;
    virtual Extent extent() const noexcept = 0;
    virtual void setExtent(Extent extent) noexcept = 0;
    virtual Appearance appearance() const noexcept = 0;
};

/// Creates the instances of one class.
struct ClassFactory : Object {
    static constexpr Guid id{"{5B0E7A43-9C3D-4F62-8E17-D2A46C90B301}"};

    virtual Result createInstance(const Guid& interfaceId, void** object) noexcept = 0;
    /// A lock keeps the library from being unloaded while it has no instance.
    virtual void lockServer(bool lock) noexcept = 0;
};

/// The type of the entry point `DllGetClassObject`.
using GetClassObject = Result(const Guid& classId, const Guid& interfaceId, void** object) noexcept;
/// The type of the other three entry points.
using EntryPoint = Result() noexcept;

}  // namespace component
