/*
 * Shows a tinted or a transparent image and raises OnCoverClick when its button is clicked.
 */
#include "ui/UIManagement/WindowCover.h"

#include "engine/canvas/Widgets/Button.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(WindowCover);

void WindowCover::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("coverImageTinted", coverImageTinted);
    fields.Required("coverImageTransparent", coverImageTransparent);
}

void WindowCover::OnCreate() {
    for (Graphic* graphic : {coverImageTinted.Get(), coverImageTransparent.Get()}) {
        if (auto* button = graphic->GetComponent<Button>()) button->OnClick.Add(this, [this] { OnCoverClick.Raise(); });
        graphic->SetRaycastTarget(true);
    }
}

// Exactly one image is enabled while the cover is on, the transparent one by default. Turning it
// off leaves both as they were for the next call to set.
void WindowCover::SetMode(bool enable, bool showTint) {
    GetObject().SetActive(enable);
    if (!enable) return;
    coverImageTinted->SetEnabled(showTint);
    coverImageTransparent->SetEnabled(!showTint);
}

}  // namespace Vorlen::UI
