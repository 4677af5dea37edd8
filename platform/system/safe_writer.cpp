#include "platform/system/safe_writer.h"

#include <fcntl.h>

#include <algorithm>
#include <set>

#include "platform/system/descriptor.h"

namespace sys {

namespace {

constexpr std::string_view draftPrefix = ".draft-";

/// Named by a hash, since the file's own name may leave no room for a prefix.
Path draftOf(const Path& file) {
    const std::size_t hash = std::hash<std::string>{}(file.filename());
    return file.parent_path() / (std::string{draftPrefix} + std::to_string(hash));
}

bool writeDraft(const FileContents& file) {
    if (isFolder(file.path)) return false;  // The renaming would fail, and by then it is too late.

    removeDraftOf(file.path);
    Descriptor draft{open(draftOf(file.path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)};
    if (!draft.isOpen()) return false;
    for (std::string_view rest = file.bytes; !rest.empty();) {
        const ssize_t count = write(draft.number(), rest.data(), rest.size());
        if (count <= 0) return false;
        rest.remove_prefix(static_cast<std::size_t>(count));
    }
    return fsync(draft.number()) == 0 && draft.close();
}

bool putInPlace(const FileContents& file) {
    return std::rename(draftOf(file.path).c_str(), file.path.c_str()) == 0;
}

/// Makes the new names survive a power cut, where the file system can do that.
void flushFolders(const std::vector<FileContents>& files) {
    std::set<Path> folders;
    for (const FileContents& file : files) folders.insert(file.path.parent_path());
    for (const Path& folder : folders) {
        const Descriptor descriptor{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
        if (descriptor.isOpen()) fsync(descriptor.number());
    }
}

}  // namespace

bool replaceFiles(const std::vector<FileContents>& files) {
    if (std::ranges::all_of(files, writeDraft) && std::ranges::all_of(files, putInPlace)) {
        flushFolders(files);
        return true;
    }
    for (const FileContents& file : files) removeDraftOf(file.path);
    return false;
}

void removeDraftOf(const Path& file) {
    unlink(draftOf(file).c_str());
}

void removeDraftsIn(const Path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry{folder, error}, end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename().native().starts_with(draftPrefix)) unlink(entry->path().c_str());
    }
}

}  // namespace sys
