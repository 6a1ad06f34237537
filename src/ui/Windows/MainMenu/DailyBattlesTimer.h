#pragma once

#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// Counts down to the next day's battles.
class DailyBattlesTimer final : public ElementBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { ticking.Cancel(); }

    void ShowTimeLeft(uint64_t now);

    Handle<Text> timerText;

    Subscription ticking;
};

}  // namespace Vorlen::UI
