/*
 * Feeds battle logs to a scrolling set of rows and passes the rows' events on as its own. SetUp
 * hands over the logs, and OnUpdate lets the set update its rows each frame.
 */
#include "ui/Windows/Inbox/BattleLogList.h"

#include "ui/Windows/Inbox/BattleLogInfo.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(BattleLogList);

void BattleLogList::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("scrollRect", scrollRect);
    fields.Required("rows", rows);
    fields.Required("emptyListMessage", emptyListMessage);
    fields.Add("spacing", spacing);
}

void BattleLogList::SetUp(const std::vector<std::shared_ptr<const AttackLog>>& logs) {
    if (!elements) elements.emplace(*rows, *scrollRect, spacing);
    emptyListMessage->SetActive(logs.empty());
    scrollRect->Content().GetObject().SetActive(!logs.empty());
    // Jumps to the top only when the number of logs changed; showing 10 logs after 10 keeps the
    // position.
    if (std::exchange(previousItemsCount, logs.size()) != logs.size()) scrollRect->SetVerticalNormalizedPosition(1);
    elements->Init<BattleLogInfo>(std::vector(logs.rbegin(), logs.rend()),
                                  [this](const auto& log, BattleLogInfo& row) { SetContent(*log, row); });
}

void BattleLogList::OnUpdate() {
    if (elements) elements->UpdateElements();
}

void BattleLogList::SetContent(const AttackLog& log, BattleLogInfo& row) {
    // A row can return here with another log. Without the removal, one click would be passed on
    // twice.
    row.OnRevengeClick.RemoveAll(this);
    row.OnReplayClick.RemoveAll(this);
    row.OnRevengeClick.Add(this, [this](const AttackLog& shown) { OnRevengeClick.Raise(shown); });
    row.OnReplayClick.Add(this, [this, &row](const AttackLog& shown) {
        // Disabled before the event is raised, so a second click can't request the same replay
        // again.
        row.DisableReplayButton();
        OnReplayClick.Raise(shown);
    });
    row.SetUp(log);
}

}  // namespace Vorlen::UI
