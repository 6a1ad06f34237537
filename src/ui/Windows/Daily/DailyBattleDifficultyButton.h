#pragma once

#include "data/SharedData/Config/Challenge.h"
#include "data/SharedData/PlayerProgress.h"
#include "engine/canvas/Events/PointerEvents.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// One difficulty of a daily battle. Its icons say how strong the enemy's army is, and their colour the fort.
class DailyBattleDifficultyButton final : public ElementBase, public IClickHandler {
public:
    Event<int> OnClick;  ///< With the task's index.

    void Describe(Fields& fields) override;
    void Init(const QuestData& questData, int newTaskIndex, bool completed, bool isSelected);
    void SetSelected(bool isSelected);
    void RemoveAllListeners() { OnClick.Clear(); }

    bool Selected() const { return selectedFrame->ActiveSelf(); }
    int TaskIndex() const { return taskIndex; }

private:
    void OnPointerClick(const PointerEventData&) override { OnClick.Raise(taskIndex); }
    void ShowStrength(const Challenge& challenge);

    Handle<SceneObject> selectedFrame;
    Handle<SceneObject> completedFrame;  ///< Shown while this difficulty can still bring its reward.
    Color selectedDifficultyTextColor;
    Color normalDifficultyTextColor;
    std::vector<Handle<Image>> difficultyIcons;
    Handle<Text> difficultyNumberText;
    Handle<Image> backgroundImage;
    std::vector<std::shared_ptr<const Sprite>> backgroundsSequence;

    int taskIndex = 0;
};

}  // namespace Vorlen::UI
