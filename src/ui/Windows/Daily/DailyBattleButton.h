#pragma once

#include "data/SharedData/PlayerProgress.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Fort/FortStatisticsPanel.h"

namespace Vorlen::UI {

/// The card of one daily battle, dimmed on the days when it can't be fought.
class DailyBattleButton final : public ElementBase {
public:
    Event<QuestData> OnFightButton;

    /// Sunday is day 0.
    static std::string GetDateString(const std::vector<int32_t>& daysOfWeek);

    void Describe(Fields& fields) override;
    void Init(const LinkToQuest& link, bool available);
    void RemoveAllListeners() { OnFightButton.Clear(); }
    const QuestData& DailyBattleQuestData() const { return questData; }

private:
    void OnCreate() override;
    void SetDimmed(bool dimmed);

    Handle<Button> fightButton;
    Handle<TextL10nWrapper> titleLabel;
    Handle<TextL10nWrapper> descText;
    Handle<Text> dateText;
    Handle<SceneObject> completedPanel;
    Handle<Image> iconImage;
    Handle<FortStatisticsPanel> fortStatisticsPanel;
    std::vector<Handle<Image>> imagesToDim;
    float dimStrength = 0.5f;
    Handle<SceneObject> lockIcon;
    /// The images' own colours. A field, so that a copy of a dimmed card knows them too.
    std::vector<Color> colorValues;

    QuestData questData;
};

}  // namespace Vorlen::UI
