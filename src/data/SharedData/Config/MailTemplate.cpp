/*
 * Hands a mail template to Fields by member name: its pictures, text keys, lifetime and reward,
 * with the link to the loot box kept as a separate entry.
 */
#include "data/SharedData/Config/MailTemplate.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(MailTemplate);

void MailTemplate::Describe(Fields& fields) {
    fields.Add("icon", icon);
    fields.Add("headerImage", headerImage);
    fields.Add("headerKey", headerKey);
    fields.Add("displayBodyHeader", displayBodyHeader);
    fields.Add("messageKey", messageKey);
    fields.Add("lifeTimeSeconds", lifeTimeSeconds);
    fields.Add("reward", reward);
    fields.Add("rewardVisualLootbox", rewardVisualLootbox);
}

}  // namespace Vorlen::inline Data
