// The registration program, which setup.bat runs.

#include <iostream>
#include <string>
#include <vector>

#include "platform/component/interfaces.h"
#include "platform/system/registry.h"
#include "platform/system/shared_library.h"

namespace {

constexpr std::string_view usage =
    "usage: register LIBRARY              record the library's class in the registry beside it\n"
    "       register --remove LIBRARY     take it out again\n"
    "       register --set KEY NAME TEXT  store a text value in the registry beside this program\n";

// Keeps the library loaded just for this call and runs one of its entry points without arguments.
// A function that is not found and one that returns anything but Ok, even No, give different
// messages but the same exit status.
int callEntryPoint(const std::string& file, const char* name) {
    const sys::SharedLibrary library{file};
    auto* const entryPoint = library.find<component::EntryPoint>(name);
    if (entryPoint && entryPoint() == component::Result::Ok) return EXIT_SUCCESS;
    std::cerr << "register: " << name << " of " << file << (entryPoint ? " failed\n" : " was not found\n");
    return EXIT_FAILURE;
}

int setValue(const std::string& key, const std::string& name, const std::string& text) {
    sys::Registry registry{sys::programFolder()};
    registry.setText(key, name, text);
    // The result of store alone decides the exit status.
    if (registry.store()) return EXIT_SUCCESS;
    std::cerr << "register: the registry could not be written\n";
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words{argv + 1, argv + argc};
    // A single word that starts with two dashes is not taken for a library, so a lone --remove
    // ends at the usage text.
    if (words.size() == 1 && !words[0].starts_with("--")) return callEntryPoint(words[0], "DllRegisterServer");
    if (words.size() == 2 && words[0] == "--remove") return callEntryPoint(words[1], "DllUnregisterServer");
    if (words.size() == 4 && words[0] == "--set") return setValue(words[1], words[2], words[3]);
    // Unknown options and wrong word counts arrive here, such as --set with a key and a name but
    // no text.
    std::cerr << usage;
    return EXIT_FAILURE;
}
