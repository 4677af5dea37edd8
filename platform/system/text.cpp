/*
 * Converts text one character at a time. takeCharacter decodes UTF-8 and append encodes it, and
 * the conversions to and from UTF-16 and Windows-1251 are loops around one of the two; foldCase
 * uses both. Malformed UTF-8 does not stop a loop: a replacement character takes its place. The
 * line functions share splitLines, and trimmed returns a view into its argument, which must
 * outlive it.
 */
#include "platform/system/text.h"

#include <algorithm>
#include <bit>
#include <clocale>
#include <cwctype>

namespace sys {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr char32_t lastCharacter = 0x10FFFF;

// UTF-16 writes a character from U+10000 on as a pair of surrogates with ten bits in each.
constexpr char32_t firstPaired = 0x10000;
constexpr char32_t highSurrogate = 0xD800;
constexpr char32_t lowSurrogate = 0xDC00;
constexpr char32_t surrogateBits = 0x3FF;

/// The characters of the Windows-1251 bytes 0x80 to 0xFF. The lower half is ASCII.
constexpr std::u16string_view upperHalf =
    u"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏ"
    u"ђ‘’“”•–—\u0098™љ›њќћџ"
    u"\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї"
    u"°±Ііґµ¶·ё№є»јЅѕї"
    u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
    u"абвгдежзийклмнопрстуфхцчшщъыьэюя";
// Places in the table are byte values less 0x80, so one missing character would shift all that
// follow.
static_assert(upperHalf.size() == 0x80);

/// Takes the first character off a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xD0 starts two bytes. None means ASCII, and a single
    // one marks a continuation byte out of place.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacementCharacter;

    // The mask keeps the lead's own bits. For 0xD0 0x96 that is 0x10, and the loop makes it 0x10
    // << 6 | 0x16 = 0x416, "Ж".
    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The unfitting byte stays in the text, so a sequence cut short does not swallow the
        // character after it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacementCharacter;
        character = character << 6 | static_cast<char32_t>(text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Four bytes have room for values up to 0x1FFFFF.
    return character <= lastCharacter ? character : replacementCharacter;
}

void append(std::string& text, char32_t character) {
    const auto put = [&](char32_t byte) { text.push_back(static_cast<char>(byte)); };
    const auto putSixBits = [&](int shift) { put(0x80 | (character >> shift & 0x3F)); };
    if (character < 0x80) return put(character);

    if (character < 0x800) {
        put(0xC0 | character >> 6);
    } else if (character < firstPaired) {
        put(0xE0 | character >> 12);
        putSixBits(6);
    } else {
        put(0xF0 | character >> 18);
        putSixBits(12);
        putSixBits(6);
    }
    putSixBits(0);
}

char toWindows1251(char32_t character) {
    // A line break would split the line in the file. A character from U+10000 on would be cut to
    // 16 bits below and could match a wrong letter, as U+10410 would match U+0410.
    if (character == '\r' || character == '\n' || character >= firstPaired) return '?';
    if (character < 0x80) return static_cast<char>(character);
    const std::size_t place = upperHalf.find(static_cast<char16_t>(character));
    // "А" stands at place 0x40 and so becomes 0xC0.
    return place == std::u16string_view::npos ? '?' : static_cast<char>(0x80 + place);
}

}  // namespace

std::u16string toUtf16(std::string_view text) {
    std::u16string wide;
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        if (character < firstPaired) {
            wide += static_cast<char16_t>(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600, which gives 0xD83D and 0xDE00. The low half needs no
            // subtraction, since 0x10000 has none of the lowest ten bits.
            wide += static_cast<char16_t>(highSurrogate | (character - firstPaired) >> 10);
            wide += static_cast<char16_t>(lowSurrogate | (character & surrogateBits));
        }
    }
    return wide;
}

std::string toUtf8(std::u16string_view text) {
    const auto isSurrogate = [&](std::size_t i, char32_t kind) {
        return i < text.size() && (text[i] & ~surrogateBits) == kind;
    };
    std::string narrow;
    narrow.reserve(2 * text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        if (isSurrogate(i, highSurrogate) && isSurrogate(i + 1, lowSurrogate)) {
            // Moves i on to the low surrogate, so that the loop does not read it again as a
            // character.
            character = firstPaired + ((character & surrogateBits) << 10 | (text[++i] & surrogateBits));
        }
        append(narrow, character);
    }
    return narrow;
}

std::string_view trimmed(std::string_view text) {
    // In a text of blanks nothing is found, so all of it is removed; below, npos + 1 wraps to 0
    // and gives the empty text.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string foldCase(std::string_view text) {
    // A locale of our own, so that the user's choice of language changes nothing.
    static auto* const unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    std::string folded;
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        // If the locale could not be made, the program's current one decides.
        append(folded, unicode ? towupper_l(character, unicode) : std::towupper(character));
    }
    return folded;
}

Lines splitLines(std::string_view text) {
    Lines lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The last line may have no LF to skip. A final LF adds no empty line: "a\n\nb\n" gives
        // "a", "" and "b".
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
    }
    return lines;
}

Lines decodeLines(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        const char32_t code = static_cast<unsigned char>(byte);
        append(text, code < 0x80 ? code : upperHalf[code - 0x80]);
    }
    return splitLines(text);
}

std::string encodeLines(const Lines& lines) {
    std::string bytes;
    for (std::string_view line : lines) {
        while (!line.empty()) bytes += toWindows1251(takeCharacter(line));
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace sys
