/*
 * Shows a quest's loot box by the quest's state and reports a tap on it together with the quest.
 * It claims nothing itself: the event is raised in every state, and its listeners decide what
 * follows.
 */
#include "ui/Windows/Quests/QuestRewardInfo.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileQuests.h"
#include "core/Services.h"
#include "data/SharedData/Config/LootBox.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(QuestRewardInfo);

void QuestRewardInfo::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Add("inactiveColor", inactiveColor);
    fields.Add("activeColor", activeColor);
    fields.Required("lootboxImage", lootboxImage);
    fields.Required("claimButton", claimButton);
}

void QuestRewardInfo::OnCreate() {
    // Connected once, but `questData` is read at the tap, so the event carries the quest of the
    // latest `SetUp`.
    claimButton->OnClick.Add(this, [this] { OnClaimRewardClick.Raise(questData); });
}

void QuestRewardInfo::SetUp(const QuestData& quest) {
    questData = quest;
    const auto config = Services::BundlesManager().GetByLink<Quest>(quest.linkToQuest);
    const auto lootBox = config ? Services::BundlesManager().GetByLink<LootBox>(config->reward) : nullptr;
    if (!lootBox) return;
    const Quest::State state = Services::ProfileManager().Quests().GetQuestState(quest);
    // Picture and colour follow different states: a completed quest has the closed box in the
    // active colour, a finished one the opened box in the inactive colour, and any other the
    // closed box in the inactive colour.
    lootboxImage->SetSprite(state == Quest::State::Finished ? lootBox->lootBoxOpenedImage
                                                            : lootBox->lootBoxClosedImage);
    lootboxImage->SetColor(state == Quest::State::Completed ? activeColor : inactiveColor);
}

}  // namespace Vorlen::UI
