/*
 * Draws one icon per arena slot and a countdown for a chest that is still being unlocked. Refresh
 * rebuilds the whole picture from the profile and the server time; while a chest is opening, it
 * also subscribes ShowTimeLeft to the clock. When the time has passed, ShowTimeLeft calls Refresh,
 * which looks for another chest still counting down. Clear cancels the subscription.
 */
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileLootBoxes.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "core/Services.h"
#include "data/SharedData/Config/GameSettings.h"
#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/Elements/TimeFormatter.h"

namespace Vorlen::UI {

/// One of the arena's slots, in small: empty, holding a chest, or ready to open.
class PvPLootBoxButtonChestIcon final : public ElementBase {
public:
    void Describe(Fields& fields) override {
        ElementBase::Describe(fields);
        fields.Required("emptySlotRoot", emptySlotRoot);
        fields.Required("filledSlotRoot", filledSlotRoot);
        fields.Required("normalBackgroundRoot", normalBackgroundRoot);
        fields.Required("readyToOpenBackgroundRoot", readyToOpenBackgroundRoot);
    }

    void SetUp(const LootBoxSlotState& slot, uint64_t now) {
        const bool filled = slot.linkToLootBox.HasValue();
        // A time stamp of 0 has to be ruled out, since now >= 0 would hold for a chest that has no
        // opening time set. With a stamp of 1000 the chest is ready from 1000 on, not at 999.
        const bool ready = filled && slot.openTimeStamp != 0 && now >= slot.openTimeStamp;
        emptySlotRoot->SetActive(!filled);
        filledSlotRoot->SetActive(filled);
        normalBackgroundRoot->SetActive(!ready);
        readyToOpenBackgroundRoot->SetActive(ready);
    }

private:
    Handle<SceneObject> emptySlotRoot;
    Handle<SceneObject> filledSlotRoot;
    Handle<SceneObject> normalBackgroundRoot;
    Handle<SceneObject> readyToOpenBackgroundRoot;
};

/// The arena's chest slots, and the time left on the chest that is being unlocked.
class PvPLootBoxButton final : public ElementBase {
public:
    void Describe(Fields& fields) override {
        ElementBase::Describe(fields);
        fields.Required("slotsSet", slotsSet);
        fields.Required("timerRoot", timerRoot);
        fields.Required("timerText", timerText);
    }

    void Clear() override { ticking.Cancel(); }

private:
    void OnEnable() override { Refresh(); }

    void Refresh() {
        auto& serverTime = Services::ServerAPIClient().ServerTime();
        const uint64_t now = serverTime.Value();
        const auto slots = Services::ProfileManager().LootBoxes().GetLootBoxSlotsInUse();

        const int32_t slotCount = Services::ConfigManager().GameSettings()->pvp->lootBoxSlots;
        slotsSet->Init<PvPLootBoxButtonChestIcon>(slotCount, [&](PvPLootBoxButtonChestIcon& icon, uint32_t index) {
            // The list holds the slots in use, so a slot is matched by its index field, not by its
            // position. One that isn't found is drawn as empty.
            const auto slot = std::ranges::find(slots, index, &LootBoxSlotState::index);
            icon.SetUp(slot != slots.end() ? *slot : LootBoxSlotState::Empty(), now);
        });

        // A stamp of 0 fails now < openTimeStamp, so a chest with no time set doesn't start the
        // countdown.
        const auto opening = std::ranges::find_if(
            slots, [now](const auto& slot) { return slot.linkToLootBox.HasValue() && now < slot.openTimeStamp; });
        ticking.Cancel();
        timerRoot->SetActive(opening != slots.end());
        if (opening == slots.end()) return;

        openingTime = opening->openTimeStamp;
        ticking = serverTime.OnValueChanged.Add(this, &PvPLootBoxButton::ShowTimeLeft);
        ShowTimeLeft(now);
    }

    void ShowTimeLeft(uint64_t now) {
        // Also keeps the unsigned subtraction below from wrapping. With openingTime 1000, now =
        // 940 shows 60 seconds, 1000 shows 0, and 1001 refreshes.
        if (now > openingTime) return Refresh();
        timerText->SetText(TimeFormatter::FormatCountdown(std::chrono::seconds(openingTime - now)));
    }

    Handle<ElementSet> slotsSet;
    Handle<SceneObject> timerRoot;
    Handle<Text> timerText;

    uint64_t openingTime = 0;
    Subscription ticking;
};

VORLEN_COMPONENT(PvPLootBoxButtonChestIcon);
VORLEN_COMPONENT(PvPLootBoxButton);

}  // namespace Vorlen::UI
