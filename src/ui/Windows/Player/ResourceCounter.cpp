/*
 * Shows the amount of one resource, following the profile from creation until Clear cancels the
 * subscription. A new value goes to the animator or the plain text first, and the up or down event
 * is raised after that.
 */
#include "ui/Windows/Player/ResourceCounter.h"

#include "core/Helpers/UI/FormatUtil.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Services.h"
#include "core/StatefulEvent/StatefulEvent.h"
#include "data/SharedData/Config/Resource.h"
#include "ui/Helpers/Localized.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(ResourceCounter);

void ResourceCounter::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("linkToResource", linkToResource);
    fields.Required("resourceIcon", resourceIcon);
    fields.Add("counterAnimator", counterAnimator);
    fields.Add("resourceAmount", resourceAmount);
}

void ResourceCounter::UpdateResouceAmount(uint32_t value, bool init) {
    // The animator takes precedence when both are attached, and the text is then not written here.
    if (counterAnimator && init) {
        counterAnimator->Init(value);
    } else if (counterAnimator) {
        counterAnimator->Animate(value);
    } else if (resourceAmount) {
        resourceAmount->SetText(NumbersUtil::FormatUINumber(value));
    } else {
        Log::Error("attach either counter animator or text component to me");
    }

    // The first value counts as its own predecessor, so it raises neither event. After that, 50
    // following 80 raises the down event, and 80 following 80 raises none. The new amount is
    // stored before the events, so a listener that causes another update is compared with it.
    const uint32_t before = std::exchange(lastKnownResourceAmount, value).value_or(value);
    if (value < before) OnResourceAmountDown.Raise();
    if (value > before) OnResourceAmountUp.Raise();
}

std::string ResourceCounter::GetTooltipText() const {
    return Localized(Resource::GetKeyTooltip(linkToResource));
}

void ResourceCounter::OnCreate() {
    IStatefulEvent<uint32_t>& amount = Services::ProfileManager().GetResource(linkToResource);
    amountChanges = amount.OnValueChanged.Add(this, [this](uint32_t value) { UpdateResouceAmount(value); });
    UpdateResouceAmount(amount.Value(), true);
    // Without a record the icon keeps the sprite it had.
    if (const auto resource = Services::BundlesManager().GetByLink<Resource>(linkToResource)) {
        resourceIcon->SetSprite(resource->resourceIcon);
    }
}

}  // namespace Vorlen::UI
