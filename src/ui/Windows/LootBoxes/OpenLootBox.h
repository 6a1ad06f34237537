/*
 * Takes a box link and a list of drops, and shows them in a window whose progress is tracked by a
 * three-step state. OnShowing starts the Animate routine and OnShown triggers the chest's opening,
 * so the two run side by side. The escape button does nothing here; the player leaves by
 * closeButton, which appears once the state is Finished.
 */
#pragma once

#include <deque>

#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/DTO/Drop.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/UIManagement/WindowType.h"
#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Rewards/LootBoxReward.h"

namespace Vorlen::UI {

struct OpenLootBoxInitData {
    LinkToLootBox linkToLootBox;
    std::vector<Drop> dropList;
};

/// Opens a box and lays its drops out. Then the cards of units that can rise no further turn into dust, one by one.
class OpenLootBox final : public BaseWindowWith<OpenLootBoxInitData> {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

private:
    enum class AnimationState { Presenting, ConvertingToDust, Finished };

    void OnLoad() override;
    void OnInit() override;
    void OnShowing() override { StartRoutine(Animate()); }
    void OnShown() override { chestAnimator->SetTrigger("OpenLootBox"); }
    void OnHiding() override;
    void HandleEscapeButton() override {}

    Routine Animate();
    Routine Convert(Handle<LootBoxReward> reward);
    Routine ConvertNext();
    bool NeedToConvertUnitsToDust();
    void ConvertAllAtOnce();
    void SetState(AnimationState newState);
    void OnSkipClick();
    void RewardOnClick(const Drop& drop);

    Handle<Animator> chestAnimator;
    Handle<Image> lootboxClosedImage;
    Handle<Image> lootboxOpenedImage;
    Handle<Button> skipButton;
    Handle<Button> closeButton;
    std::vector<Handle<LootBoxReward>> lootBoxRewards;
    // These three are in seconds. With the defaults and two cards to convert, the close button
    // appears after about 3 + 1 + 2 * (0.5 + 1) = 7 seconds, unless the player skips.
    float presentationAnimationDuration = 3;
    float timeBetweenDustConversions = 1;
    float dustConversionEffectDelay = 0.5f;

    AnimationState state = AnimationState::Presenting;
    std::deque<Handle<LootBoxReward>> rewardsToConvert;
};

}  // namespace Vorlen::UI
