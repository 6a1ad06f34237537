/*
 * Keeps the enabled canvases sorted back to front, fits each to the screen, lays it out, and
 * paints or hit-tests its object tree. Painting goes from parents to children with a Painter
 * passed by value; hit-testing takes the reverse order, so the front object comes first. Stack,
 * held by the world, ties this to the frame: canvases are fitted at its start, and laid out when
 * drawn or, failing that, in OnDraw.
 */
#include "engine/canvas/Canvas.h"

#include <ranges>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Events/PointerEvents.h"
#include "engine/canvas/Graphics/Graphic.h"
#include "engine/canvas/Layout/Layout.h"
#include "engine/canvas/RectMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(Canvas);

namespace {

template <class T>
T* IfEnabled(Component* component) {
    return component->IsEnabled() ? dynamic_cast<T*>(component) : nullptr;
}

void PaintTree(const SceneObject& object, Painter painter) {
    // Effects go first, in a pass of their own, so that they reach graphics listed before them on
    // the same object. The painter is a copy, so they don't reach parents or siblings.
    for (Component* component : object.Components()) {
        if (const auto* effect = IfEnabled<IPaintEffect>(component)) effect->Apply(painter);
    }
    if (painter.tint.a <= 0) return;

    for (Component* component : object.Components()) {
        if (const auto* graphic = IfEnabled<Graphic>(component)) {
            graphic->Paint(painter);
        } else if (auto* particles = IfEnabled<ParticleSystem>(component)) {
            particles->HideFromCameras();
            particles->Draw(*painter.list, painter.toScreen, painter.style.clip, painter.tint.a);
        }
    }
    // Kept because the loop overwrites painter.toScreen, and each child must start from this
    // object's matrix.
    const Matrix4 toScreen = painter.toScreen;
    for (const SceneObject* child : object.Children()) {
        if (!child->ActiveSelf()) continue;
        painter.toScreen = toScreen * child->LocalToParent();
        PaintTree(*child, painter);
    }
}

/// A graphic is touched when it is a raycast target or has a handler beside it; a handler alone, in its rectangle.
std::optional<CanvasHit> HitOn(SceneObject& object, Vector2 point, bool inRect) {
    CanvasHit hit{&object};
    bool handles = false;
    for (Component* component : object.Components()) {
        if (!IfEnabled<IPointerHandler>(component)) continue;
        handles = true;
        hit.handlesClick |= IfEnabled<IClickHandler>(component) != nullptr;
        hit.handlesDrag |= IfEnabled<IPointerDragHandler>(component) != nullptr;
    }
    const auto* graphic = object.GetComponent<Graphic>();
    // A disabled graphic beside a handler gives no hit: the rectangle counts only where there is
    // no graphic at all.
    const bool touched =
        graphic ? graphic->IsEnabled() && (handles || graphic->IsRaycastTarget()) && graphic->Contains(point)
                : handles && inRect;
    return touched ? std::optional(hit) : std::nullopt;
}

void RaycastTree(SceneObject& object, Vector2 screenPoint, std::vector<CanvasHit>& hits) {
    // A zero scale has no inverse, so a screen point couldn't be turned into a local one.
    if (!object.ActiveSelf() || object.LocalScale().x == 0 || object.LocalScale().y == 0) return;
    const RectTransform& rect = RectTransform::Of(object);
    const Vector2 point = rect.ScreenToLocal(screenPoint);
    const bool inRect = rect.LocalRect().Contains(point);
    for (Component* component : object.Components()) {
        const auto* group = IfEnabled<CanvasGroup>(component);
        // Returning here drops the children too: a group that lets touches through does so for its
        // whole tree, and a mask shuts out touches beyond its rectangle.
        if ((group && !group->BlocksRaycasts()) || (!inRect && IfEnabled<RectMask>(component))) return;
    }
    // Children cover their parent, and later siblings earlier ones, so the last child is asked
    // first and the object itself last.
    for (SceneObject* child : std::views::reverse(object.Children())) RaycastTree(*child, screenPoint, hits);
    if (const auto hit = HitOn(object, point, inRect)) hits.push_back(*hit);
}

}  // namespace

/// The world's enabled canvases, back to front.
class Canvas::Stack final : public Object {
public:
    static Stack& Current() { return World::Current().System<Stack>(); }

    Stack() {
        Graphics::Current().OnOverlay.Add(this, [this](const Camera* camera, DrawList* list) {
            for (Canvas* canvas : canvases) {
                if (canvas->camera == camera) canvas->Draw(*list);
            }
        });
        World::Current().OnFrameStart.Add(this, [this] { std::ranges::for_each(canvases, &Canvas::CoverScreen); });
        // The game behaves the same whether or not anyone looks.
        World::Current().OnDraw.Add(this, [this] {
            for (Canvas* canvas : canvases) {
                // Draw has already laid out a canvas drawn in this frame, so only the others need
                // it here.
                if (canvas->drawnFrame != Time::Frame()) canvas->LayOut();
            }
        });
    }

    std::vector<Canvas*> canvases;
};

std::vector<CanvasHit> Canvas::RaycastAll(Vector2 screenPoint) {
    std::vector<CanvasHit> hits;
    for (const Canvas* canvas : std::views::reverse(Stack::Current().canvases)) canvas->Raycast(screenPoint, hits);
    return hits;
}

void Canvas::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("referenceResolution", referenceResolution);
    fields.Add("sortingOrder", sortingOrder);
    fields.Add("camera", camera);
}

float Canvas::ScaleFactor() const {
    // The smaller ratio makes the reference fit: a screen of 2560 by 1080 against 1920 by 1080
    // gives 1.33 and 1, so the factor is 1 and the canvas becomes 2560 units wide. The floor of
    // one pixel keeps the factor above zero, as CoverScreen divides by it.
    const Vector2 scale = glm::max(Screen::Size(), Vector2(1)) / referenceResolution;
    return std::min(scale.x, scale.y);
}

void Canvas::SetCamera(Camera* newCamera) {
    camera = newCamera;
}

void Canvas::Raycast(Vector2 screenPoint, std::vector<CanvasHit>& hits) const {
    RaycastTree(GetObject(), screenPoint, hits);
}

void Canvas::OnEnable() {
    std::vector<Canvas*>& canvases = Stack::Current().canvases;
    // Goes after canvases of equal order, so the one enabled last lies in front. The search needs
    // the list to be sorted already.
    canvases.insert(std::ranges::upper_bound(canvases, sortingOrder, {}, &Canvas::sortingOrder), this);
    CoverScreen();
}

void Canvas::OnDisable() {
    std::erase(Stack::Current().canvases, this);
}

// Undoes the parent's scale and rotation so that one world unit is one pixel; Draw relies on this
// when it passes LocalToWorld as the matrix to the screen. Under a parent scaled by 2, a factor of
// 1 becomes a local scale of 0.5.
void Canvas::CoverScreen() {
    SceneObject& object = GetObject();
    RectTransform::Of(object).SetSize(Screen::Size() / ScaleFactor());
    object.SetLocalScale(ScaleFactor() / (object.Parent() ? object.Parent()->WorldScale() : Vector3(1)));
    object.SetWorldRotation({});
    object.SetPosition(Vector3(Screen::Size() / 2.0f, 0));
}

void Canvas::LayOut() {
    CoverScreen();
    Layout::Rebuild(RectTransform::Of(*this));
}

void Canvas::Draw(DrawList& list) {
    LayOut();
    drawnFrame = Time::Frame();
    PaintTree(GetObject(), {&list, ScaleFactor(), GetObject().LocalToWorld()});
}

}  // namespace Vorlen::inline Engine
