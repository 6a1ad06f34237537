/*
 * Fills a planet's titles and images from a campaign link and cross-fades its three looks. Init
 * sets the state, and SetProgress reads it, so Init has to come first.
 */
#include "ui/Windows/Campaign/CampaignPlanet.h"

#include "core/Interfaces/IBundlesManager.h"
#include "data/SharedData/Config/CampaignConfig.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(CampaignPlanet);

void CampaignPlanet::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("futureState", futureState);
    fields.Required("activeState", activeState);
    fields.Required("completedState", completedState);
    fields.Add("campaignTitles", campaignTitles);
    fields.Add("campaignImages", campaignImages);
}

void CampaignPlanet::Init(const LinkToCampaign& campaign, State newState) {
    state = newState;
    for (const Handle<TextL10nWrapper>& title : campaignTitles) title->Localize(CampaignConfig::GetKeyName(campaign));
    for (const Handle<Image>& image : campaignImages) {
        const auto config = Services::BundlesManager().GetByLink<CampaignConfig>(campaign);
        image->SetSprite(config ? config->planetSprite : nullptr);
    }
}

void CampaignPlanet::SetProgress(float progress) {
    // A change that lies behind the state counts as 1 and one still ahead as 0, which relies on
    // the order of the enum. For ActiveToCompleted at 0.25, begun is 1 and completed 0.25, so the
    // alphas are 0, 0.75 and 0.25.
    const auto reached = [&](State change) { return state == change ? progress : state > change ? 1.0f : 0.0f; };
    const float begun = reached(State::FutureToActive);
    const float completed = reached(State::ActiveToCompleted);
    futureState->SetAlpha(1 - begun);
    activeState->SetAlpha(begun - completed);
    completedState->SetAlpha(completed);
}

}  // namespace Vorlen::UI
