/*
 * Checks names, inspects and lists folders, reads files, and creates or removes entries. File
 * system failures come back as false or an empty optional, except in programFolder, which throws
 * if the link to the running program cannot be read.
 */
#include "platform/system/files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <climits>

#include "platform/system/descriptor.h"

namespace sys {

namespace fs = std::filesystem;

namespace {

bool isHidden(std::string_view name) {
    return name.starts_with('.');
}

// Does not follow a link, so isFolder refuses a link to a folder, while isFile accepts a link to
// an ordinary file.
fs::file_type typeOfEntry(const Path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type();
}

}  // namespace

Path programFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

bool isFileName(std::string_view name) {
    // The unsigned parameter keeps bytes above 127, as in UTF-8 names, from turning negative and
    // counting as control characters.
    const auto isRefused = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
    return !name.empty() && name.size() <= NAME_MAX && !isHidden(name) && std::ranges::none_of(name, isRefused);
}

bool isPortableFileName(std::string_view name) {
    return isFileName(name) && name.find_first_of(R"(?*:"<>|)") == std::string_view::npos &&
           !name.ends_with('.');
}

bool isFile(const Path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool isFolder(const Path& path) {
    return typeOfEntry(path) == fs::file_type::directory;
}

bool isWritable(const Path& path) {
    // AT_EACCESS tests the effective user and group, which also decide when a file is opened.
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

std::optional<std::vector<std::string>> listEntries(const Path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry{folder, error}, end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename();
        if (!isHidden(name)) names.push_back(std::move(name));
    }
    // An error also ends the loop, so a listing that breaks off halfway gives none instead of a
    // partial list.
    if (error) return std::nullopt;
    std::ranges::sort(names);
    return names;
}

std::optional<std::vector<std::string>> listFiles(const Path& folder) {
    auto names = listEntries(folder);
    if (names) std::erase_if(*names, [&](const std::string& name) { return !isFile(folder / name); });
    return names;
}

std::optional<std::string> readFile(const Path& file) {
    // Turns away folders and special files first; opening a pipe, for one, could block until a
    // writer appears.
    if (!isFile(file)) return std::nullopt;
    const Descriptor descriptor{open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    if (!descriptor.isOpen()) return std::nullopt;

    std::string bytes;
    std::array<char, 4096> buffer{};
    // A count of 0 is the end of the file and ends the loop. A read may fill only part of the
    // buffer, so just count bytes are appended.
    while (const ssize_t count = read(descriptor.number(), buffer.data(), buffer.size())) {
        if (count < 0) return std::nullopt;
        bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

bool createFolder(const Path& folder) {
    return mkdir(folder.c_str(), 0777) == 0;
}

bool removeFolder(const Path& folder) {
    return rmdir(folder.c_str()) == 0;
}

bool removeFile(const Path& file) {
    return unlink(file.c_str()) == 0;
}

}  // namespace sys
