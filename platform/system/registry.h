#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/system/files.h"

namespace sys {

/// The registry: named values under named keys, kept in the file `registry.ini` of the program's folder.
///
///     [HKEY_LOCAL_MACHINE\SOFTWARE\Example]
///     Title=text:Any text in UTF-8
///     Count=number:42
class Registry {
public:
    /// Reads the file; without one the registry is empty.
    explicit Registry(const Path& programFolder);

    std::optional<std::string> text(const std::string& key, const std::string& name) const;
    void setText(const std::string& key, const std::string& name, const std::string& text);
    /// Removes the key and every key below it.
    void removeKey(const std::string& key);
    /// Writes the changes to the file.
    [[nodiscard]] bool store() const;

    /// Stands for a root or an open key.
    using Handle = std::uint32_t;
    static constexpr Handle noKey = 0;
    static constexpr Handle HKEY_LOCAL_MACHINE = 1;  ///< The root of the machine's settings.

    enum class Kind : std::uint32_t { Text = 1, Binary = 3, Number = 4 };

    /// Opens a key below a root. Rights to change the key are granted only if the file may be written.
    bool RegOpenKeyExA(Handle root, const std::string& name, std::uint32_t rights, Handle& key);
    /// Copies a value of an open key into a buffer of `size` bytes and sets `size` to its length. A text
    /// comes with a terminating zero, a number with its lowest byte first. Fails if it does not fit.
    bool RegQueryValueExA(Handle key, const std::string& name, Kind& kind, char* buffer,
                          std::uint32_t& size) const;
    /// Closes an open key.
    void RegCloseKey(Handle key);

private:
    const std::string* find(const std::string& key, const std::string& name) const;

    Path file_;
    std::map<std::string, std::map<std::string, std::string>> keys_;  ///< Values as the file spells them.
    std::map<Handle, std::string> openKeys_;
    Handle lastHandle_ = HKEY_LOCAL_MACHINE;
};

}  // namespace sys
