#pragma once

#include "data/SharedData/Config/RewardConfig.h"
#include "ui/Windows/Elements/ElementBase.h"
#include "ui/Windows/Elements/ElementSet.h"

namespace Vorlen::UI {

/// Lists a fixed reward: its ability cards, its resources and its units, but not its loot box.
class RewardContent final : public ElementBase {
public:
    void Describe(Fields& fields) override;

    void SetUp(const RewardConfig& rewardConfig);
    void Clear() override { dropInfoSet->Clear(); }

private:
    void OnDestroy() override {}  // The entries go with it.

    Handle<ElementSet> dropInfoSet;
};

}  // namespace Vorlen::UI
