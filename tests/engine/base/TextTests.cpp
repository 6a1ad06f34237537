/*
 * Checks how text is formatted, decoded, shortened and logged. The log tests read back through a
 * LogCatcher what was written, which also makes them fail on errors they did not take. Damaged
 * input is expected to come out as visible replacements or escapes.
 */
#include <gmock/gmock.h>
#include <thread>

#include "engine/base/Strings.h"
#include "engine/base/Vector.h"
#include "engine/base/support/LogCatcher.h"

namespace Vorlen::Testing {
namespace {

TEST(Format, FillsPlaceholdersAndLeavesStrayBraces) {
    // Arguments are put in as they are: the {0} inside the second one is not filled again.
    EXPECT_EQ(Format("{1} {0} {2} {3}", 0.1f, "a{0}", LogLevel::Error, Vector2(1, 2)), "a{0} 0.1 Error (1, 2)");
    // Here 2.5 becomes 3, while RoundToInt takes the same tie to 2.
    EXPECT_EQ(Format("{0:00}:{1:0.00}:{2:0}", 7, 2.5, 2.5), "07:2.50:3");
    // The zeros set a least number of digits: 123456 is not cut, and the sign of -7 is not
    // counted. Numbers in text are formatted too, and 9007199254740993 loses its last digit
    // because a double can't hold it.
    EXPECT_EQ(
        Format("{0:00000} {1:000} {2:00} {3:0} {4:00} {5:0} {6:00}", 42, 123456, -7, 0, "007", 9007199254740993, "-0"),
        "00042 123456 -07 0 07 9007199254740992 00");
    EXPECT_EQ(Format("{{0}} { {x} {5} {0", 1), "{0} { {x} {5} {0");
    EXPECT_EQ(Format("{0:N2} {0:} {0:0.} {0:#0}", 3.5), "{0:N2} {0:} {0:0.} {0:#0}");
    EXPECT_FALSE(TryFormatTexts("{0}", {}));
}

TEST(Utf8, RoundTripsAndReplacesDamage) {
    EXPECT_EQ(DecodeUtf8("aé€😀"), U"aé€😀");
    EXPECT_EQ(EncodeUtf8(U"aé€😀"), "aé€😀");
    // A broken sequence gives one replacement, not one for each of its bytes.
    EXPECT_EQ(DecodeUtf8("\xC0\x80z\xE2\x82"), U"\uFFFDz\uFFFD");
    EXPECT_EQ(Shortened("aé€😀", 4), "aé€😀");
    EXPECT_EQ(Shortened("aé€😀b", 3), "aé€\u2026");
    EXPECT_EQ(Shortened(std::string(1'000'000, '\xff'), 2), "\uFFFD\uFFFD\u2026");
}

TEST(Log, TakesLinesFromManyThreads) {
    LogCatcher log;
    {
        // The threads join at the end of this block, so all 4 * 100 lines are in before they are
        // counted.
        std::vector<std::jthread> threads;
        for (int each = 0; each < 4; ++each) {
            threads.emplace_back([] {
                for (int line = 0; line < 100; ++line) Log::Warning("line {0}", line);
            });
        }
    }
    EXPECT_EQ(log.Take("line "), 400);
}

TEST(Log, ALineStaysOneLineOfTextAndIsBounded) {
    LogCatcher log;
    // The second text needs its length of 11, else it would end before the zero byte. Valid
    // characters stay, control characters are escaped by code point, and invalid UTF-8 byte by
    // byte.
    const std::pair<std::string, std::string> cases[] = {
        {"host\n[Error] forged", "host\\n[Error] forged"},
        {std::string("a\r\tb\x1B[31m\x7F\0", 11), "a\\r\\tb\\x1B[31m\\x7F\\x00"},
        {"é€😀 \xC2\x9B[2J", "é€😀 \\u009B[2J"},
        {"\xC0\x80\xFF\xED\xA0\x80z\xE2\x82", "\\xC0\\x80\\xFF\\xED\\xA0\\x80z\\xE2\\x82"},
    };
    for (const auto& [value, line] : cases) {
        Log::Info("value {0}", value);
        EXPECT_EQ(log.Lines().back().text, "value " + line);
    }

    Log::Exception(std::make_exception_ptr(std::runtime_error("one\ntwo")));
    EXPECT_EQ(log.Take("one\\ntwo"), 1);

    const size_t length = 1 << 20;
    Log::Warning(std::string(length, '\n'));
    Log::Warning(std::string(length, 'w'));
    const std::vector<LogLine> lines = log.Lines();
    for (const LogLine& line : {lines.end()[-2], lines.end()[-1]}) {
        // The limit holds for the line as escaped, where a newline takes two bytes. The 64 leave
        // room for the closing note.
        EXPECT_LT(line.text.size(), Log::MaxLineBytes + 64);
        EXPECT_THAT(line.text, testing::EndsWith(" more bytes left out]"));
    }
    EXPECT_EQ(lines.back().text,
              Format("{0} [{1} more bytes left out]", std::string(Log::MaxLineBytes, 'w'), length - Log::MaxLineBytes));
}

}  // namespace
}  // namespace Vorlen::Testing
