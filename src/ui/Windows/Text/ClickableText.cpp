/*
 * Raises the link event for a tap that hits a link and ignores others.
 */
#include "ui/Windows/Text/ClickableText.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(ClickableText);

void ClickableText::OnPointerClick(const PointerEventData& pointer) {
    if (const auto link = LinkAt(pointer.position)) OnLinkClick.Raise(*link, pointer.position);
}

}  // namespace Vorlen::UI
