#pragma once

#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// Counts down to the next day's battles.
class DailyBattlesTimer final : public ElementBase {
public:
    /// Empty once the time has come. `now` is the server's.
    static std::string GetTimeLeftString(uint64_t now);

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { ticking.Cancel(); }

    void ShowTimeLeft(uint64_t now) { timerText->SetText(GetTimeLeftString(now)); }

    Handle<Text> timerText;

    Subscription ticking;
};

}  // namespace Vorlen::UI
