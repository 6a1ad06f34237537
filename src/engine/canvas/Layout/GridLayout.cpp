/*
 * Places children in equal cells. `Shape` turns the item count and the width into columns and
 * rows, `Extent` turns those into a size without padding, and both measuring and `Arrange` build
 * on the two.
 */
#include "engine/canvas/Layout/GridLayout.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT_NAMED(GridLayout, "Grid");

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Required("cell", cell);
    fields.Add("spacing", spacing);
    fields.Add("columns", columns);
    fields.Add("rows", rows);
    fields.Add("align", align);
    fields.Add("cross", cross);
}

float GridLayout::PreferredHeight(float width) const {
    return Extent(Shape(Items().size(), width)).y + padding.Total().y;
}

void GridLayout::Arrange() const {
    const std::vector<RectTransform*> items = Items();
    const Vector2 size = RectTransform::Of(*this).Size();
    const glm::ivec2 shape = Shape(items.size(), size.x);
    const Vector2 spare = size - padding.Total() - Extent(shape);
    const Vector2 first = Vector2(padding.left, padding.top) + spare * Vector2(ShareBefore(align), ShareBefore(cross));
    for (int index = 0; index < std::ssize(items); ++index) {
        // With 3 rows, item 5 goes to column 1, row 2; with 3 columns, to column 2, row 1.
        const Vector2 place =
            rows > 0 ? Vector2(index / rows, index % rows) : Vector2(index % shape.x, index / shape.x);
        items[index]->TakeSlot(first + place * (cell + spacing), cell);
    }
}

glm::ivec2 GridLayout::Shape(size_t itemCount, float width) const {
    const int count = static_cast<int>(itemCount);
    if (rows > 0) return {(count + rows - 1) / rows, rows};
    // A row of n cells has n - 1 gaps, hence the added spacing: width 320 without padding, cell
    // 100 and spacing 10 give 3. The 0.01 keeps rounding from losing a column.
    const int fitting = FloorToInt((width - padding.Total().x + spacing.x + 0.01f) / (cell.x + spacing.x));
    // At least 1, even without items, since the row count is divided by it.
    const int across = columns > 0 ? columns : std::max(1, std::min(fitting, count));
    return {across, (count + across - 1) / across};
}

Vector2 GridLayout::Extent(glm::ivec2 shape) const {
    return glm::max(Vector2(shape) * (cell + spacing) - spacing, Vector2(0));
}

}  // namespace Vorlen::inline Engine
