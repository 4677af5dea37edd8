/*
 * Fills the help list once, while the window is built: a row of asterisks, then the decoded lines
 * of the text file. If the file can't be read, an empty text is decoded instead.
 */
#include "game/dialogs/help_dialog.h"

#include <algorithm>
#include <limits>

#include "platform/system/text.h"

namespace game {

namespace {

constexpr ui::Design design{.caption = "Помощь",
                            .frame = ui::Frame::Dialog,
                            .size = {9495, 7920},
                            .place = ui::Point{2760, 3750},
                            .font = {"Lucida Console", 9.75}};

constexpr std::size_t mostLines = std::numeric_limits<std::int16_t>::max();

}  // namespace

Dialog1::Dialog1(timers::Queue& queue, const sys::Path& programFolder) : Form{queue, design} {
    List1.add(std::string(73, '*'));
    sys::Lines lines = sys::decodeLines(sys::readFile(programFolder / "Read me.txt").value_or(""));
    // The minimum keeps `resize` from padding a short text with blank lines; a longer one is cut
    // to 32767.
    lines.resize(std::min(lines.size(), mostLines));
    for (const std::string& line : lines) List1.add(line);
}

}  // namespace game
