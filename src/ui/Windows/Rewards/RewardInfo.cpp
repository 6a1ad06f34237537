#include "ui/Windows/Rewards/RewardInfo.h"

#include "core/Helpers/UI/FormatUtil.h"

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
    amountLabel->SetText(NumbersUtil::FormatUINumber(instance.quantity));
}

}  // namespace Vorlen::UI
