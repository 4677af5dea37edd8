/*
 * Creates a uniquely named folder, copies the library in and lets the library register itself,
 * then reads, writes and lists files by names relative to that folder until the destructor deletes
 * it.
 */
#include "tests/support/program_folder.h"

#include <cstdlib>
#include <fstream>

#include "platform/component/control_class.h"

namespace testing_support {

namespace fs = std::filesystem;

ProgramFolder::ProgramFolder() {
    std::string pattern = fs::temp_directory_path() / "Зорват 2 XXXXXX";
    // mkdtemp replaces the six X in place, so pattern holds the real name only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error{"no temporary folder"};
    path_ = pattern;
    fs::create_directories(path_ / "saves/names");
    fs::copy_file(MARKER_LIBRARY, path_ / "KRELVIN.so");
    const sys::SharedLibrary library{path_ / "KRELVIN.so"};
    component::require(library.find<component::EntryPoint>("DllRegisterServer")());
}

ProgramFolder::~ProgramFolder() {
    // With an error code, remove_all reports file errors without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string ProgramFolder::read(const sys::Path& name) const {
    return sys::readFile(path_ / name).value_or("<no file>");
}

void ProgramFolder::write(const sys::Path& name, std::string_view bytes) const {
    std::ofstream{path_ / name, std::ios::binary} << bytes;
}

std::map<std::string, std::string> ProgramFolder::contents() const {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator{path_}) {
        const sys::Path name = entry.path().lexically_relative(path_);
        // The library appears as a fixed mark, so changes to its bytes do not show in a
        // comparison.
        entries[name] = name == "KRELVIN.so" ? "<the library>" : read(name);
    }
    return entries;
}

}  // namespace testing_support
