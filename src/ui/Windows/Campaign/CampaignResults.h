#pragma once

#include "data/SharedData/Campaign/CampaignStateData.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Elements/ElementSet.h"

namespace Vorlen::UI {

/// The end of a campaign. The first press of its button claims the reward, which begins the next; the second closes it.
class CampaignResults final : public BaseWindowWith<CampaignResultType> {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

private:
    void OnLoad() override;
    void OnShowing() override;
    void HandleEscapeButton() override {}

    void OnButton();
    void ShowRewards(const std::vector<Drop>& drops);

    Handle<SceneObject> victoryPanel;
    Handle<SceneObject> defeatPanel;
    Handle<Button> buttonContinue;
    Handle<Text> buttonContinueText;
    Handle<ElementSet> rewardElementSet;
    Handle<SceneObject> closedLootbox;
};

}  // namespace Vorlen::UI
