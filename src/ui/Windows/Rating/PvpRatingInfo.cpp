/*
 * Shows a rating's total on a background that the UI settings choose for it, and keeps a copy of
 * the rating so that a later click can pass it to the shared `PvpRatingTooltip`.
 */
#include "ui/Windows/Rating/PvpRatingInfo.h"

#include "core/Interfaces/IConfigManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/GameSettings.h"
#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Rating/PvpRatingTooltip.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(PvpRatingInfo);

void PvpRatingInfo::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("totalRating", totalRating);
    fields.Add("tooltipOrigin", tooltipOrigin);
    fields.Add("tooltipTarget", tooltipTarget);
    fields.Required("backgroundImage", backgroundImage);
}

void PvpRatingInfo::SetUp(const PvpRating& newRating) {
    rating = newRating;
    totalRating->SetText(std::to_string(rating->total));
    backgroundImage->SetSprite(Services::ConfigManager().GameSettings()->ui->GetPvpRatingIcon(*rating));
}

void PvpRatingInfo::OnPointerClick(const PointerEventData&) {
    // There is no rating before the first `SetUp`, so a click until then does nothing.
    if (!rating) return;
    const auto* window = GetComponentInParent<BaseWindow>();
    // The tooltip hangs under the enclosing window, or under this element's parent when there is
    // none. Without an origin it starts from this element, and without a target it stays at its
    // origin.
    PvpRatingTooltip::Show(*rating, window ? window->GetObject() : *GetObject().Parent(),
                           tooltipOrigin ? *tooltipOrigin : GetObject(), tooltipTarget.Get());
}

}  // namespace Vorlen::UI
