#pragma once

#include "data/SharedData/Config/DropConfig.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// What a roll can give, by its first entry.
class DropRangeInfo final : public ElementBase {
public:
    static std::string GetAmountString(int32_t min, int32_t max);

    void Describe(Fields& fields) override;

    void SetUp(const DropConfig& dropConfig, bool showAmounts);

private:
    Handle<Image> iconImage;
    Handle<Text> amountLabel;
    Handle<Text> titleLabel;
};

}  // namespace Vorlen::UI
