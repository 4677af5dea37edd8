#pragma once

#include <map>

#include "platform/system/files.h"

namespace testing_support {

/// A temporary program's folder with the real marker library, registered, and empty saves folders.
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const sys::Path& path() const { return path_; }
    sys::Path operator/(const sys::Path& name) const { return path_ / name; }

    std::string read(const sys::Path& name) const;
    void write(const sys::Path& name, std::string_view bytes) const;

    /// Everything in the folder, hidden entries too, with the bytes of each file.
    std::map<std::string, std::string> contents() const;

private:
    sys::Path path_;
};

}  // namespace testing_support
