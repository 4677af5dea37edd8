// The time from a program's start until its window is painted: start_bench EMPTY_WINDOW GAME

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Odd, so that the sorted times have a true middle: index 50, with 50 values on either side.
constexpr int rounds = 101;

/// Looks at a pixel of the menu's sky. The bare screen is black, and an unpainted window grey or white.
bool showsBlue(xcb_connection_t* connection) {
    // Reading the root window gives what is on the screen there, whichever program drew it.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // The point must lie inside both programs' windows. The empty one covers 128 to 894 across and
    // 242 to 524 down.
    const auto request = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 880, 260, 1, 1, ~0U);
    xcb_get_image_reply_t* const reply = xcb_get_image_reply(connection, request, nullptr);
    if (!reply) std::exit(EXIT_FAILURE);
    const std::uint8_t* const blueGreenRed = xcb_get_image_data(reply);
    // The margin rejects colours with equal blue and red: white would need 255 > 305, black 0 >
    // 50. Pure blue passes with 255 > 50.
    const bool isBlue = blueGreenRed[0] > blueGreenRed[2] + 50;
    // The reply is allocated by xcb and belongs to the caller.
    std::free(reply);
    return isBlue;
}

// Polls the pixel, so the pause of 200 µs limits how finely a start can be timed. After 30 s
// without the wanted state the whole benchmark ends as failed.
void waitUntilBlueIs(bool wanted, xcb_connection_t* connection) {
    const auto deadline = Clock::now() + 30s;
    while (showsBlue(connection) != wanted) {
        if (Clock::now() > deadline) std::exit(EXIT_FAILURE);
        std::this_thread::sleep_for(200us);
    }
}

double millisecondsToStart(char* program, xcb_connection_t* connection) {
    const auto start = Clock::now();
    // The argument list has to end with a null pointer.
    const std::array<char*, 2> arguments{program, nullptr};
    pid_t process = 0;
    if (posix_spawn(&process, program, nullptr, nullptr, arguments.data(), environ) != 0)
        std::exit(EXIT_FAILURE);
    waitUntilBlueIs(true, connection);
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;

    // The time is already taken, so closing is not counted. Waiting for the blue to vanish matters
    // for the next round, which would otherwise see the old window and stop at once.
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
    waitUntilBlueIs(false, connection);
    return elapsed.count();
}

// Takes a copy because sorting reorders it. The list must not be empty.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    xcb_connection_t* const connection = xcb_connect(nullptr, nullptr);
    if (argc != 3 || xcb_connection_has_error(connection) != 0) return EXIT_FAILURE;

    std::vector<double> empty(rounds);
    std::vector<double> game(rounds);
    // The two programs take turns, so a slow spell of the machine affects both sets of times.
    for (std::size_t round = 0; round < rounds; ++round) {
        empty[round] = millisecondsToStart(argv[1], connection);
        game[round] = millisecondsToStart(argv[2], connection);
    }
    xcb_disconnect(connection);

    std::cout.precision(3);
    std::cout << "Start to the menu: " << median(game) << " ms, " << median(game) / median(empty)
              << " times an empty Qt window's " << median(empty) << " ms\n";
}
