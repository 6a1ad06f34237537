/*
 * Declares an element for a picture and an amount, which may come as a number or as finished text.
 */
#pragma once

#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// An amount beside a picture.
class ResourceReward final : public ElementBase {
public:
    void Describe(Fields& fields) override;

    // Formats the number and leaves the rest to the text overload, so both forms fill the element
    // the same way.
    void Init(std::shared_ptr<const Sprite> sprite, int64_t amount) { Init(std::move(sprite), ToText(amount)); }
    void Init(std::shared_ptr<const Sprite> sprite, std::string amount);

private:
    Handle<Image> resourceIcon;
    Handle<Text> resourceAmount;
};

}  // namespace Vorlen::UI
