/*
 * Declares a counter that is filled by one Init call and answers tooltip requests from what that
 * call stored.
 */
#pragma once

#include "core/Interfaces/ITooltipTextProvider.h"
#include "data/SharedData/Config/GameSettingsUI.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// How many buildings of one type an enemy's fort has.
class BuildingCounter final : public ElementBase, public ITooltipTextProvider {
public:
    void Describe(Fields& fields) override;
    void Init(const GameSettingsUI::UnitTypeIcon& type, int buildings);

    std::string GetTooltipText() const override;

private:
    Handle<Image> icon;
    Handle<Text> count;

    // Set by Init and read only for the tooltip key; value-initialized until then.
    UnitType unitType{};
};

}  // namespace Vorlen::UI
