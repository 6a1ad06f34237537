/*
 * Shows one loot box slot as empty, waiting, being decrypted or ready, and sets its button, price
 * and timer to match. `SetUp` derives the state from the link, the time stamp and the server
 * clock, and `SetState` draws it. Only a box being decrypted follows the clock, which updates
 * timer and price until time is up and `OnTimeElapsed` asks the owner for a refresh. The slot
 * changes nothing in the profile itself; presses leave as events.
 */
#include "ui/Windows/LootBoxes/LootBoxSlot.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "core/Services.h"
#include "core/StatefulEvent/StatefulEvent.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/LootBox.h"
#include "ui/Helpers/Localized.h"
#include "ui/Windows/Elements/TimeFormatter.h"
#include "ui/Windows/Rewards/RewardLook.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(LootBoxSlot);

namespace {

IStatefulEvent<uint64_t>& ServerClock() {
    return Services::ServerAPIClient().ServerTime();
}

std::string_view ActionKey(LootBoxSlot::State state) {
    switch (state) {
        case LootBoxSlot::State::DecryptionNotAvailable:
            return "#lootbox_pvp_decrypt_instantly";
        case LootBoxSlot::State::DecryptionAvailable:
            return "#lootbox_pvp_start_decryption";
        case LootBoxSlot::State::DecryptionInProgress:
            return "#lootbox_pvp_speed_up_decryption";
        default:
            return "#lootbox_pvp_claim";
    }
}

}  // namespace

void LootBoxSlot::Describe(Fields& fields) {
    LootBoxLot::Describe(fields);
    fields.Add("readyToOpenDescColor", readyToOpenDescColor);
    fields.Add("normalDescColor", normalDescColor);
    fields.Required("emptySlotRoot", emptySlotRoot);
    fields.Required("emptyLootBoxText", emptyLootBoxText);
    fields.Required("filledSlotRoot", filledSlotRoot);
    fields.Required("normalBackgroundRoot", normalBackgroundRoot);
    fields.Required("readyToOpenBackgroundRoot", readyToOpenBackgroundRoot);
    fields.Required("buyButtonText", buyButtonText);
    fields.Required("buyButton", buyButton);
    fields.Required("timerRoot", timerRoot);
    fields.Required("timerText", timerText);
    fields.Required("timerBackground", timerBackground);
    fields.Add("idleTimerColor", idleTimerColor);
    fields.Add("workingTimerColor", workingTimerColor);
}

Cost LootBoxSlot::CaclulateCostOfTime(uint64_t seconds) {
    const auto& pvp = *Services::ConfigManager().GameSettings()->pvp;
    // Keeps a configured period of zero from dividing by zero.
    const uint64_t period = std::max(pvp.instantOpenSecondsDenominator, 1u);
    return {pvp.instantOpenResource,
            pvp.instantOpenMinimumCost * static_cast<uint32_t>((seconds + period - 1) / period)};
}

void LootBoxSlot::SetUp(const LootBoxSlotState& slotState, bool openingInProgress) {
    // Stops a countdown left from the previous contents, which would otherwise go on writing to
    // the timer and price of the new ones.
    ticking.Cancel();
    lootBoxSlotState = slotState;
    if (!slotState.linkToLootBox.HasValue()) {
        SetEmpty();
    } else if (slotState.openTimeStamp == 0) {
        // Time stamp 0 marks a box not yet started, and `openingInProgress` matters only here.
        SetState(openingInProgress ? State::DecryptionNotAvailable : State::DecryptionAvailable);
    } else {
        // With the server clock at 1000, a stamp of 1600 is still in progress and one of 900 is
        // decrypted.
        SetState(ServerClock().Value() >= slotState.openTimeStamp ? State::Decrypted : State::DecryptionInProgress);
    }
}

Cost LootBoxSlot::CalculateInstantOpenCost() const {
    // Covers both states before decryption starts, where the full duration is charged; this
    // depends on the order of `State`.
    if (currentState < State::DecryptionInProgress) return CaclulateCostOfTime(secondsToOpen);
    const uint64_t now = ServerClock().Value();
    // The comparison also keeps the unsigned subtraction below from wrapping around.
    const bool isWaiting = currentState == State::DecryptionInProgress && now < lootBoxSlotState.openTimeStamp;
    return isWaiting ? CaclulateCostOfTime(lootBoxSlotState.openTimeStamp - now) : Cost::Zero();
}

void LootBoxSlot::OnCreate() {
    LootBoxLot::OnCreate();
    buyButton->OnBuy.Add(this, &LootBoxSlot::OnBuyButton);
}

void LootBoxSlot::SetEmpty() {
    emptySlotRoot->SetActive(true);
    filledSlotRoot->SetActive(false);
    RewardLook{}.ShowOn(*lootBoxIcon, title);
    emptyLootBoxText->SetText(Localized("#no_lootbox_text"));
    infoText->SetText({});
    timerRoot->SetActive(false);
    normalBackgroundRoot->SetActive(true);
    readyToOpenBackgroundRoot->SetActive(false);
    SetInfoVisible(false);
}

void LootBoxSlot::SetState(State state) {
    // State and duration must be set before the button, as `CalculateInstantOpenCost` reads both.
    currentState = state;
    const bool ready = state == State::Decrypted;
    const bool working = state == State::DecryptionInProgress;
    const auto lootBox = Services::BundlesManager().GetByLink<LootBox>(lootBoxSlotState.linkToLootBox);
    // If the box is not found in the content, its duration counts as 0, which also makes opening
    // it at once free.
    secondsToOpen = lootBox ? lootBox->secondsToOpen : 0;

    emptySlotRoot->SetActive(false);
    filledSlotRoot->SetActive(true);
    // Named through the base class because this class's own `SetUp` hides it. It also switches
    // back to the picture, closing an open description.
    LootBoxLot::SetUp(lootBoxSlotState.linkToLootBox);
    emptyLootBoxText->SetText({});
    infoText->SetColor(ready ? readyToOpenDescColor : normalDescColor);
    normalBackgroundRoot->SetActive(!ready);
    readyToOpenBackgroundRoot->SetActive(ready);
    buyButtonText->SetText(Localized(ActionKey(state)));
    // Starting decryption is free, whereas `CalculateInstantOpenCost` would return the full price
    // in this state.
    buyButton->Init(state == State::DecryptionAvailable ? Cost::Zero() : CalculateInstantOpenCost(), true);

    timerRoot->SetActive(!ready);
    timerBackground->SetColor(working ? workingTimerColor : idleTimerColor);
    // A waiting box shows its whole duration and needs no clock.
    if (!working) return ShowTime(secondsToOpen);
    ticking = ServerClock().OnValueChanged.Add(this, &LootBoxSlot::SetTimerDynamic);
    // Fills the timer right away instead of leaving it stale until the next tick.
    SetTimerDynamic(ServerClock().Value());
}

void LootBoxSlot::SetTimerDynamic(uint64_t now) {
    if (now <= lootBoxSlotState.openTimeStamp) {
        ShowTime(lootBoxSlotState.openTimeStamp - now);
        // The price falls along with the remaining time, so it is renewed on each tick.
        buyButton->Init(CalculateInstantOpenCost(), true);
    } else {
        // Cancelled before raising, so one countdown reports its end once; the handler may call
        // `SetUp` on this very slot.
        ticking.Cancel();
        OnTimeElapsed.Raise();
    }
}

void LootBoxSlot::ShowTime(uint64_t seconds) {
    timerText->SetText(TimeFormatter::FormatCountdown(std::chrono::seconds(seconds)));
}

void LootBoxSlot::OnBuyButton() {
    if (currentState == State::DecryptionAvailable) {
        OnStartDecrypt.Raise(lootBoxSlotState);
    } else if (currentState == State::Decrypted) {
        OnClaim.Raise(lootBoxSlotState);
    } else {
        // Recalculated at the press, so the event carries the price of this moment and not that of
        // the last tick.
        OnInstantDecrypt.Raise(lootBoxSlotState, CalculateInstantOpenCost());
    }
}

}  // namespace Vorlen::UI
