/*
 * Fills a fixed row of reward slots with the drops, plays the chest animation and then replaces
 * maxed-out unit cards with a resource. Animate drives the sequence as a routine, while state and
 * rewardsToConvert are shared with the skip button, which can cut either phase short.
 * NeedToConvertUnitsToDust fills the queue and ConvertNext empties it, whether the conversions run
 * in turn or together.
 */
#include "ui/Windows/LootBoxes/OpenLootBox.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileUnits.h"
#include "core/Services.h"
#include "data/SharedData/Config/Cost.h"
#include "data/SharedData/Config/LootBox.h"

namespace Vorlen::UI {

VORLEN_WINDOW(OpenLootBox, .modes = {GameMode::Meta}, .background = BlurredCameraView, .visibility = NothingIsVisible);

void OpenLootBox::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("chestAnimator", chestAnimator);
    fields.Required("lootboxClosedImage", lootboxClosedImage);
    fields.Required("lootboxOpenedImage", lootboxOpenedImage);
    fields.Required("skipButton", skipButton);
    fields.Required("closeButton", closeButton);
    fields.Required("lootBoxRewards", lootBoxRewards);
    fields.Add("presentationAnimationDuration", presentationAnimationDuration);
    fields.Add("timeBetweenDustConversions", timeBetweenDustConversions);
    fields.Add("dustConversionEffectDelay", dustConversionEffectDelay);
}

void OpenLootBox::OnLoad() {
    skipButton->OnClick.Add(this, &OpenLootBox::OnSkipClick);
    closeButton->OnClick.Add(this, &OpenLootBox::StackingHide);
    for (const auto& reward : lootBoxRewards) reward->OnClick.Add(this, &OpenLootBox::RewardOnClick);
}

void OpenLootBox::OnInit() {
    // Slots are matched to drops by index: with 3 drops and 5 slots, 0 to 2 are set up, and 3 and
    // 4 are cleared and switched off.
    for (size_t index = 0; index < lootBoxRewards.size(); ++index) {
        LootBoxReward& reward = *lootBoxRewards[index];
        if (index < initData.dropList.size()) {
            reward.SetUp(initData.dropList[index]);
        } else {
            reward.Clear();
            reward.GetObject().SetActive(false);
        }
    }
    const auto lootBox = Services::BundlesManager().GetByLink<LootBox>(initData.linkToLootBox);
    lootboxClosedImage->SetSprite(lootBox ? lootBox->lootBoxClosedImage : nullptr);
    lootboxOpenedImage->SetSprite(lootBox ? lootBox->lootBoxOpenedImage : nullptr);
}

void OpenLootBox::OnHiding() {
    // It is also hidden because its game mode has ended.
    if (Services::CurrentGameMode() == GameMode::Meta) Services::MetaUI().TryShowPendingUnitPresentation();
}

Routine OpenLootBox::Animate() {
    SetState(AnimationState::Presenting);
    chestAnimator->SetTrigger("Prepare");
    // Counts down frame by frame instead of in one long wait, so that a skip, which moves the
    // state on, ends it at the next frame.
    for (double left = presentationAnimationDuration; state == AnimationState::Presenting && left > 0;
         left -= Time::Delta()) {
        co_await NextFrame();
    }
    if (NeedToConvertUnitsToDust()) {
        SetState(AnimationState::ConvertingToDust);
        // A skip during this wait empties the queue, so the loop below then has nothing left to
        // do.
        co_await WaitSeconds(timeBetweenDustConversions);
        while (!rewardsToConvert.empty()) co_await ConvertNext();
    }
    SetState(AnimationState::Finished);
}

Routine OpenLootBox::Convert(Handle<LootBoxReward> reward) {
    reward->ShowDustEffect();
    // Copied before the wait, because SetUp below puts another drop in its place.
    const Drop unit = *reward->GetDrop();
    const Cost rate = Services::ProfileManager().Units().GetUnitDustConversionRate(unit.linkToUnit);
    co_await WaitSeconds(dustConversionEffectDelay);
    // 3 cards at a rate of 20 become a drop of 60 of the rate's resource.
    reward->SetUp({.linkToResource = rate.linkToResource, .quantity = unit.quantity * rate.value});
    co_await WaitSeconds(timeBetweenDustConversions);
}

// Not a coroutine itself: the reward leaves the queue during the call, not when the routine is
// awaited. The loop in ConvertAllAtOnce relies on this to end.
Routine OpenLootBox::ConvertNext() {
    Routine conversion = Convert(rewardsToConvert.front());
    rewardsToConvert.pop_front();
    return conversion;
}

// Also rebuilds the queue, so it has to run before the conversion loop. Slots without a drop are
// passed over.
bool OpenLootBox::NeedToConvertUnitsToDust() {
    rewardsToConvert.clear();
    for (const auto& reward : lootBoxRewards) {
        const auto& drop = reward->GetDrop();
        if (drop && drop->IsUnitCard() && Services::ProfileManager().Units().HasReachedMaxLevel(drop->linkToUnit)) {
            rewardsToConvert.push_back(reward);
        }
    }
    return !rewardsToConvert.empty();
}

// Starts the remaining conversions side by side without waiting for them, so the close button
// appears at once.
void OpenLootBox::ConvertAllAtOnce() {
    while (!rewardsToConvert.empty()) StartRoutine(ConvertNext());
    SetState(AnimationState::Finished);
}

void OpenLootBox::SetState(AnimationState newState) {
    state = newState;
    skipButton->GetObject().SetActive(state != AnimationState::Finished);
    closeButton->GetObject().SetActive(state == AnimationState::Finished);
}

void OpenLootBox::OnSkipClick() {
    if (state == AnimationState::Presenting) {
        chestAnimator->SetTrigger("SkipAnimation");
        SetState(AnimationState::ConvertingToDust);
    } else if (state == AnimationState::ConvertingToDust) {
        ConvertAllAtOnce();
    }
}

void OpenLootBox::RewardOnClick(const Drop& drop) {
    if (drop.IsAbility()) Log::Info("ability click: {0}", drop.linkToCard.LinkedObjectId());
    if (drop.IsResource()) Log::Info("resource click: {0}", drop.linkToResource.LinkedObjectId());
}

}  // namespace Vorlen::UI
