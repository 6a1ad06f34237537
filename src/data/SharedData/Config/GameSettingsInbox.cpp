/*
 * Passes the inbox's size limits, mail templates, test messages and coming-soon switch to Fields,
 * each under a key spelled like its member; there is no other logic, so a limit here is only a
 * number for other code to apply.
 */
#include "data/SharedData/Config/GameSettingsInbox.h"

#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(GameSettingsInbox);

void GameSettingsInbox::Describe(Fields& fields) {
    fields.Add("maxBattleLogSize", maxBattleLogSize);
    fields.Add("battleLogsCacheSizeLimit", battleLogsCacheSizeLimit);
    fields.Add("mailMessagesCacheSizeLimit", mailMessagesCacheSizeLimit);
    fields.Add("maxMailBoxSize", maxMailBoxSize);
    fields.Add("welcomeMessage", welcomeMessage);
    fields.Add("fallbackTemplate", fallbackTemplate);
    fields.Add("testDefenseBattleLog", testDefenseBattleLog);
    fields.Add("testAttackBattleLog", testAttackBattleLog);
    fields.Add("testMailMessage", testMailMessage);
    fields.Add("mailMessagesComingSoon", mailMessagesComingSoon);
}

}  // namespace Vorlen::inline Data
