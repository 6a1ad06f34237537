#include <gmock/gmock.h>
#include <mutex>
#include <thread>

#include "core/Interfaces/IProfileManager.h"
#include "data/SharedData/MetaEnums.h"
#include "devserver/support/Program.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Screen.h"
#include "net/Protobuf/Namespaces.h"
#include "net/Protobuf/client.pb.h"
#include "play/support/BattlePlayer.h"
#include "play/support/GameTest.h"
#include "play/support/VirtualDisplay.h"

namespace Vorlen::Testing {
namespace {

using namespace std::chrono;
using Protobuf::Client::Profile;

/// In any of red, green and blue, out of 255: more than two renderers of one picture round apart.
constexpr int MostChannelDifference = 24;
/// Of a control's pixels, the share that may differ by more. Another digit in a label is many times more.
constexpr float MostDifferingShare = 0.005f;
/// Alike in this many pictures in a row, so that nothing is still moving.
constexpr int AlikeInARow = 2;
constexpr auto LookAgainAfter = 50ms;
/// A window that shows nothing of a click for so long has not had it.
constexpr auto DroppedAfter = 5s;
constexpr int MostClicks = 3;

/// Compares the middle of the box, away from rounded corners, which let the world through.
bool LookAlike(const Texture& shown, const Texture& expected, Rect box) {
    const float margin = std::min(box.width, box.height) / 4;
    box = {box.x + margin, box.y + margin, box.width - 2 * margin, box.height - 2 * margin};
    const int left = std::max(0, int(box.x)), right = std::min(expected.Width(), int(box.x + box.width));
    const int bottom = std::max(0, int(box.y)), top = std::min(expected.Height(), int(box.y + box.height));
    if (shown.Width() != expected.Width() || shown.Height() != expected.Height() || left >= right || bottom >= top)
        return false;
    int differing = 0;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            const Pixel one = shown.Pixels()[size_t(y) * shown.Width() + x];
            const Pixel other = expected.Pixels()[size_t(y) * expected.Width() + x];
            const int difference =
                std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
            differing += difference > MostChannelDifference;
        }
    }
    return float(differing) <= float((right - left) * (top - bottom)) * MostDifferingShare;
}

/// The game's own program in a window on a display that nobody sees, played with that display's mouse and killed by
/// SIGKILL. Its twin, the game inside the test on a device of its own, plays for a player who starts out the same: it
/// takes each step first, and so shows where the program's window has the control, and how the control looks there.
///
/// The player has gold and riflemen with the cards for some levels, and too high a level of their own for a unit's
/// level to bring the next.
class KilledWindow : public GameTest {
protected:
    KilledWindow() {
        server.options.onNewPlayer = [](Profile& profile) {
            for (auto& item : *profile.mutable_items()) item.set_count(20'000);
            profile.mutable_level_info()->set_level(6);
            for (auto& unit : *profile.mutable_units()) {
                if (unit.config_id() != "Humanity/rifleman") continue;
                unit.set_level(5);
                unit.set_cards(500);
            }
        };
        server.options.onRequest = [this](const std::string& name) {
            const std::lock_guard lock(mutex);
            ++answered[name];
        };
        Launch();
    }

    /// Starts the program, or starts it again, and takes it and the twin to the main menu. At the first start both take
    /// the terms of service.
    void StartProgram() {
        program.emplace("vorlen", home.Path(), server->Url(), std::vector<std::string>{}, display.Name());
        if (!agreed) {
            Click("TermsOfService/Agree");
            Click("TermsOfService/Ok");
            agreed = true;
        }
        driver.WaitUntil([] { return Services::CurrentGameMode() == GameMode::Meta; }, "the fort");
        Settle();
        if (TopWindow() == "DailyRewards") {
            AwaitLook("DailyRewards/Claim");
            display.Press("Escape");
            driver.Press(Key::Back);
        }
        AwaitLook("MainMenu/Army");
    }

    /// Kills the program, and restarts the twin as the program will start again.
    void Kill() {
        EXPECT_EQ(program->End(SIGKILL), -SIGKILL);
        ExpectNoErrorIn(program->Output());
        Services::RestartApplication();
        Play(0.1);
    }

    /// Waits until the program's window shows the object as the twin does now, and answers the twin's picture.
    Texture AwaitLook(std::string_view path) {
        Settle();
        const Rect box = BoxOf(path);
        Texture expected = window.Capture();
        int alike = 0;
        for (const auto end = steady_clock::now() + 2min; alike < AlikeInARow;) {
            const Texture shown = display.Picture();
            alike = LookAlike(shown, expected, box) ? alike + 1 : 0;
            if (steady_clock::now() > end) {
                Keep(shown, expected, path);
                throw std::runtime_error(
                    Format("The window shows no '{0}' as its twin does:\n{1}", path, program->Output()));
            }
            std::this_thread::sleep_for(LookAgainAfter);
        }
        return expected;
    }

    /// In the twin, then in the program's window. A window that is still busy drops a click, and one that changes
    /// nothing where the twin's click changed it is given again.
    void Click(std::string_view path) {
        const Vector2 center = driver.Reach(path);
        const Rect box = BoxOf(path);
        const Texture before = AwaitLook(path);
        driver.TapAt(center);
        Settle();
        const bool showsTheClick = !LookAlike(window.Capture(), before, box);
        for (int clicks = 0; clicks < MostClicks; ++clicks) {
            display.Click(center);
            if (!showsTheClick || AwaitChange(before, box)) return;
        }
        throw std::runtime_error(Format("The window takes no click on '{0}':\n{1}", path, program->Output()));
    }

    /// How often the server has answered the twin and the program, both together.
    int Answered(const std::string& request) {
        const std::lock_guard lock(mutex);
        return answered[request];
    }

    void AwaitAnswers(const std::string& request, int count) {
        for (const auto end = steady_clock::now() + 1min; Answered(request) < count;) {
            if (steady_clock::now() > end) throw std::runtime_error("No answer to " + request);
            std::this_thread::sleep_for(LookAgainAfter);
        }
    }

    static uint32_t Gold() { return Services::ProfileManager().GetResource(LinkToResource("Resource1")).Value(); }

    static void ExpectNoErrorIn(const std::string& output) {
        EXPECT_THAT(output, testing::Not(testing::HasSubstr("[Error]")));
        EXPECT_THAT(output, testing::Not(testing::HasSubstr("[Exception]")));
    }

    VirtualDisplay display;
    TemporaryFolder home;
    std::optional<Program> program;

private:
    /// Under `./test.sh shots`, both pictures of a look that did not come.
    static void Keep(const Texture& shown, const Texture& expected, std::string_view path) {
        const char* folder = std::getenv("VORLEN_SHOTS");
        if (!folder) return;
        std::string name(path);
        std::ranges::replace(name, '/', '-');
        Files::Replace(Format("{0}/{1}-window.png", folder, name), shown.ToPng());
        Files::Replace(Format("{0}/{1}-twin.png", folder, name), expected.ToPng());
    }

    Rect BoxOf(std::string_view path) { return RectTransform::Of(driver.Find(path)).ScreenRect(); }

    /// Whether the program's window comes to show the box otherwise than before.
    bool AwaitChange(const Texture& before, Rect box) const {
        for (const auto end = steady_clock::now() + DroppedAfter; steady_clock::now() < end;) {
            if (!LookAlike(display.Picture(), before, box)) return true;
            std::this_thread::sleep_for(LookAgainAfter);
        }
        return false;
    }

    bool agreed = false;
    std::mutex mutex;
    std::map<std::string, int> answered;
};

TEST_F(KilledWindow, AUnitsLevelThatTheServerConfirmedOutlastsAKillRightAfterIt) {
    StartProgram();
    for (const char* control : {"MainMenu/Army", "UpgradeHub/Humanity/rifleman", "About/LevelUp", "LevelPanel/Buy"})
        Click(control);
    AwaitAnswers("UPGRADE_UNIT_LVL", 2);
    Kill();

    StartProgram();
    EXPECT_EQ(Gold(), 20'000 - 800);
    AwaitLook("MainMenu/Gold");
    Click("MainMenu/Army");
    Click("UpgradeHub/Humanity/rifleman");
    driver.WaitUntil([this] { return driver.TextOf("Rank/Level") == "Level 7"; }, "the level");
    AwaitLook("Rank/Level");

    // It plays on from there.
    Click("About/LevelUp");
    Click("LevelPanel/Buy");
    AwaitAnswers("UPGRADE_UNIT_LVL", 4);
    driver.WaitUntil([this] { return driver.TextOf("Rank/Level") == "Level 8"; }, "the next level");
    AwaitLook("Rank/Level");
    EXPECT_EQ(Gold(), 20'000 - 800 - 1'150);
    AwaitLook("HeaderRight/Gold");
    EXPECT_EQ(program->End(SIGTERM), 0) << program->Output();
    ExpectNoErrorIn(program->Output());
}

TEST_F(KilledWindow, ABattleKilledHalfwayIsNotReportedAndTheNextBattleIs) {
    const auto startABattle = [this] {
        for (const char* control :
             {"MainMenu/Arena", "ArenaWindow/FindOpponent", "EnemySelection/Opponent#0/Fight", "BattlePrepare/Fight"})
            Click(control);
        BattlePlayer(driver).AwaitHud();
        AwaitLook("BattleHudBattle/Pause");
    };
    StartProgram();
    startABattle();
    AwaitAnswers("START_BATTLE", 2);
    // A squad goes in at the same second of both battles, and the program is killed while it fights.
    Play(6);
    AwaitLook("BattleHudBattle/Clock");
    const Vector2 card = driver.Reach("UnitCards/Humanity/rifleman");
    const Vector2 field = Screen::Size() * Vector2(0.4f, 0.5f);
    driver.Drag(card, field);
    display.Drag(card, field);
    driver.WaitUntil([this] { return driver.TextOf("Troops/Count") != "0/25"; }, "the squad");
    AwaitLook("Troops/Count");
    Kill();

    // The server never heard how the battle ended, so the rating is as it was. The next battle takes its place there
    // and is reported.
    StartProgram();
    EXPECT_EQ(Answered("FINISH_BATTLE"), 0);
    EXPECT_EQ(Services::ProfileManager().PvPSummary().Value().userRating.total, 0);
    AwaitLook("MainMenu/Arena");
    startABattle();
    AwaitAnswers("START_BATTLE", 4);
    for (const char* control : {"BattleHudBattle/Pause", "PauseWindow/Quit", "ModalYesNo/Accept"}) Click(control);
    AwaitAnswers("FINISH_BATTLE", 2);
    BattlePlayer(driver).AwaitResults();
    AwaitLook("BattleResults/Defeat");
    Click("BattleResults/Continue");
    AwaitLook("ArenaWindow/FindOpponent");
    EXPECT_EQ(program->End(SIGTERM), 0) << program->Output();
    ExpectNoErrorIn(program->Output());
}

}  // namespace
}  // namespace Vorlen::Testing
