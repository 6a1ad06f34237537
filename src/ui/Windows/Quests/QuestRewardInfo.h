#pragma once

#include "data/SharedData/PlayerProgress.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// A quest's loot box as a button: pale until it can be claimed, and open afterwards.
class QuestRewardInfo final : public ElementBase {
public:
    Event<QuestData> OnClaimRewardClick;

    void Describe(Fields& fields) override;
    void SetUp(const QuestData& quest);

private:
    void OnCreate() override;

    Color inactiveColor{1, 1, 1, 0.5f};
    Color activeColor;
    Handle<Image> lootboxImage;
    Handle<Button> claimButton;

    QuestData questData;
};

}  // namespace Vorlen::UI
