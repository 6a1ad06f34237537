/*
 * Declares an element that shows progress as two separate labels, so that each can have its own
 * look in the layout.
 */
#pragma once

#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// "3/10", in two labels.
class ProgressText final : public ElementBase {
public:
    void Describe(Fields& fields) override;

    void SetUp(int64_t current, int64_t required);
    void Clear() override;

private:
    Handle<Text> currentAmountText;
    Handle<Text> requiredAmountText;
};

}  // namespace Vorlen::UI
