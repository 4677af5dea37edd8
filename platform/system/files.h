#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

using Path = std::filesystem::path;

/// The folder that holds the running program.
Path programFolder();

/// Whether the name can stand for one visible entry directly inside a folder. A name that starts with a
/// dot is hidden.
bool isFileName(std::string_view name);
/// The same, and a FAT or exFAT drive takes the name unchanged too.
bool isPortableFileName(std::string_view name);

bool isFile(const Path& path);
/// A link to a folder is none: what is written or deleted through it would lie somewhere else.
bool isFolder(const Path& path);
bool isWritable(const Path& path);

/// The names in a folder that are not hidden, in name order; none if it cannot be listed.
std::optional<std::vector<std::string>> listEntries(const Path& folder);
/// The same, of the ordinary files only.
std::optional<std::vector<std::string>> listFiles(const Path& folder);

/// The bytes of a whole file.
std::optional<std::string> readFile(const Path& file);

/// Fails if anything of that name exists.
[[nodiscard]] bool createFolder(const Path& folder);
/// Fails unless the folder is empty.
[[nodiscard]] bool removeFolder(const Path& folder);
[[nodiscard]] bool removeFile(const Path& file);

}  // namespace sys
