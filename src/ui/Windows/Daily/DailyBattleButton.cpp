/*
 * Fills a card from a quest link: the config gives the texts, icon, days and enemy fort, and the
 * profile gives the progress. `Init` stores the quest data that a press later sends out through
 * `OnFightButton`. Whether the battle can be fought is decided by the caller, and shows in the
 * button, the lock and the dimming together.
 */
#include "ui/Windows/Daily/DailyBattleButton.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileQuests.h"
#include "data/SharedData/Config/Challenge.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(DailyBattleButton);

std::string DailyBattleButton::GetDateString(const std::vector<int32_t>& daysOfWeek) {
    constexpr size_t WholeWeek = 7;
    // Judged by the count alone: no days or at least seven entries mean every day.
    if (daysOfWeek.empty() || daysOfWeek.size() >= WholeWeek) return Localized("#everyday");
    std::string days;
    // The separator goes before any day but the first: {1, 3} looks up "#day_1" and "#day_3" and
    // puts one comma between them.
    for (const int32_t day : daysOfWeek) days += (days.empty() ? "" : ", ") + Localized(Format("#day_{0}", day));
    return days;
}

void DailyBattleButton::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("fightButton", fightButton);
    fields.Required("titleLabel", titleLabel);
    fields.Required("descText", descText);
    fields.Required("dateText", dateText);
    fields.Required("completedPanel", completedPanel);
    fields.Required("iconImage", iconImage);
    fields.Required("fortStatisticsPanel", fortStatisticsPanel);
    fields.Add("imagesToDim", imagesToDim);
    fields.Add("dimStrength", dimStrength);
    fields.Required("lockIcon", lockIcon);
    fields.Add("colorValues", colorValues);
}

void DailyBattleButton::OnCreate() {
    // Reads `questData` at the time of the press, so it follows a later `Init`.
    fightButton->OnClick.Add(this, [this] { OnFightButton.Raise(questData); });
}

void DailyBattleButton::Init(const LinkToQuest& link, bool available) {
    const auto quest = Services::BundlesManager().GetByLink<Quest>(link);
    // Without a quest or a task there is nothing to fight, so the card is hidden. The check also
    // makes `front()` below valid.
    if (!quest || quest->tasks.empty()) return GetObject().SetActive(false);

    const IProfileQuests& quests = Services::ProfileManager().Quests();
    questData = quests.GetQuestData(link);
    const Quest::State state = quests.GetQuestState(questData);
    // The first task stands for the whole quest here; if it has no challenge, the fort panel is
    // left as it was.
    if (const auto challenge = Services::BundlesManager().GetByLink<Challenge>(quest->tasks.front().challenge)) {
        fortStatisticsPanel->SetUp(challenge->enemyFortSaveName);
    }
    const Quest::Description description = quest->GetKeyDesc(link);
    titleLabel->Localize(Quest::GetKeyName(link));
    descText->Localize(description.key, description.args[0], description.args[1]);
    dateText->SetText(GetDateString(quest->daysOfWeek));
    iconImage->SetSprite(quest->GetIcon(state, nullptr));
    completedPanel->SetActive(state == Quest::State::Finished);
    fightButton->SetInteractable(available);
    lockIcon->SetActive(!available);
    SetDimmed(!available);
}

void DailyBattleButton::SetDimmed(bool dimmed) {
    const float strength = dimmed ? dimStrength : 1;
    for (size_t index = 0; index < imagesToDim.size(); ++index) {
        // An own colour is recorded once, before the image is first changed. Dimming starts from
        // that record, so at strength 0.5 a red of 0.8 becomes 0.4 however often it is repeated,
        // and strength 1 restores it.
        if (index == colorValues.size()) colorValues.push_back(imagesToDim[index]->GetColor());
        const Color own = colorValues[index];
        // Alpha is left alone, so dimming darkens an image without making it more transparent.
        imagesToDim[index]->SetColor({own.r * strength, own.g * strength, own.b * strength, own.a});
    }
}

}  // namespace Vorlen::UI
