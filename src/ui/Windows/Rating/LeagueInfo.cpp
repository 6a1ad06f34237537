/*
 * Looks up the league for a rating in the game settings and shows its localized name and its icon;
 * nothing is kept, so a changed rating needs another `SetUp`.
 */
#include "ui/Windows/Rating/LeagueInfo.h"

#include "core/Interfaces/IConfigManager.h"
#include "data/SharedData/Config/GameSettings.h"
#include "ui/Helpers/Localized.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(LeagueInfo);

void LeagueInfo::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("leagueText", leagueText);
    fields.Required("icon", icon);
}

void LeagueInfo::SetUp(const PvpRating& rating) {
    const auto league = Services::ConfigManager().GameSettings()->pvp->GetLeagueForRating(rating);
    leagueText->SetText(Localized(league.nameKey));
    icon->SetSprite(league.icon);
}

}  // namespace Vorlen::UI
