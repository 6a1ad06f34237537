/*
 * Passes the user rating of the profile's PvP summary to a rating and a league element, on enable
 * and at each change while enabled.
 */
#include "core/Interfaces/IProfileManager.h"
#include "core/Services.h"
#include "ui/Windows/Rating/LeagueInfo.h"
#include "ui/Windows/Rating/PvpRatingInfo.h"

namespace Vorlen::UI {

/// The player's own rating and league.
class PvPInfoSummary final : public ElementBase {
public:
    void Describe(Fields& fields) override {
        ElementBase::Describe(fields);
        fields.Required("ratingInfo", ratingInfo);
        fields.Required("leagueInfo", leagueInfo);
    }

private:
    void OnEnable() override {
        IProfileManager& profile = Services::ProfileManager();
        listening = profile.PvPSummary().OnValueChanged.Add(this, &PvPInfoSummary::Show);
        // Before the profile is loaded there is nothing to show yet; the subscription above then
        // brings the first summary.
        if (profile.IsLoaded()) Show(profile.PvPSummary().Value());
    }

    void OnDisable() override { listening.Cancel(); }

    // The Data:: prefix is needed, since the bare name means this class here.
    void Show(const Data::PvPInfoSummary& summary) {
        ratingInfo->SetUp(summary.userRating);
        leagueInfo->SetUp(summary.userRating);
    }

    Handle<PvpRatingInfo> ratingInfo;
    Handle<LeagueInfo> leagueInfo;

    Subscription listening;
};

VORLEN_COMPONENT(PvPInfoSummary);

}  // namespace Vorlen::UI
