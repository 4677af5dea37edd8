/*
 * Keeps a two-level map of keys and values as registry.ini spells them, and offers two ways in.
 * text, setText and removeKey take a key's full path, while RegOpenKeyExA hands out a number for a
 * path, which RegQueryValueExA and RegCloseKey then take. A query decodes the spelling afresh, and
 * changes stay in memory until store writes out the whole map.
 */
#include "platform/system/registry.h"

#include <charconv>

#include "platform/system/safe_writer.h"
#include "platform/system/text.h"

namespace sys {

namespace {

constexpr std::string_view textTag = "text:";
constexpr std::string_view numberTag = "number:";

/// The rights to set a value, to create a key and to create a link.
constexpr std::uint32_t rightsToChange = 0x02 | 0x04 | 0x20;

struct Value {
    Registry::Kind kind;
    std::string bytes;
};

Value decodeValue(const std::string& spelling) {
    if (spelling.starts_with(textTag)) return {Registry::Kind::Text, spelling.substr(textTag.size()) + '\0'};
    // A spelling without a tag counts as raw bytes.
    if (!spelling.starts_with(numberTag)) return {Registry::Kind::Binary, spelling};

    std::uint32_t number = 0;
    // Without digits the number stays 0. For example, "number:258" becomes the bytes 2, 1, 0, 0.
    std::from_chars(spelling.data() + numberTag.size(), spelling.data() + spelling.size(), number);
    std::string bytes;
    for (const int shift : {0, 8, 16, 24}) bytes += static_cast<char>(number >> shift);
    return {Registry::Kind::Number, bytes};
}

}  // namespace

Registry::Registry(const Path& programFolder) : file_{programFolder / "registry.ini"} {
    std::string key;
    for (const std::string& line : splitLines(readFile(file_).value_or(""))) {
        if (line.starts_with('[') && line.ends_with(']')) {
            key = line.substr(1, line.size() - 2);
            // Keeps a key that has no values; a repeated heading goes on with the earlier key.
            keys_.try_emplace(key);
        } else if (const std::size_t sign = line.find('='); sign != std::string::npos) {
            // The first sign divides the line, so a value may hold further ones but a name may
            // not.
            keys_[key][line.substr(0, sign)] = line.substr(sign + 1);
        }
    }
}

std::optional<std::string> Registry::text(const std::string& key, const std::string& name) const {
    const std::string* spelling = find(key, name);
    if (!spelling || !spelling->starts_with(textTag)) return std::nullopt;
    return spelling->substr(textTag.size());
}

void Registry::setText(const std::string& key, const std::string& name, const std::string& text) {
    keys_[key][name] = std::string{textTag} + text;
}

void Registry::removeKey(const std::string& key) {
    // The backslash added to both sides spares neighbours: removing A\B takes A\B\C too, but not
    // A\BC.
    std::erase_if(keys_, [&](const auto& entry) { return (entry.first + '\\').starts_with(key + '\\'); });
}

bool Registry::store() const {
    std::string bytes;
    for (const auto& [key, values] : keys_) {
        bytes.append("[").append(key).append("]\n");
        for (const auto& [name, spelling] : values)
            bytes.append(name).append("=").append(spelling).append("\n");
        bytes.append("\n");
    }
    return replaceFiles({{file_, bytes}});
}

bool Registry::RegOpenKeyExA(Handle root, const std::string& name, std::uint32_t rights, Handle& key) {
    key = noKey;
    const std::string path = "HKEY_LOCAL_MACHINE\\" + name;
    if (root != HKEY_LOCAL_MACHINE || !keys_.contains(path)) return false;
    if ((rights & rightsToChange) != 0 && !isWritable(file_)) return false;
    key = ++lastHandle_;
    // The handle stands for a path, not for the values, so a query after the key's removal fails
    // instead of reading freed memory.
    openKeys_[key] = path;
    return true;
}

bool Registry::RegQueryValueExA(Handle key, const std::string& name, Kind& kind, char* buffer,
                                std::uint32_t& size) const {
    const std::string* spelling = openKeys_.contains(key) ? find(openKeys_.at(key), name) : nullptr;
    if (!spelling) return false;
    const Value value = decodeValue(*spelling);
    // A text of five bytes needs room for six. On failure kind and size stay as they were.
    if (value.bytes.size() > size) return false;
    kind = value.kind;
    size = static_cast<std::uint32_t>(value.bytes.copy(buffer, size));
    return true;
}

void Registry::RegCloseKey(Handle key) {
    openKeys_.erase(key);
}

const std::string* Registry::find(const std::string& key, const std::string& name) const {
    const auto values = keys_.find(key);
    if (values == keys_.end()) return nullptr;
    const auto value = values->second.find(name);
    return value == values->second.end() ? nullptr : &value->second;
}

}  // namespace sys
