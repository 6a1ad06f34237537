#pragma once

#include "engine/base/Color.h"
#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// A change of rating, with its sign and in the colour of a gain or a loss.
class DeltaText final : public ElementBase {
public:
    void Describe(Fields& fields) override;

    void SetUp(int32_t delta);

private:
    void OnCreate() override;

    Handle<Text> changesText;
    Handle<Text> noChangesText;
    Color negativeColor{1, 0, 0, 1};
    Color positiveColor{0, 1, 0, 1};
};

}  // namespace Vorlen::UI
