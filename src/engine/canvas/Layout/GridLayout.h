#pragma once

#include "engine/canvas/Layout/Layout.h"

namespace Vorlen::inline Engine {

/// Puts children into equal cells, row by row; "Grid" in content. With a number of `rows` it fills column by column
/// instead, and with neither `columns` nor `rows` it has as many columns as fit.
class GridLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    float PreferredWidth() const override { return Extent(Shape(Items().size(), 1e6f)).x + padding.Total().x; }
    float PreferredHeight(float width) const override;
    void Arrange() const override;

private:
    /// Columns and rows.
    glm::ivec2 Shape(size_t itemCount, float width) const;
    Vector2 Extent(glm::ivec2 shape) const;

    Vector2 cell;
    Vector2 spacing;
    int columns = 0;
    int rows = 0;
    Alignment align = Alignment::Center;
    Alignment cross = Alignment::Start;
};

}  // namespace Vorlen::inline Engine
