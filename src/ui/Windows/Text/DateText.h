#pragma once

#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// Shows the day of a timestamp.
class DateText final : public ElementBase {
public:
    static std::string ToDate(uint64_t timestamp);

    void Describe(Fields& fields) override;

    void SetUp(uint64_t timestamp);

private:
    Handle<Text> text;  ///< Its own, unless content names another.
};

}  // namespace Vorlen::UI
