#pragma once

#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// Says how long ago something happened: in two units at most, and as a date from one day on.
class TimePassedText final : public ElementBase {
public:
    /// Empty for 0 and for a time that is still to come. Timestamps are in server time.
    static std::string GetTimePassed(uint64_t timestamp);
    /// With `amendSeconds`, a span under a minute shows no seconds.
    static std::string ToTimePassedText(uint64_t secondsLeft, uint64_t timestamp, bool amendSeconds);

    void Describe(Fields& fields) override;

    void SetUp(uint64_t timestamp);

private:
    Handle<Text> text;  ///< Its own, unless content names another.
};

}  // namespace Vorlen::UI
