/*
 * Holds what a mail is made from: pictures, text keys, a lifetime in seconds and a reward.
 */
#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/Config/RewardConfig.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Engine {
class Sprite;
}

namespace Vorlen::inline Data {

struct MailTemplate {
    std::shared_ptr<const Sprite> icon;
    std::shared_ptr<const Sprite> headerImage;
    std::string headerKey;
    bool displayBodyHeader = false;
    std::string messageKey;
    uint64_t lifeTimeSeconds = 0;
    RewardConfig reward;
    // Kept apart from reward, so setting one leaves the other unchanged.
    LinkToLootBox rewardVisualLootbox;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
