/*
 * Plays a timed passage from one campaign to the next. On showing, it fills one row of planets
 * from the campaign lists and another from the player's place in the series, then a timer drives
 * both rows, the scroll and the slider from a single curve value, so that they move in step. When
 * the timer is done, the window hides itself.
 */
#include "ui/Windows/Campaign/CampaignProgression.h"

#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileCampaign.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Timers/Timers.h"
#include "data/SharedData/Config/GameSettings.h"

namespace Vorlen::UI {

VORLEN_WINDOW(CampaignProgression, .modes = {GameMode::Meta}, .background = BlurredCameraView,
              .visibility = NothingIsVisible);

void CampaignProgression::PlanetParam::Describe(Fields& fields) {
    fields.Required("offsetFromCurrent", offsetFromCurrent);
    fields.Required("state", state);
}

void CampaignProgression::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Add("secondsToShowWindow", secondsToShowWindow);
    fields.Required("planetSequence", planetSequence);
    fields.Required("planetParams", planetParams);
    fields.Required("timeToProgress", timeToProgress);
    fields.Required("scrollRect", scrollRect);
    fields.Add("scrollFrom", scrollFrom);
    fields.Add("scrollTo", scrollTo);
    fields.Required("mainSlider", mainSlider);
    fields.Required("mainProgressSequence", mainProgressSequence);
}

void CampaignProgression::OnShowing() {
    ShowPlanets();
    ShowSeries();
    // Puts everything at its starting pose, which needs the planets and slider ends set up just
    // above.
    UpdateAnimation(0);
    // Comes after ShowSeries, which still has to read the campaign that was seen last.
    Services::ProfileManager().Campaign().CurrentCampaignHasBeenSeen();
    Timers::Instance()
        .WaitUnscaled(secondsToShowWindow, this, &CampaignProgression::UpdateAnimation)
        .Done(this, &CampaignProgression::StackingHide);
}

void CampaignProgression::ShowPlanets() {
    const LinkToCampaign& current = Services::ProfileManager().Campaign().LinkToCurrentCampaign();
    const GameSettingsPlayer& settings = *Services::ConfigManager().GameSettings()->player;
    const bool isCycled = std::ranges::count(settings.cycledCampaigns, current) > 0;
    const std::vector<LinkToCampaign>& cycle = isCycled ? settings.cycledCampaigns : settings.firstStartCampaigns;

    const auto found = std::ranges::find(cycle, current);
    if (found == cycle.end()) Log::Error("current campaign {0} not found in campaigns list", current.LinkedObjectId());
    // With -1 for a campaign that is not in the list, an offset of 1 lands on the list's first
    // entry, and offsets of 0 or less are dropped below.
    const ptrdiff_t index = found == cycle.end() ? -1 : found - cycle.begin();

    std::vector<PlanetParam> shown = planetParams;
    // Nothing is shown before the start of the list. An empty list drops each entry, which also
    // keeps the modulo below from dividing by zero.
    std::erase_if(shown,
                  [&](const PlanetParam& param) { return cycle.empty() || index + param.offsetFromCurrent < 0; });
    planetSequence->InitFrom<CampaignPlanet>(shown, [&](CampaignPlanet& planet, const PlanetParam& param) {
        // Past the end the list starts over: in a list of three, index 2 with offset 1 gives 3 %
        // 3, the first campaign.
        planet.Init(cycle[(index + param.offsetFromCurrent) % std::ssize(cycle)], param.state);
    });
}

void CampaignProgression::ShowSeries() {
    const auto [seen, current] = Services::ProfileManager().Campaign().GetLastSeenCampaign();
    // At least 1, since it is a divisor below.
    const int32_t length = std::max(Services::ConfigManager().GameSettings()->campaign->campaignsSerieLength, 1);
    const int32_t seenInSeries = seen % length;
    // The slider covers one step of the series: with seen 4 and a length of 5 it runs from 0.8 to
    // 1.
    mainSliderFrom = static_cast<float>(seenInSeries) / static_cast<float>(length);
    mainSliderTo = static_cast<float>(seenInSeries + 1) / static_cast<float>(length);

    // Not wrapped to the series on purpose of the comparisons below: with seen 4, current 5 and
    // length 5 it is 5, so planet 4 turns from active to completed and the earlier ones are
    // completed.
    const int32_t currentInSeries = seenInSeries + (current - seen);
    mainProgressSequence->Init<CampaignPlanet>(length, [&](CampaignPlanet& planet, int index) {
        using enum CampaignPlanet::State;
        planet.Init({}, index > currentInSeries        ? Future
                        : index == currentInSeries     ? FutureToActive
                        : index == currentInSeries - 1 ? ActiveToCompleted
                                                       : Completed);
    });
}

void CampaignProgression::UpdateAnimation(float time) {
    const float progress = timeToProgress.Evaluate(time);
    for (const Handle<ElementSet>& set : {planetSequence, mainProgressSequence}) {
        for (CampaignPlanet* planet : set->ActiveElements<CampaignPlanet>()) planet->SetProgress(progress);
    }
    scrollRect->SetNormalizedPosition(Lerp(scrollFrom, scrollTo, progress));
    mainSlider->SetValue(Lerp(mainSliderFrom, mainSliderTo, progress));
}

}  // namespace Vorlen::UI
