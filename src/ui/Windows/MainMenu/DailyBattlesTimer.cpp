/*
 * Writes the time left into a text at each change of the server time for as long as the element is
 * enabled.
 */
#include "ui/Windows/MainMenu/DailyBattlesTimer.h"

#include "core/Interfaces/IServerAPIClient.h"
#include "core/Services.h"
#include "ui/Windows/Daily/SelectDailyBattle.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(DailyBattlesTimer);

void DailyBattlesTimer::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("timerText", timerText);
}

void DailyBattlesTimer::OnEnable() {
    auto& serverTime = Services::ServerAPIClient().ServerTime();
    ticking = serverTime.OnValueChanged.Add(this, &DailyBattlesTimer::ShowTimeLeft);
    // The subscription reports only changes, so the current value is shown by hand.
    ShowTimeLeft(serverTime.Value());
}

void DailyBattlesTimer::ShowTimeLeft(uint64_t now) {
    timerText->SetText(SelectDailyBattle::GetTimeLeftString(now));
}

}  // namespace Vorlen::UI
