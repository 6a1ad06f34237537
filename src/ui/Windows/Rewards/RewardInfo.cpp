/*
 * Shows one reward entry by letting its look fill the picture and the optional title, and writing
 * the quantity beside them, even when it is 0 or 1.
 */
#include "ui/Windows/Rewards/RewardInfo.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(RewardInfo);

void RewardInfo::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("iconImage", iconImage);
    fields.Required("amountLabel", amountLabel);
    fields.Add("titleLabel", titleLabel);
}

void RewardInfo::SetUp(const RewardInstance& instance) {
    instance.look.ShowOn(*iconImage, titleLabel);
    amountLabel->SetText(ToText(instance.quantity));
}

}  // namespace Vorlen::UI
