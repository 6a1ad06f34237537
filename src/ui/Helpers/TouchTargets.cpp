#include "engine/canvas/Events/PointerEvents.h"
#include "engine/canvas/Graphics/Graphic.h"

namespace Vorlen::UI {

/// Swallows drags, so that they reach neither a scroll view nor the camera.
class DragBlocker final : public Component, public IPointerDragHandler {
    void OnDrag(const PointerEventData&) override {}
};

/// Catches touches without being seen.
class NoGraphicsImage final : public Graphic {
public:
    NoGraphicsImage() : Graphic(true) {}

private:
    void Draw(const Painter&, const Rect&) const override {}
};

VORLEN_COMPONENT(DragBlocker);
VORLEN_COMPONENT(NoGraphicsImage);

}  // namespace Vorlen::UI
