/*
 * Both ways of filling the icon turn their numbers into text and meet in `Show`, which sets the
 * labels, looks the sprite up and keeps the link for the tooltip text.
 */
#include "ui/Windows/Controls/CostResourceIcon.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/Resource.h"
#include "ui/Helpers/Localized.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(CostResourceIcon);

void CostResourceIcon::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("resourceIcon", resourceIcon);
    fields.Required("resourceRequiredTitle", resourceRequiredTitle);
    fields.Add("resourceAvailableTitle", resourceAvailableTitle);
}

void CostResourceIcon::Init(int64_t amount, const LinkToResource& link) {
    // The empty second text blanks the optional label, so no amount stays there from an earlier
    // fill.
    Show(ToText(amount), {}, link);
}

void CostResourceIcon::Init(int64_t required, int64_t available, const LinkToResource& link) {
    // The slash goes with the required part: 5 required and 3 available give "/5" and "3".
    Show(Format("/{0}", required), ToText(available), link);
}

std::string CostResourceIcon::GetTooltipText() const {
    return Localized(Resource::GetKeyTooltip(linkToResource));
}

void CostResourceIcon::Show(const std::string& required, const std::string& available, const LinkToResource& link) {
    linkToResource = link;
    resourceRequiredTitle->SetText(required);
    if (resourceAvailableTitle) resourceAvailableTitle->SetText(available);
    const auto resource = Services::BundlesManager().GetByLink<Resource>(link);
    // A link that finds no resource takes the sprite away instead of keeping the previous one.
    resourceIcon->SetSprite(resource ? resource->resourceIcon : nullptr);
}

}  // namespace Vorlen::UI
