/*
 * Exercises small helpers: command line options, number and size texts, mail links, language
 * codes, pausing, containment, debug circles and the file logger. The simulated device stands in
 * for the platform, so a test sets its language, or reads back the links opened and the files
 * written there.
 */
#include <gmock/gmock.h>

#include "core/Helpers/CommandLineArgs.h"
#include "core/Helpers/DebugShapeHelper.h"
#include "core/Helpers/EmailSender.h"
#include "core/Helpers/Extentions.h"
#include "core/Helpers/LanguageHelper.h"
#include "core/Helpers/Logger.h"
#include "core/Helpers/TimeManager.h"
#include "core/Helpers/UI/FormatUtil.h"
#include "core/support/ServicesTest.h"
#include "engine/base/Files.h"
#include "engine/device/support/TemporaryDevice.h"

namespace Vorlen::Testing {
namespace {

struct HelpersTest : ServicesTest {
    TemporaryDevice device;
};

TEST_F(HelpersTest, OptionsIgnoreCaseAndNeedAValueInRange) {
    using namespace CommandLineArgs;
    // An option takes the next word as its value even if that word looks like an option, and the
    // word still counts as an option itself: "-serverport" is both the config's value and the
    // port's name. The last option has no word after it and so no value.
    Set({"bot", "-DecisionMakerConfig", "-serverport", " +8080", "-LoginKey", "70000", "-ServerAddress"});
    EXPECT_EQ(TryGetUint16(Name::ServerPort), 8080);
    EXPECT_EQ(TryGetString(Name::DecisionMakerConfig), "-serverport");
    EXPECT_EQ(TryGetString(Name::ServerAddress), std::nullopt);
    // 70000 exceeds the 65535 of a uint16, so it is refused rather than wrapped, while the 32-bit
    // read accepts it.
    EXPECT_EQ(TryGetUint16(Name::LoginKey), std::nullopt);
    EXPECT_EQ(TryGetUint32(Name::LoginKey), 70000u);
    for (const char* bad : {"abc", "80x", "-1", ""}) {
        Set({"bot", "-ServerPort", bad});
        EXPECT_EQ(TryGetUint32(Name::ServerPort), std::nullopt) << bad;
    }
}

TEST_F(HelpersTest, FileSizesKeepThreeDigits) {
    const std::pair<uint64_t, const char*> cases[] = {
        {0, "0.00 bytes"}, {512, "512 bytes"},    {1024, "1,024 bytes"}, {1025, "1.00 KB"},
        {1152, "1.13 KB"}, {10 << 20, "10.0 MB"}, {1 << 30, "1,024 MB"}, {UINT64_MAX, "16.0 EB"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(FormatUtil::ToFileSize(bytes), text);
}

// The unit is chosen before rounding, so 999999 becomes 1 000k and not 1m. One decimal is kept,
// and dropped when it is zero; abbreviated amounts have a space where the minus sign would stand.
TEST_F(HelpersTest, AmountsAreAbbreviatedFromTenThousand) {
    const std::pair<int64_t, const char*> cases[] = {
        {999, "999"},      {9999, "9 999"},     {-5000, "-5 000"},  {10000, " 10k"},    {12345, " 12.3k"},
        {10150, " 10.2k"}, {-12345, "- 12.3k"}, {999999, "1 000k"}, {2500000, " 2.5m"}, {3'000'000'000, " 3b"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(NumbersUtil::FormatUINumber(amount), text);
}

TEST_F(HelpersTest, MailTextsAreEscaped) {
    // The é is two bytes in UTF-8 and so gives two escapes. The plus and the ampersand must be
    // escaped too, or a mail program could read them as a space and as the start of another field.
    EmailSender::SendEmail("help@example.com", "Two words", "1+1&é");
    EXPECT_THAT(device.openedUrls,
                testing::ElementsAre("mailto:help@example.com?subject=Two%20words&body=1%2B1%26%C3%A9"));
}

TEST_F(HelpersTest, ALanguageWithoutACodeIsEnglish) {
    Device::Simulated().language = SystemLanguage::Hungarian;
    EXPECT_EQ(LanguageHelper::Get2LetterISOCodeFromSystemLanguage(true), "en");
    Device::Simulated().language = SystemLanguage::French;
    EXPECT_EQ(LanguageHelper::Get2LetterISOCodeFromSystemLanguage(true), "fr");
    Device::Simulated().language = SystemLanguage::Hebrew;
    // The flag picks lower case; without it the code comes in capitals. Hebrew gets the older code
    // IW, not HE.
    EXPECT_EQ(LanguageHelper::Get2LetterISOCodeFromSystemLanguage(false), "IW");
}

TEST_F(HelpersTest, UnpausingWhatRunsStillSetsTheScaleAndTellsSo) {
    std::vector<bool> told;
    TimeManager::OnPauseStateUpdate.Add(this, [&](bool paused) { told.push_back(paused); });
    Time::SetScale(0.25f);
    TimeManager::SetPause(false);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(told, std::vector{false});
    // The event belongs to TimeManager and the callback refers to the local `told`, so it must not
    // stay subscribed after the test.
    TimeManager::OnPauseStateUpdate.RemoveAll(this);
}

TEST_F(HelpersTest, AnAbsentTargetIsNeverContained) {
    int number = 0;
    const std::vector<int*> pointers{nullptr, &number};
    EXPECT_TRUE(Extentions::Contains(pointers, &number));
    // The list does hold a null pointer, but a null target counts as absent. A plain 0 is an
    // ordinary value and is found.
    EXPECT_FALSE(Extentions::Contains(pointers, pointers[0]));
    EXPECT_TRUE(Extentions::Contains(std::vector{0}, 0));
}

TEST_F(HelpersTest, ADebugCircleIsClosedAndLiesAcrossItsNormal) {
    std::vector<Vector3> points;
    DebugShapeHelper::DrawCircle({0, 5, 0}, 2, Axis::Right, {}, 1, [&](Vector3 from, Vector3 to, Color) {
        points.insert(points.end(), {from, to});
        EXPECT_NEAR(to.x, 0, 1e-5);
        EXPECT_NEAR(glm::distance(to, Vector3(0, 5, 0)), 2, 1e-5);
    });
    // Seven segments give two points each. The comparison below is exact, so the last segment has
    // to end on the very point where the first began.
    ASSERT_EQ(points.size(), 14u);
    EXPECT_EQ(points.front(), points.back());
}

TEST_F(HelpersTest, TheLoggerAppendsToOneFile) {
    rootObject->AddComponent<Logger>()->Log("{0} of {1}", 1, 2);
    Logger::Instance()->Log("last");
    // Reads whichever entry the folder lists first, so the log has to be the only one there.
    EXPECT_EQ(Files::Read(*std::filesystem::directory_iterator(Device::DataFolder())), "1 of 2\nlast\n");
}

}  // namespace
}  // namespace Vorlen::Testing
