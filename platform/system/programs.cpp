#include "platform/system/programs.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

namespace sys {

bool startProgram(const Path& program) {
    std::string path = program;
    const std::array<char*, 2> arguments{path.data(), nullptr};

    // A go-between starts the program and ends at once, so the program is no child of ours to wait for.
    const pid_t goBetween = fork();
    if (goBetween == 0) {
        setsid();
        _exit(posix_spawn(nullptr, path.c_str(), nullptr, nullptr, arguments.data(), environ));
    }
    int status = 0;
    return goBetween > 0 && waitpid(goBetween, &status, 0) == goBetween && status == 0;
}

}  // namespace sys
