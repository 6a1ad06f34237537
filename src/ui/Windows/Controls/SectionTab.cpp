/*
 * Ties a tab's fields to its template, where the name and the section are required and the rest
 * have defaults.
 */
#include "ui/Windows/Controls/SectionTab.h"

#include "engine/render/Sprite.h"

namespace Vorlen::UI {

void SectionTab::Describe(Fields& fields) {
    fields.Required("nameKey", nameKey);
    fields.Add("icon", icon);
    fields.Add("comingSoon", comingSoon);
    fields.Required("sectionRoot", sectionRoot);
    fields.Add("notificationType", notificationType);
}

}  // namespace Vorlen::UI
