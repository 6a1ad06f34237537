/*
 * Puts a given picture and an amount into their two elements, without looking up either, so the
 * caller chooses both the sprite and the wording of the amount.
 */
#include "ui/Windows/Rewards/ResourceReward.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(ResourceReward);

void ResourceReward::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("resourceIcon", resourceIcon);
    fields.Required("resourceAmount", resourceAmount);
}

void ResourceReward::Init(std::shared_ptr<const Sprite> sprite, std::string amount) {
    resourceIcon->SetSprite(std::move(sprite));
    resourceAmount->SetText(std::move(amount));
}

}  // namespace Vorlen::UI
