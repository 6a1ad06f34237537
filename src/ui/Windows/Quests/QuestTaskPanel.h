#pragma once

#include "data/SharedData/Config/Quest.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Elements/ElementBase.h"
#include "ui/Windows/Rewards/ResourceReward.h"
#include "ui/Windows/Text/CustomProgressBar.h"

namespace Vorlen::UI {

/// A task's count and its target as the player sees them, which for a unit's level begin higher.
struct ShownTaskProgress {
    uint32_t current = 0;
    uint32_t target = 0;

    static ShownTaskProgress Of(const Quest::TaskStatus& status);
    float Ratio() const { return target == 0 ? 0 : static_cast<float>(current) / static_cast<float>(target); }
};

/// The row of one mission or quest.
class QuestTaskPanel final : public ElementBase {
public:
    Event<> OnClaimClick;
    Event<> OnGoClick;

    void Describe(Fields& fields) override;
    void SetUp(const Quest::TaskStatus& status);
    void RemoveListeners();

private:
    void OnCreate() override;
    /// Shows the quest's reward, which is the first resource of its loot box. False when there is none.
    bool TrySetReward(const LinkToQuest& link);

    Handle<SceneObject> completedPanel;
    Handle<SceneObject> activePanel;
    Handle<SceneObject> finishedPanel;
    Handle<Image> iconImage;
    Handle<ResourceReward> rewardIcon;
    Handle<CustomProgressBar> progressBar;
    Handle<Text> descriptionText;
    Handle<Button> claimButton;
    Handle<Button> goButton;
};

}  // namespace Vorlen::UI
