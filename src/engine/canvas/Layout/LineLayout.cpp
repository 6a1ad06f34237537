/*
 * Sizes and places children along one axis, for rows and columns alike. Widths are settled before
 * heights, because the height a child prefers depends on the width it ends up with.
 * PreferredHeight and Arrange share that measuring, and Arrange then hands each child its slot,
 * counted from the top left corner inside the padding.
 */
#include "engine/canvas/Layout/LineLayout.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT_NAMED(RowLayout, "Row");
VORLEN_COMPONENT_NAMED(ColumnLayout, "Column");

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Add("spacing", spacing);
    fields.Add("align", align);
    fields.Add("cross", cross);
}

float LineLayout::PreferredWidth() const {
    std::vector<Vector2> sizes;
    for (const RectTransform* item : Items()) sizes.emplace_back(Layout::PreferredWidth(*item), 0);
    return Extent(sizes, 0) + padding.Total().x;
}

float LineLayout::PreferredHeight(float width) const {
    return Extent(Measure(Items(), width - padding.Total().x, std::nullopt), 1) + padding.Total().y;
}

void LineLayout::Arrange() const {
    const Rects items = Items();
    const Vector2 room = RectTransform::Of(*this).Size() - padding.Total();
    const std::vector<Vector2> sizes = Measure(items, room.x, room.y);

    // Extent counts the gaps too, so only the true remainder is shared out. An item that grows
    // without meeting its limits leaves none, and `align` then changes nothing.
    float next = (room[axis] - Extent(sizes, axis)) * ShareBefore(align);
    for (size_t index = 0; index < items.size(); ++index) {
        Vector2 corner = (room - sizes[index]) * ShareBefore(cross);
        corner[axis] = next;
        items[index]->TakeSlot(corner + Vector2(padding.left, padding.top), sizes[index]);
        next += sizes[index][axis] + spacing;
    }
}

std::vector<Vector2> LineLayout::Measure(const Rects& items, float width, std::optional<float> height) const {
    std::vector<Vector2> sizes;
    for (const RectTransform* item : items) sizes.emplace_back(Layout::PreferredWidth(*item), 0);
    Distribute(items, sizes, 0, width);
    for (size_t index = 0; index < items.size(); ++index) {
        sizes[index].y = Layout::PreferredHeight(*items[index], sizes[index].x);
    }
    if (height) Distribute(items, sizes, 1, *height);
    return sizes;
}

void LineLayout::Distribute(const Rects& items, std::vector<Vector2>& sizes, int along, float room) const {
    float growth = 0;
    float yielding = 0;
    for (size_t index = 0; index < items.size(); ++index) {
        const Length::Kind kind = items[index]->WantedLength(along).kind;
        float& length = sizes[index][along];
        if (along != axis) {
            // Across the line nothing is shared: a fixed length stays even where it overflows, and
            // a fitting one is cut only when it exceeds the room.
            if (kind == Length::Kind::Fill || (kind == Length::Kind::Fit && length > room)) {
                length = items[index]->Limit(along, room);
            }
        } else if (items[index]->Grow() > 0) {
            growth += items[index]->Grow();
            // At zero it adds nothing to the Extent below, so `spare` is the room left by the
            // other items and the gaps.
            length = 0;
        } else if (kind != Length::Kind::Fixed) {
            yielding += length;
        }
    }
    if (along != axis) return;

    const float spare = room - Extent(sizes, along);
    constexpr float roundingMargin = 0.01f;
    for (size_t index = 0; index < items.size(); ++index) {
        const RectTransform& item = *items[index];
        float& length = sizes[index][along];
        if (item.Grow() > 0) {
            length = item.Limit(along, spare * item.Grow() / growth);
        } else if (spare < -roundingMargin && length > 0 && item.WantedLength(along).kind != Length::Kind::Fixed) {
            // With a `spare` of -30, items of 80 and 40 shrink to 60 and 30. What Limit holds back
            // is not passed on to the others.
            length = item.Limit(along, length + spare * length / yielding);
        }
    }
}

float LineLayout::Extent(const std::vector<Vector2>& sizes, int along) const {
    float extent = 0;
    for (const Vector2& size : sizes) extent = along == axis ? extent + size[along] : std::max(extent, size[along]);
    // Three items of 20 with a spacing of 5 make 70. An empty line is left out because the
    // unsigned size minus one would wrap round.
    return along == axis && !sizes.empty() ? extent + spacing * static_cast<float>(sizes.size() - 1) : extent;
}

}  // namespace Vorlen::inline Engine
