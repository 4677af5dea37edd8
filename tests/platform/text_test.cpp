/*
 * Checks conversion between UTF-8 lines and Windows-1251 bytes, and between UTF-8 and UTF-16.
 */
#include "platform/system/text.h"

#include <gmock/gmock.h>

namespace sys {
namespace {

TEST(Text, LinesAreStoredInWindows1251WithCrLf) {
    // Characters without a Windows-1251 byte become a question mark, as does a line feed inside a
    // line, so one entry stays one line.
    EXPECT_EQ(encodeLines({"Ая Ёё№«—", "", "é😀\n."}), "\xC0\xFF \xA8\xB8\xB9\xAB\x97\r\n\r\n???.\r\n");
}

TEST(Text, EveryByteOfTheCodePageSurvivesReadingAndWriting) {
    std::string bytes;
    for (int byte = ' '; byte <= 0xFF; ++byte) bytes += static_cast<char>(byte);
    EXPECT_EQ(encodeLines(decodeLines(bytes)), bytes + "\r\n");
}

TEST(Text, LinesMayEndInABareLineFeedOrInNothing) {
    EXPECT_THAT(decodeLines("a\r\n\nb\nc"), testing::ElementsAre("a", "", "b", "c"));
    EXPECT_THAT(decodeLines(""), testing::IsEmpty());
}

TEST(Text, WideTextKeepsEveryCharacterAndMarksBrokenOnes) {
    EXPECT_EQ(toUtf16("aЯ€😀"), u"aЯ€😀");
    EXPECT_EQ(toUtf8(u"aЯ€😀"), "aЯ€😀");
    // A stray continuation byte and a cut-off lead byte each become U+FFFD.
    EXPECT_EQ(toUtf16("\x80z\xD0"), u"\uFFFDz\uFFFD");
}

}  // namespace
}  // namespace sys
