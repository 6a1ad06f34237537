#pragma once

#include <optional>
#include <string>

namespace Vorlen::inline Core {

/// An element that knows what its tooltip says.
class ITooltipTextProvider {
public:
    virtual ~ITooltipTextProvider() = default;

    virtual std::optional<std::string> GetTooltipTitleText() const { return {}; }
    virtual std::string GetTooltipText() const = 0;
};

}  // namespace Vorlen::inline Core
