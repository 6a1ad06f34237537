#include "ui/Windows/MainMenu/DailyBattlesTimer.h"

#include "core/Interfaces/IProfileDailyBattles.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "core/Services.h"
#include "ui/Windows/Elements/TimeFormatter.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(DailyBattlesTimer);

std::string DailyBattlesTimer::GetTimeLeftString(uint64_t now) {
    const uint64_t refresh = Services::ProfileManager().DailyBattles().GetRefreshTime();
    return now < refresh ? TimeFormatter::FormatCountdown(std::chrono::seconds(refresh - now)) : "";
}

void DailyBattlesTimer::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("timerText", timerText);
}

void DailyBattlesTimer::OnEnable() {
    auto& serverTime = Services::ServerAPIClient().ServerTime();
    ticking = serverTime.OnValueChanged.Add(this, &DailyBattlesTimer::ShowTimeLeft);
    ShowTimeLeft(serverTime.Value());
}

}  // namespace Vorlen::UI
