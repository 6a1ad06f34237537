/*
 * An element that can be filled again at will, since a fill replaces the labels, the sprite and
 * the link together.
 */
#pragma once

#include "core/Interfaces/ITooltipTextProvider.h"
#include "data/SharedData/Config/Links/Links.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// A price with its currency's icon, and optionally what the player has of it.
class CostResourceIcon final : public ElementBase, public ITooltipTextProvider {
public:
    void Describe(Fields& fields) override;

    void Init(int64_t amount, const LinkToResource& link);
    void Init(int64_t required, int64_t available, const LinkToResource& link);

    std::string GetTooltipText() const override;

private:
    void Show(const std::string& required, const std::string& available, const LinkToResource& link);

    Handle<Image> resourceIcon;
    Handle<Text> resourceRequiredTitle;
    // May be missing from the template, unlike the two above, so it is tested before use.
    Handle<Text> resourceAvailableTitle;

    // The link of the latest fill, from which `GetTooltipText` builds its key.
    LinkToResource linkToResource;
};

}  // namespace Vorlen::UI
