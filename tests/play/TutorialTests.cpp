#include <gmock/gmock.h>
#include <set>
#include <thread>

#include "core/Helpers/TimeManager.h"
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/ICameraController.h"
#include "core/Interfaces/IEventSystemControl.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/ITutorialController.h"
#include "core/Interfaces/IUIManager.h"
#include "devserver/support/Program.h"
#include "engine/base/Files.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "engine/render/Screen.h"
#include "meta/FortManager/FortObjectWrapper.h"
#include "play/support/BattlePlayer.h"
#include "play/support/GameTest.h"
#include "ui/Helpers/ButtonDraggable.h"
#include "ui/Windows/BattleHud/Card.h"

namespace Vorlen::Testing {
namespace {

/// A new player who touches only what the overlay points at.
class TutorialTest : public GameTest {
protected:
    explicit TutorialTest(std::pair<int, int> screen = {1280, 720}) {
        window.Resize(screen.first, screen.second);
        server.options.skipTutorial = false;
        Launch();
    }

    static bool IsOver() { return Services::IsInstalled() && Services::TutorialController().IsTutorialCompleted(); }

    static std::string Chain() {
        const auto* chain = Services::TutorialController().NextUnfullfilledChainConfig();
        return chain ? chain->id : "";
    }

    /// Answers the name of what waits for the player: the overlay, a note on a control, or a window from before the
    /// first battle.
    std::string AwaitTurn() {
        for (const double end = clock.Real() + 300; clock.Real() < end; Play(0.25)) {
            if (IsOver()) return "";
            if (!Services::IsInstalled() || Services::EventSystemControl().IsBlocked()) continue;
            if (Driver::TryFind("TutorialTip")) return "TutorialTip";
            const std::string top = TopWindow();
            if (top == "Tutorial" || top == "TermsOfService" || top == "TutorialIntro") return top;
            if (top != "BattleHudBattle" || TimeManager::IsPaused()) continue;
            IBattleTimer& timer = Services::BattleTracker().BattleTimer();
            if (timer.TimePassedInt().Value() > 30) timer.SetNewTime(timer.TimePassedFloat().Value() + 5);
        }
        throw std::runtime_error(Format("The tutorial is stuck in {0}, at {1}", Chain(), TopWindow()));
    }

    /// With `shoot`, the first step is pictured as "Tutorial" and the next ones by their number.
    void TakeTurn(bool shoot = false) {
        const std::string turn = AwaitTurn();
        if (turn == "TermsOfService") {
            driver.Tap("TermsOfService/Agree");
            driver.Tap("TermsOfService/Ok");
            return driver.WaitUntilGone(turn);
        }
        if (turn == "TutorialIntro") driver.Tap("TutorialIntro/Continue");
        if (turn != "Tutorial" && turn != "TutorialTip") return Play(1);

        Settle();
        if (shoot) {
            const int step = stepsShot++;
            Shoot(step == 0 ? "Tutorial" : Format("Tutorial_{0:00}", step));
        }
        // The note leaves the rest of the screen free, and a touch on it is one on its control.
        if (turn == "TutorialTip") {
            driver.Tap("TutorialTip");
            return driver.WaitUntilGone("TutorialTip");
        }
        ExpectTheWordsBesideTheHighlight();
        auto& touch = driver.Get<UI::ButtonDraggable>("Tutorial/Touch");
        const Rect area = RectTransform::Of(touch).ScreenRect();
        const Vector2 middle = Screen::Size() / 2.0f;
        const Vector2 elsewhere = area.Contains(middle) ? Vector2(2) : middle;
        if (!area.Contains(elsewhere)) {
            int stackChanges = 0;
            Subscription stack = Services::UIManager().OnStackChanged.Add(this, [&stackChanges] { ++stackChanges; });
            const Vector3 view = Services::CameraController().GetWorldPositionInScreenCenter();
            driver.TapAt(elsewhere);
            driver.Drag(elsewhere, elsewhere + Screen::Size() * Vector2(0.25f, 0));
            Settle();
            stack.Cancel();
            EXPECT_EQ(stackChanges, 0) << "a tap outside the marker in " << Chain();
            EXPECT_EQ(Services::CameraController().GetWorldPositionInScreenCenter(), view)
                << "a drag outside the marker in " << Chain();
            ASSERT_EQ(TopWindow(), "Tutorial");
        }
        // A card goes to the middle of the screen, just behind the hero.
        touch.ButtonIsDraggable() ? driver.Drag(area.Center(), middle) : driver.TapAt(area.Center());
        driver.WaitUntilGone("Tutorial");
    }

    static bool Apart(const Rect& a, const Rect& b) {
        return a.Max().x <= b.x || b.Max().x <= a.x || a.Max().y <= b.y || b.Max().y <= a.y;
    }

    /// What a step points at is never hidden by its own words, which stay on the screen, and the pointing hand leaves
    /// the cost of a card and the words of what it points at in view.
    void ExpectTheWordsBesideTheHighlight() {
        if (SceneObject* hand = Driver::TryFind("Tutorial/Hand")) {
            const Rect pointer = RectTransform::Of(*hand).ScreenRect();
            // Ability cards cost nothing, and show no price.
            for (UI::Card* card : world.FindComponents<UI::Card>()) {
                SceneObject* price = card->GetObject().Find("Price");
                EXPECT_TRUE(!price || Apart(pointer, RectTransform::Of(*price).ScreenRect()))
                    << "the hand covers the cost of " << card->GetObject().Name() << " in " << Chain();
            }
            // A card to drag has the hand on it.
            const auto& touch = driver.Get<UI::ButtonDraggable>("Tutorial/Touch");
            const Rect marker = RectTransform::Of(touch).ScreenRect();
            for (const Text* label : world.FindComponents<Text>()) {
                const Rect ink = RectTransform::Of(*label).ScreenRect(label->InkRect());
                if (touch.ButtonIsDraggable() || label->GetText().empty() || !marker.Contains(ink.Center()) ||
                    label->GetObject().IsInside(driver.Find("Tutorial"))) {
                    continue;
                }
                EXPECT_TRUE(Apart(pointer, ink))
                    << "the hand covers " << label->GetObject().Path() << " in " << Chain();
            }
        }
        const auto& bubble = driver.Get<Image>("Tutorial/Bubble");
        const Rect words = RectTransform::Of(bubble).ScreenRect();
        const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
        // A card to drag has no hole in the tint, only a place to touch.
        Rect hole = RectTransform::Of(driver.Find("Tutorial/Highlight")).ScreenRect();
        if (hole.Size() == screen.Size()) hole = RectTransform::Of(driver.Find("Tutorial/Touch")).ScreenRect();
        if (!bubble.IsEnabled() || hole.Size() == screen.Size() || hole.width * hole.height == 0) return;
        EXPECT_TRUE(Apart(words, hole)) << "the words hide what the step in " << Chain() << " points at";
        EXPECT_TRUE(screen.Contains(words.Min()) && words.Max().x <= screen.width && words.Max().y <= screen.height)
            << "the words run off the screen in " << Chain();
        // Nor do they cover the other cards of the hand.
        for (const UI::Card* card : world.FindComponents<UI::Card>()) {
            EXPECT_TRUE(Apart(words, RectTransform::Of(*card).ScreenRect()))
                << "the words cover " << card->GetObject().Name() << " in " << Chain();
        }
        // Nor what the screen says, such as the figures that the step explains. The main menu has no room to spare.
        for (const Text* shown : world.FindComponents<Text>()) {
            const std::string path = shown->GetObject().Path();
            if (shown->GetText().empty() || path.find("/Tutorial/") != std::string::npos ||
                path.find("/MainMenu/") != std::string::npos) {
                continue;
            }
            EXPECT_TRUE(Apart(words, RectTransform::Of(*shown).ScreenRect(shown->InkRect())))
                << "the words cover " << path << " in " << Chain();
        }
    }

    /// Plays the tutorial to its end. When a chain shows its step number `step`, `end` ends the game, which is then
    /// started again and must go on with that chain.
    void FinishWithAnEndInEachChain(int step, const std::function<void()>& end);

private:
    int stepsShot = 0;
};

/// At 16:9, 4:3 and 21:9.
class TutorialShots : public TutorialTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    TutorialShots() : TutorialTest(GetParam()) {}
};

constexpr int MostTurns = 60;

void TutorialTest::FinishWithAnEndInEachChain(int step, const std::function<void()>& end) {
    std::map<std::string, int> stepsShown;
    for (int turn = 0; turn < MostTurns && !IsOver(); ++turn) {
        if (AwaitTurn() == "Tutorial" && ++stepsShown[Chain()] == step) {
            const std::string chain = Chain();
            end();
            Services::RestartApplication();
            Play(0.1);
            AwaitTurn();
            ASSERT_EQ(Chain(), chain);
        }
        TakeTurn();
    }
    EXPECT_TRUE(IsOver());
    EXPECT_EQ(stepsShown.size(), 5u);
}

TEST_P(TutorialShots, ANewPlayerFinishesIt) {
    // A shot at 16:9 is taken at the other sizes too.
    const bool shoot = GetParam() == std::pair(1280, 720);
    std::set<std::string> armyGlowedIn;
    std::set<std::string> armyNotedIn;
    std::set<std::string> buildingsHidden;
    for (int turn = 0; turn < MostTurns && !IsOver(); ++turn) {
        AwaitTurn();
        // A new building comes down where it can be seen whole, with the cards still out.
        for (const Meta::FortObjectWrapper* building : world.FindComponents<Meta::FortObjectWrapper>()) {
            const BoxShape footprint = building->Footprint();
            for (const Vector3& corner : {Vector3(-1, 0, -1), Vector3(1, 0, -1), Vector3(-1, 0, 1), Vector3(1, 0, 1)}) {
                const Vector3 at = footprint.center + footprint.halfSize * corner;
                if (Services::MetaUI().IsPointInFortCardsZone(Services::CameraController().WorldToScreenPoint(at))) {
                    buildingsHidden.insert(building->GetObject().Name());
                }
            }
        }
        if (Driver::TryFind("MainMenu/Army/Hint")) armyGlowedIn.insert(Chain());
        if (Driver::TryFind("MainMenu/Army/TutorialTip")) armyNotedIn.insert(Chain());
        TakeTurn(shoot);
    }
    ASSERT_TRUE(IsOver());
    EXPECT_EQ(log.Take("' completed"), 5);
    EXPECT_THAT(armyGlowedIn, testing::ElementsAre("unit_upgrade"));
    EXPECT_THAT(armyNotedIn, testing::ElementsAre("unit_upgrade"));
    EXPECT_THAT(buildingsHidden, testing::IsEmpty()) << "under the strip of cards";
    // The last chain ends with its battle, whose results have a pause of their own.
    BattlePlayer(driver).CloseResults();
    Settle();
    EXPECT_FALSE(TimeManager::IsPaused());
    EXPECT_EQ(log.Take("Tutorial controller replaced"), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialShots,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(1680, 720)));

/// Hands this device to the game's own program, which logs in as the same player and loads the profile, from which its
/// tutorial takes the chain up again; then kills it by a signal.
void KillTheGameOnThisDevice(const std::string& storageUrl) {
    const Data::PlayerInfo player = Services::ProfileManager().PlayerInfo().Value();
    const std::filesystem::path data = std::getenv("XDG_DATA_HOME");
    const std::filesystem::path stored = data / "vorlen" / Format("{0}.json", Data::PlayerInfo::TypeName);
    ASSERT_TRUE(std::filesystem::exists(stored));
    const std::string itsSession = Format("_{0:00000}\"", player.GetSessionNumber() + 1);
    const std::filesystem::path home = data.parent_path();

    Program game("vorlen", home, storageUrl);
    using namespace std::chrono;
    for (const auto end = steady_clock::now() + 1min; Files::Read(stored).find(itsSession) == std::string::npos;) {
        ASSERT_LT(steady_clock::now(), end) << "the game did not load the profile:\n" << game.Output();
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(game.End(SIGKILL), -SIGKILL);
}

TEST_F(TutorialTest, EachChainStartsAgainAfterTheGameIsEndedInIt) {
    FinishWithAnEndInEachChain(3, [] {});
}

TEST_F(TutorialTest, EachChainStartsAgainAfterTheGameIsKilledInIt) {
    FinishWithAnEndInEachChain(2, [this] { KillTheGameOnThisDevice(server->Url()); });
}

TEST_F(TutorialTest, TheFirstBattleAsksOnlyForWhatItLetsThePlayerDo) {
    const auto touchesOnly = [this](std::string_view path) {
        const Rect touch = RectTransform::Of(driver.Find("Tutorial/Touch")).ScreenRect();
        return touch.Contains(RectTransform::Of(driver.Find(path)).ScreenRect().Center()) &&
               touch.width < Screen::Size().x;
    };
    while (!(AwaitTurn() == "Tutorial" && Driver::TryFind("Autoplay") && touchesOnly("Autoplay"))) TakeTurn();
    Settle();
    // Nothing but the button can be touched, while the battle waits.
    EXPECT_TRUE(TimeManager::IsPaused());
    const int squads = Services::BattleTracker().GetActiveUnitsCount(Factions::Left);
    driver.Drag(RectTransform::Of(driver.Find("UnitCards/Humanity/rifleman")).ScreenRect().Center(),
                Screen::Size() / 2.0f);
    Settle();
    EXPECT_EQ(Services::BattleTracker().GetActiveUnitsCount(Factions::Left), squads);
    EXPECT_THAT(driver.TextOf("Tutorial/Bubble"), testing::StartsWith("Tap here"));
    TakeTurn();

    // The victory is not dimmed: the last step takes a tap anywhere.
    while (!(AwaitTurn() == "Tutorial" && Driver::TryFind("BattleResults"))) TakeTurn();
    Settle();
    for (const char* shield : {"Below", "Right", "Above", "Left"}) {
        const Rect covered = RectTransform::Of(driver.Find(std::string("Tutorial/") + shield)).ScreenRect();
        EXPECT_EQ(covered.width * covered.height, 0) << shield;
    }
    TakeTurn();
    driver.WaitUntilGone("BattleResults");
}

TEST_F(TutorialTest, AProvinceIsLitAsAHex) {
    while (!(AwaitTurn() == "Tutorial" && Chain() == "campaign_map")) TakeTurn();
    Settle();
    const Rect hole = RectTransform::Of(driver.Find("Tutorial/Highlight")).ScreenRect();
    const Texture lit = window.Capture();
    auto& overlay = driver.Get<CanvasGroup>("Tutorial");
    overlay.SetAlpha(0);
    RunFrame(0);
    const Texture bare = window.Capture();
    overlay.SetAlpha(1);
    // In shares of the hole: its top corner is tinted, and its top point is not.
    const auto shade = [&](Vector2 share) {
        const Vector2 pixel = hole.Min() + hole.Size() * share;
        const auto brightness = [&](const Texture& shot) {
            const Color color = shot.GetPixel(RoundToInt(pixel.x), RoundToInt(pixel.y));
            return color.r + color.g + color.b;
        };
        return brightness(lit) / brightness(bare);
    };
    EXPECT_LT(shade({0.15f, 0.92f}), 0.6f);
    EXPECT_GT(shade({0.5f, 0.92f}), 0.9f);
    EXPECT_GT(shade({0.5f, 0.5f}), 0.9f);
}

TEST_F(TutorialTest, ASwitcherFollowsItsStep) {
    const auto switcher = [this](std::string_view settings) {
        const std::string json = R"({"components": {"TutorialSceneObjectSwitcher": {)" + std::string(settings) +
                                 R"(}}, "children": [{"name": "Seed"}]})";
        return Handle(ReadTemplate(json).Clone());
    };
    while (AwaitTurn() != "Tutorial") TakeTurn();

    const auto during = switcher(R"("chainId": "first_battle", "stepId": "energy", "activeDuringProgress": true,
                                    "templateToSpawn": "Seed")");
    EXPECT_FALSE(during->ActiveSelf());
    TakeTurn();
    AwaitTurn();
    EXPECT_TRUE(during->ActiveSelf());
    EXPECT_EQ(during->Children().size(), 2u);
    TakeTurn();
    AwaitTurn();
    EXPECT_FALSE(during->ActiveSelf());

    EXPECT_TRUE(switcher(R"("chainId": "past", "stepId": "any", "activeAfterCompleted": true)")->ActiveSelf());
    EXPECT_TRUE(switcher(R"("chainId": "past", "stepId": "any", "sceneObjectToValidate": "Seed",
                            "requiredSceneObjectName": "Other")")
                    ->ActiveSelf());
    EXPECT_FALSE(switcher(R"("chainId": "first_battle", "stepId": "typo", "activeBeforeStart": true)")->ActiveSelf());
    EXPECT_EQ(log.Take("chain 'first_battle' step 'typo' not found"), 1);
}

}  // namespace
}  // namespace Vorlen::Testing
