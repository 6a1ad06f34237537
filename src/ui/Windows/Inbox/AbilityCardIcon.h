#pragma once

#include "core/Interfaces/ITooltipTextProvider.h"
#include "data/SharedData/Config/Links/Links.h"
#include "engine/canvas/Graphics/Image.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// The picture of an ability card, which tells its name when tapped.
class AbilityCardIcon final : public ElementBase, public ITooltipTextProvider {
public:
    void Describe(Fields& fields) override;
    /// Hides itself for a card that the content lacks.
    void Init(const LinkToCard& link);

    std::string GetTooltipText() const override;

private:
    Handle<Image> icon;

    LinkToCard card;
};

}  // namespace Vorlen::UI
