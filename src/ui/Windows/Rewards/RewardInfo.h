/*
 * Declares a reward entry and the element that displays it.
 */
#pragma once

#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Elements/ElementBase.h"
#include "ui/Windows/Rewards/RewardLook.h"

namespace Vorlen::UI {

// Pairs a quantity with a look that has already been resolved, so the element needs neither the
// link nor its kind.
struct RewardInstance {
    RewardLook look;
    int32_t quantity = 0;
};

/// One entry of a `RewardContent`.
class RewardInfo final : public ElementBase {
public:
    void Describe(Fields& fields) override;

    void SetUp(const RewardInstance& instance);

private:
    Handle<Image> iconImage;
    Handle<Text> amountLabel;
    Handle<Text> titleLabel;
};

}  // namespace Vorlen::UI
