/*
 * Declares a loot box element extended with a slot's state, timer and button. The owner calls
 * `SetUp` whenever the profile changes and listens to the four events, since the slot only reports
 * what the player wants.
 */
#pragma once

#include "data/SharedData/Config/Cost.h"
#include "data/SharedData/PlayerProgress.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Fields.h"
#include "engine/base/Handle.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "engine/scene/SceneObject.h"
#include "ui/Windows/Controls/BuyButton.h"
#include "ui/Windows/LootBoxes/LootBoxLot.h"

namespace Vorlen::UI {

/// A slot in which a loot box waits, is decrypted and is claimed.
class LootBoxSlot final : public LootBoxLot {
public:
    // The order matters: `CalculateInstantOpenCost` treats everything before
    // `DecryptionInProgress` as not started. There is no value for an empty slot, which is
    // recognised by its missing link.
    enum class State {
        DecryptionNotAvailable,  ///< Another box is being decrypted.
        DecryptionAvailable,
        DecryptionInProgress,
        Decrypted,
    };

    // Tells the owner to call `SetUp` again, as the slot does not move itself to `Decrypted`.
    Event<> OnTimeElapsed;
    Event<LootBoxSlotState> OnClaim;
    Event<LootBoxSlotState> OnStartDecrypt;
    // Carries the price at the moment of the press.
    Event<LootBoxSlotState, Cost> OnInstantDecrypt;

    /// Every period that has begun is paid for.
    static Cost CaclulateCostOfTime(uint64_t seconds);

    void Describe(Fields& fields) override;

    void SetUp(const LootBoxSlotState& slotState, bool openingInProgress);
    Cost CalculateInstantOpenCost() const;
    void Clear() override { ticking.Cancel(); }

private:
    void OnCreate() override;

    void SetEmpty();
    void SetState(State state);
    void SetTimerDynamic(uint64_t now);
    void ShowTime(uint64_t seconds);
    void OnBuyButton();

    Color readyToOpenDescColor;
    Color normalDescColor;
    Handle<SceneObject> emptySlotRoot;
    Handle<Text> emptyLootBoxText;
    Handle<SceneObject> filledSlotRoot;
    Handle<SceneObject> normalBackgroundRoot;
    Handle<SceneObject> readyToOpenBackgroundRoot;
    Handle<Text> buyButtonText;
    Handle<BuyButton> buyButton;
    Handle<SceneObject> timerRoot;
    Handle<Text> timerText;
    Handle<Image> timerBackground;
    Color idleTimerColor;
    Color workingTimerColor;

    LootBoxSlotState lootBoxSlotState;
    State currentState{};
    // Full duration of the current box, taken from its content entry, not the time left.
    uint32_t secondsToOpen = 0;
    // Held only during decryption; `Clear` and `SetUp` both end it.
    Subscription ticking;
};

}  // namespace Vorlen::UI
