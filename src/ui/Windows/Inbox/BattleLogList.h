/*
 * Offers a list of battles whose two events repeat those of its rows, so a listener subscribes
 * once for all logs.
 */
#pragma once

#include "data/SharedData/DTO/InboxItem.h"
#include "ui/Windows/Elements/InfiniteElementSet.h"

namespace Vorlen::UI {

class BattleLogInfo;

/// Any number of battles, the newest first.
class BattleLogList final : public ElementBase {
public:
    Event<AttackLog> OnRevengeClick;
    Event<AttackLog> OnReplayClick;

    void Describe(Fields& fields) override;
    /// Takes them oldest first.
    void SetUp(const std::vector<std::shared_ptr<const AttackLog>>& logs);

private:
    void OnUpdate() override;
    void SetContent(const AttackLog& log, BattleLogInfo& row);

    Handle<ScrollRect> scrollRect;
    Handle<ElementSet> rows;
    Handle<SceneObject> emptyListMessage;
    float spacing = 0;

    // Empty until the first SetUp, because it needs the fields that Describe binds.
    std::optional<InfiniteElementSet> elements;
    size_t previousItemsCount = 0;
};

}  // namespace Vorlen::UI
