/*
 * Lays out a tree of rectangles from the top down. `Rebuild` climbs to the outermost group that
 * decides on the given rectangle, and `RebuildTree` then settles each object's size before its
 * group arranges the children and the walk goes on into them. Sizes that follow content are
 * measured by `Preferred`, which asks the enabled components.
 */
#include "engine/canvas/Layout/Layout.h"

#include "engine/canvas/Layout/AspectRatioFitter.h"

namespace Vorlen::inline Engine {

namespace {

// A fixed length wins without asking the content; otherwise the largest need of any enabled
// component counts, or 0 if there is none. The limits apply in both cases.
template <class Measure>
float Preferred(const RectTransform& rect, int axis, Measure measure) {
    if (rect.WantedLength(axis).kind == Length::Kind::Fixed) return rect.Limit(axis, rect.WantedLength(axis).units);
    float length = 0;
    for (const Component* component : rect.GetObject().Components()) {
        const auto* content = dynamic_cast<const ILayoutContent*>(component);
        if (content && component->IsEnabled()) length = std::max(length, measure(*content));
    }
    return rect.Limit(axis, length);
}

const LayoutGroup* GroupOf(const SceneObject* object) {
    const auto* group = object ? object->GetComponent<LayoutGroup>() : nullptr;
    return group && group->IsEnabled() ? group : nullptr;
}

void FitItself(RectTransform& rect) {
    if (rect.WantedLength(0).kind == Length::Kind::Fit) rect.Resize(0, Layout::PreferredWidth(rect));
    // Width comes first because the height is measured for it, as a wrapped text needs; a fitter
    // comes last and can override both.
    if (rect.WantedLength(1).kind == Length::Kind::Fit) rect.Resize(1, Layout::PreferredHeight(rect, rect.Width()));
    if (const auto* fitter = rect.GetComponent<AspectRatioFitter>(); fitter && fitter->IsEnabled()) fitter->Fit();
}

void RebuildTree(RectTransform& rect, bool parentHasGroup) {
    // A group's child gets its size from `Arrange`, so sizing it here would overwrite the group's
    // decision.
    if (!parentHasGroup || rect.IgnoresLayout()) FitItself(rect);
    const LayoutGroup* group = GroupOf(&rect.GetObject());
    if (group) group->Arrange();
    for (SceneObject* child : rect.GetObject().Children()) {
        if (child->ActiveSelf()) RebuildTree(RectTransform::Of(*child), group != nullptr);
    }
}

}  // namespace

void LayoutGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("padding", padding);
}

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (SceneObject* child : GetObject().Children()) {
        RectTransform& rect = RectTransform::Of(*child);
        if (child->ActiveSelf() && !rect.IgnoresLayout()) items.push_back(&rect);
    }
    return items;
}

void Layout::Rebuild(RectTransform& rect) {
    SceneObject* parent = rect.GetObject().Parent();
    const bool parentHasGroup = GroupOf(parent) != nullptr;
    // A group decides its children's sizes, so the work starts at the outermost group that has a say.
    if (parentHasGroup && !rect.IgnoresLayout() && rect.GetObject().ActiveSelf()) {
        Rebuild(RectTransform::Of(*parent));
    } else {
        // No group places this rectangle, so it sizes itself. It is laid out even when inactive,
        // though inactive children are skipped.
        RebuildTree(rect, false);
    }
}

float Layout::PreferredWidth(const RectTransform& rect) {
    return Preferred(rect, 0, [](const ILayoutContent& content) { return content.PreferredWidth(); });
}

float Layout::PreferredHeight(const RectTransform& rect, float width) {
    return Preferred(rect, 1, [width](const ILayoutContent& content) { return content.PreferredHeight(width); });
}

}  // namespace Vorlen::inline Engine
