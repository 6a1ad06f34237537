#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/DTO/InboxItem.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

struct GameSettingsInbox {
    int32_t maxBattleLogSize = 10;
    int32_t battleLogsCacheSizeLimit = 30;  ///< For the defence logs, and again for the attack logs.
    int32_t mailMessagesCacheSizeLimit = 100;
    int32_t maxMailBoxSize = 100;
    LinkToMailTemplate welcomeMessage;
    LinkToMailTemplate fallbackTemplate;  ///< For a mail whose own template is missing.
    AttackLog testDefenseBattleLog;
    AttackLog testAttackBattleLog;
    MailMessage testMailMessage;
    bool mailMessagesComingSoon = false;  ///< While set, mail does not count as unread.

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
