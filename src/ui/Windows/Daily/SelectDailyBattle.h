#pragma once

#include "data/SharedData/PlayerProgress.h"
#include "engine/canvas/Text/Text.h"
#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Controls/HeaderLeft.h"
#include "ui/Windows/Elements/ElementSet.h"

namespace Vorlen::UI {

struct SelectDailyBattleInitData {
    std::vector<LinkToQuest> activeQuests;  ///< Those that can be fought today.
    std::vector<LinkToQuest> allQuests;
};

/// The list of daily battles.
class SelectDailyBattle final : public BaseWindowWith<SelectDailyBattleInitData> {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

    /// Until the daily battles change; empty once that is due.
    static std::string GetTimeLeftString(uint64_t now);

private:
    void OnLoad() override;
    void OnShowing() override;

    void SetUp();
    void OnServerTimeChanged(uint64_t now) { timerText->SetText(GetTimeLeftString(now)); }
    void OnQuestUpdated(const std::vector<QuestData>& quests);

    Handle<ElementSet> battleButtonSet;
    Handle<HeaderLeft> headerLeft;
    Handle<Text> timerText;
};

}  // namespace Vorlen::UI
