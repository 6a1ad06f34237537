/*
 * Opens a tapped link outside the game if it starts with a web scheme.
 */
#include "ui/Windows/Text/TextHyperlink.h"

#include "core/Helpers/OutsideLink.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Text/Text.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(TextHyperlink);

void TextHyperlink::OnPointerClick(const PointerEventData& pointer) {
    const auto* linkLabel = GetComponent<Text>();
    const auto link = linkLabel ? linkLabel->LinkAt(pointer.position) : std::nullopt;
    if (!link) return;
    // Lower case serves the scheme check only. The link is opened as written, since paths can be
    // case-sensitive.
    const std::string address = ToLower(*link);
    if (address.starts_with("http://") || address.starts_with("https://")) OutsideLink::Open(*link, *link);
}

}  // namespace Vorlen::UI
