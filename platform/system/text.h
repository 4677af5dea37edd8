#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8 everywhere inside the program; these functions convert it at the edges.
namespace sys {

using Lines = std::vector<std::string>;

std::u16string toUtf16(std::string_view text);
std::string toUtf8(std::u16string_view text);

/// The text without the blanks at its two ends.
std::string_view trimmed(std::string_view text);

/// The same text for all names that differ only in letter case.
std::string foldCase(std::string_view text);

/// Cuts a text at CR LF or a bare LF. A last line without an ending counts too.
Lines splitLines(std::string_view text);

/// The lines of a Windows-1251 file.
Lines decodeLines(std::string_view bytes);

/// A Windows-1251 file with CR LF after each line. What a line cannot hold, be it a foreign letter or a
/// line break, becomes "?".
std::string encodeLines(const Lines& lines);

}  // namespace sys
