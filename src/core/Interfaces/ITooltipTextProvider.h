#pragma once

#include <string>

namespace Vorlen::inline Core {

/// An element that words its own tooltip.
class ITooltipTextProvider {
public:
    virtual ~ITooltipTextProvider() = default;

    virtual std::string GetTooltipTitleText() = 0;
    virtual std::string GetTooltipText() = 0;
};

}  // namespace Vorlen::inline Core
