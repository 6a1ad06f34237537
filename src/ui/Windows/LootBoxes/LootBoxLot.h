#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// A loot box's picture and name, which a button swaps for its description.
class LootBoxLot : public ElementBase {
public:
    void Describe(Fields& fields) override;

    void SetUp(const LinkToLootBox& link);
    void SetInfoVisible(bool visible);

protected:
    void OnCreate() override;

    Handle<Text> title;
    Handle<Image> lootBoxIcon;
    Handle<Text> infoText;

private:
    Handle<Button> infoShowButton;
    Handle<Button> infoHideButton;
};

}  // namespace Vorlen::UI
