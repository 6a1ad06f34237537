#pragma once

#include "core/Interfaces/IBattleUI.h"
#include "core/Interfaces/ICrashReporting.h"
#include "core/Interfaces/ISceneController.h"
#include "engine/scene/SceneObject.h"

// The services that a battle calls on but that take no part in it.

namespace Vorlen::Testing {

/// A battlefield scene of one object.
class BareBattlefield final : public ISceneController {
public:
    struct Indicator {
        Vector3 position;
        float markerScale;
        float effectScale;
        bool valid;
    };

    void Init(GameMode) override {}
    SceneObject* GetUnitsParent() override { return root.Get(); }
    Vector3 GetCameraStartPoint() override { return {}; }
    Vector3 GetGroundPoint(Vector2) override { return {}; }
    void ShowSpawnIndicatorWorldPos(Vector3 position, float markerScale, float effectScale, bool valid) override {
        indicator = {position, markerScale, effectScale, valid};
    }
    void ShowSpawnTapFailIndicator(Vector3) override {}
    // Leaves `indicator` alone, so the values last shown can still be read after a hide.
    void HideSpawnIndicator() override {}
    void SetBuildZoneVisible(bool) override {}
    void SetSpawnZoneVisible(bool) override {}
    void Show() override {}
    void Hide() override {}
    void Die() override {}

    const Handle<SceneObject> root = SceneObject::Create("Battlefield");
    // Zeroed at first, so `valid` is false until an indicator is shown.
    Indicator indicator{};
};

/// Counts the reports, which in a battle are failed path searches.
class CountedCrashReports final : public ICrashReporting {
public:
    void Init() override {}
    // Keeps the number of failures but not what they were.
    void LogException(const Failure&) override { ++count; }

    int count = 0;
};

/// The three values of the HUD that autoplay follows, and no window.
class HudValues final : public IBattleUI {
public:
    StatefulEventInt<bool> hudReady;
    StatefulEventInt<BattleDecisionMakerState> toggle{BattleDecisionMakerState::Disabled};
    StatefulEventInt<bool> touchingCards;

private:
    using Text = const std::string&;

    // These overrides are private, yet a battle can call them through IBattleUI. They return the
    // public events above, so a value set on a member is what the battle sees.
    IStatefulEvent<bool>& BattleHudReady() override { return hudReady; }
    IStatefulEvent<BattleDecisionMakerState>& DecisionMakerToggleState() override { return toggle; }
    IStatefulEvent<bool>& InteractingWithCards() override { return touchingCards; }
    // Sets the same event that DecisionMakerToggleState returns, so the starting state replaces
    // the Disabled it was made with.
    void InitDecisionMakerToggleState(BattleDecisionMakerState state) override { toggle.Set(state); }

    void Run(bool) override {}
    // Shows nothing and drops the promised result; the caller gets a default-made promise, as from
    // the other windows here.
    IPromise<> PlayGameOver(const BattleTotalData&, IPromise<BattleResult>) override { return {}; }
    void Die() override {}
    IPromise<> ShowTutorialBattleRestartMessage() override { return {}; }
    IPromise<> ShowBattleAnnouncement(const PvpPlayer&, const PvpPlayer&) override { return {}; }
    void ShowHUDForUnit(IBattleUnit&, SceneObject*) override {}
    IPromise<> ShowLoadingScreen() override { return {}; }
    void HideLoadingScreen() override {}
    IPromise<> ShowTermsOfService() override { return {}; }
    void ShowPlayerPersonalData() override {}
    void ShowChangePlayerNameWindow() override {}
    void ShowChangePlayerAvatarWindow() override {}
    IPromise<bool> ShowRetryConnectionQuestion(bool, Text) override { return {}; }
    void HideConnectionErrorMessage() override {}
    IPromise<> ShowUpdateRequiredMessage() override { return {}; }
    IPromise<> ShowForceReloadGameMessage(Text, Text) override { return {}; }
    IPromise<> ShowMessage(Text, Text) override { return {}; }
    IPromise<> ShowLinkNotOpened(Text) override { return {}; }
    // Nobody is asked: both texts are ignored, and no answer is chosen here.
    IPromise<bool> ShowQuestion(Text, Text) override { return {}; }
    IPromise<bool> ShowLargeDownloadConfirmation(uint64_t) override { return {}; }
    IPromise<bool> ShowEnterAnotherAccountQuestion(AccountType, Text, uint32_t) override { return {}; }
    IPromise<bool> ShowBuyConfirmWindow(const Cost&) override { return {}; }
    void ShowPauseWindow() override {}
    void AddPauseWindowToStack() override {}
    IPromise<> ShowOpenLootBoxWindow(const std::vector<Drop>&, const LinkToLootBox&) override { return {}; }
    IPromise<bool> ShowTutorialShowQuestion() override { return {}; }
    IPromise<> ShowTutorialIntro() override { return {}; }
    IPromise<ShowTutorialResult> ShowTutorialWindow(const TutorialConfig::Step&, ITutorialMarker*) override {
        return {};
    }
};

}  // namespace Vorlen::Testing
