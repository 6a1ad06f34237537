#pragma once

#include "core/Interfaces/IL10nManager.h"
#include "core/Services.h"

namespace Vorlen::UI {

/// The text of a key, with its placeholders filled in. Pass text from outside through `Markup::Literal` first.
std::string Localized(std::string_view key, const auto&... parameters) {
    return Services::L10nManager().GetText(key, parameters...);
}

}  // namespace Vorlen::UI
