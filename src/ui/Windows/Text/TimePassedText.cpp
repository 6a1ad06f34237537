/*
 * Turns a server timestamp into a phrase for elapsed time, or a date once a full day has passed.
 */
#include "ui/Windows/Text/TimePassedText.h"

#include "core/Interfaces/IServerAPIClient.h"
#include "core/Services.h"
#include "ui/Helpers/Localized.h"
#include "ui/Windows/Text/DateText.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(TimePassedText);

void TimePassedText::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Add("text", text);
}

std::string TimePassedText::GetTimePassed(uint64_t timestamp) {
    const uint64_t now = Services::ServerAPIClient().ServerTime().Value();
    // The comparison comes before the subtraction, which is unsigned and would wrap to a huge span
    // for a future time.
    return timestamp == 0 || now < timestamp ? "" : ToTimePassedText(now - timestamp, timestamp, false);
}

std::string TimePassedText::ToTimePassedText(uint64_t secondsLeft, uint64_t timestamp, bool amendSeconds) {
    if (secondsLeft == 0) return Localized("#just_now");
    if (secondsLeft >= 86400) return DateText::ToDate(timestamp);

    std::string parts;
    // Units that are zero are left out: 3725 seconds give 1 hour and 2 minutes, and 7200 give just
    // 2 hours. Seconds appear only below one minute, so 125 seconds read as 2 minutes.
    if (const uint64_t hours = secondsLeft / 3600) parts += Localized("#hours_short", hours) + " ";
    if (const uint64_t minutes = secondsLeft / 60 % 60) parts += Localized("#minutes_short", minutes) + " ";
    if (secondsLeft < 60 && !amendSeconds) parts += Localized("#seconds_short", secondsLeft) + " ";
    return parts + Localized("#ago");
}

void TimePassedText::SetUp(uint64_t timestamp) {
    if (!text) text = GetComponent<Text>();
    text->SetText(GetTimePassed(timestamp));
}

}  // namespace Vorlen::UI
