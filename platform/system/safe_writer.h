#pragma once

#include <string>
#include <vector>

#include "platform/system/files.h"

namespace sys {

struct FileContents {
    Path path;
    std::string bytes;
};

/// Creates or replaces the files. All are first written as hidden drafts and flushed to the disk, and
/// only then renamed into place, in the given order. A failure while writing thus changes no file, and
/// a kill at any moment leaves each file whole, old or new.
[[nodiscard]] bool replaceFiles(const std::vector<FileContents>& files);

/// Removes the draft that a killed `replaceFiles` may have left beside the file.
void removeDraftOf(const Path& file);
/// Removes all such drafts from a folder.
void removeDraftsIn(const Path& folder);

}  // namespace sys
