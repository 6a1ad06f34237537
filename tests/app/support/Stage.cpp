/*
 * Replaces the visible services with components that write each request as a short word into the
 * current Stage and hand back promises that the test settles. Questions go through answer and
 * screens that wait to be closed go through closed, while other requests are noted and finish at
 * once. The components find the stage through Stage::current, so a Stage has to be alive whenever
 * one of them is made or called. The tutorial component notes nothing and instead reads its state
 * from the stage.
 */
#include "app/support/Stage.h"

#include "app/NullServices/NullBattleUI.h"
#include "app/NullServices/NullUIManager.h"
#include "app/support/NullFortManager.h"
#include "app/support/NullMetaUI.h"
#include "ui/Tutorial/TutorialControllerCompleted.h"

namespace Vorlen::Testing {

std::string Stage::TakeScreens() {
    std::string text;
    // The exchange empties the list before the words are joined, so a second call returns an empty
    // string. For example, "(MainMenu)" and "Arena" give "(MainMenu) Arena".
    for (const std::string& screen : std::exchange(screens, {})) text += (text.empty() ? "" : " ") + screen;
    return text;
}

namespace {

using Words = const std::string&;

void Note(std::string screen) {
    Stage::current->screens.push_back(std::move(screen));
}

IPromise<bool> NoteQuestion(std::string screen) {
    Note(std::move(screen));
    // The caller and the stage get the same promise, so settling answer replies to the caller. A
    // later question replaces it, and the earlier one can then no longer be answered through the
    // stage.
    return Stage::current->answer = Deferred<bool>::GetFromPool();
}

IPromise<> NoteUntilClosed(std::string screen) {
    Note(std::move(screen));
    return Stage::current->closed = Deferred<>::GetFromPool();
}

// Takes the base as a parameter because the common, battle and fort interfaces all have these
// dialogs, and each must note them in the same words.
template <class Base>
struct StagedUI : Base {
    IPromise<bool> ShowRetryConnectionQuestion(bool, Words key) override {
        // The promise is made before the event is raised, so a listener can already answer. The
        // local copy still belongs to this question if a listener asks another and thereby
        // replaces answer.
        const IPromise<bool> retry = NoteQuestion(key);
        ICommonUI::OnRetryConnectionQuestionShown.Raise();
        return retry;
    }
    IPromise<> ShowForceReloadGameMessage(Words key, Words) override { return NoteUntilClosed(key); }
    IPromise<bool> ShowEnterAnotherAccountQuestion(AccountType, Words name, uint32_t) override {
        return NoteQuestion(name);
    }
    IPromise<> ShowUpdateRequiredMessage() override { return NoteUntilClosed("Update"); }
    IPromise<> ShowTermsOfService() override { return NoteUntilClosed("Terms"); }
    IPromise<> ShowTutorialIntro() override { return NoteUntilClosed("Intro"); }
};

using StagedCommonUI = StagedUI<App::NullCommonUI>;

struct StagedBattleUI final : StagedUI<App::NullBattleUI> {
    void Run(bool isReplay) override { Note(isReplay ? "ReplayHud" : "Hud"); }
    IPromise<> PlayGameOver(const BattleTotalData&, IPromise<BattleResult>) override {
        // Waits for the test to close it; the promise of the battle's result is ignored.
        return NoteUntilClosed("Results");
    }
    IPromise<> ShowBattleAnnouncement(const PvpPlayer& left, const PvpPlayer& right) override {
        // Nicknames Ann and Bob are noted as "Ann-Bob", and the resolved promise lets the battle
        // go on without the test's help.
        Note(left.nickname + "-" + right.nickname);
        return Deferred<>::Resolved();
    }
};

struct StagedMetaUI final : StagedUI<NullMetaUI> {
    // The brackets tell a stacked screen from a shown one: StackMainMenu().ShowArena() leaves
    // "(MainMenu) Arena".
    IMetaUI& StackMainMenu() override { return Note("(MainMenu)"), *this; }
    IMetaUI& StackDailyBattles() override { return Note("(DailyBattles)"), *this; }
    IMetaUI& StackSeasonResult() override { return Note("(SeasonResult)"), *this; }
    IPromise<> ShowFortEditor() override { return Note("FortEditor"), Deferred<>::Resolved(); }
    void ShowMainMenu() override { Note("MainMenu"); }
    void ShowArena() override { Note("Arena"); }
    void ShowInboxWindow() override { Note("Inbox"); }
    void ShowCampaignWindow() override { Note("Campaign"); }
    void ShowBattleSelectWindow() override { Note("BattleSelect"); }
    void ShowSelectDailyBattleDifficulty(const QuestData&) override { Note("Difficulty"); }
    void ShowDailyRewards() override { Note("DailyRewards"); }
    void ShowSeasonResult() override { Note("SeasonResult"); }
    void ShowBattlePrepareWindow(const BattleStartData&) override { Note("Prepare"); }
    IPromise<> ShowNewLevelWindow(const std::vector<Drop>&, uint32_t level, const LinkToLootBox&) override {
        return NoteUntilClosed(Format("Level{0}", level));
    }
};

struct StagedUIManager final : App::NullUIManager {
    IPromise<bool> ShowErrorMessage(ErrorType type, Words message, Words action, Words, Words cancel) override {
        // The third text is left unnamed and out of the note, so the words after the type are the
        // message, the action and the cancel label.
        return NoteQuestion(Format("{0}:{1}|{2}|{3}", type, message, action, cancel));
    }
    void HideErrorMessage(ErrorType type) override { Note(Format("Hide{0}", type)); }
};

struct StagedFortManager final : NullFortManager {
    void LoadFort(const PlayerFortData&) override { Note("Fort"); }
};

struct StagedTutorialController final : UI::TutorialControllerCompleted {
    bool IsTutorialCompleted() const override { return !chain; }
    // Points into the stage's own optional, so the pointer is good only until the test resets
    // chain.
    const TutorialConfig::Chain* NextUnfullfilledChainConfig() const override { return chain ? &*chain : nullptr; }
    bool ShouldShowIntroWindow() const override { return chain && chain->showIntro; }
    bool ShouldReloadOnDisconnect() const override { return chain && chain->reloadGameOnDisconnect; }
    bool SkipBattlePrepare() const override { return chain && chain->skipBattlePrepare; }
    bool CampaignBattleRequired() override { return Stage::current->campaignBattleRequired; }
    ITutorialController& GetReplacementModuleAndDie() override {
        // Removes this component alone; the object stays and carries the replacement, which counts
        // as completed whatever chain holds.
        Destroy();
        return *GetObject().AddComponent<UI::TutorialControllerCompleted>();
    }

    // Bound when the component is made, but read at each call, so a test that sets or clears chain
    // changes the answers of a running game.
    const std::optional<TutorialConfig::Chain>& chain = Stage::current->chain;
};

// The scene text refers to these components by the names registered here, so a renamed type has to
// be renamed there too.
VORLEN_COMPONENT(StagedCommonUI);
VORLEN_COMPONENT(StagedBattleUI);
VORLEN_COMPONENT(StagedMetaUI);
VORLEN_COMPONENT(StagedUIManager);
VORLEN_COMPONENT(StagedFortManager);
VORLEN_COMPONENT(StagedTutorialController);

}  // namespace
}  // namespace Vorlen::Testing
