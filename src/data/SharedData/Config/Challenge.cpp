/*
 * Passes a challenge's settings to Fields: its button and text keys, the battlefield and card
 * generator, then the player's side and the enemy's.
 */
#include "data/SharedData/Config/Challenge.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(Challenge);

// The two sides differ in form: the player's gorlass is a link, joined by lists of units and
// skills, while the enemy's is a whole UnitState.
void Challenge::Describe(Fields& fields) {
    fields.Add("buttonImage", buttonImage);
    fields.Add("modeNameKey", modeNameKey);
    fields.Add("modeDescriptionKey", modeDescriptionKey);
    fields.Add("linkToBattlefield", linkToBattlefield);
    fields.Add("linkToCardGenerator", linkToCardGenerator);
    fields.Add("playerProfile", playerProfile);
    fields.Add("playerFortSaveName", playerFortSaveName);
    fields.Add("playerWinReasons", playerWinReasons);
    fields.Add("battleDecisionMakerStatus", battleDecisionMakerStatus);
    fields.Add("playerDeckGorlass", playerDeckGorlass);
    fields.Add("playerDeckUnits", playerDeckUnits);
    fields.Add("playerDeckSkills", playerDeckSkills);
    fields.Add("enemyFortSaveName", enemyFortSaveName);
    fields.Add("enemyWinReasons", enemyWinReasons);
    fields.Add("enemyProfile", enemyProfile);
    fields.Add("enemyGorlass", enemyGorlass);
}

}  // namespace Vorlen::inline Data
