/*
 * Declares an element that is given a rating through `SetUp` and opens the rating's details on a
 * click.
 */
#pragma once

#include "data/SharedData/DTO/PvpRating.h"
#include "engine/canvas/Events/PointerEvents.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// A total rating; a tap shows what it is made of.
class PvpRatingInfo final : public ElementBase, public IClickHandler {
public:
    void Describe(Fields& fields) override;

    void SetUp(const PvpRating& newRating);

    void OnPointerClick(const PointerEventData&) override;

private:
    Handle<Text> totalRating;
    // Optional; this element takes its place when it isn't set.
    Handle<SceneObject> tooltipOrigin;
    // Optional; decides where the tooltip moves to from its origin.
    Handle<SceneObject> tooltipTarget;
    Handle<Image> backgroundImage;

    // Empty until `SetUp`, which is how a click knows whether there is anything to show.
    std::optional<PvpRating> rating;
};

}  // namespace Vorlen::UI
