#pragma once

#include "engine/canvas/Layout/Layout.h"

namespace Vorlen::inline Engine {

/// Lines children up. Along the line each takes its preferred length, or by `grow` a share of what is left; those
/// without a fixed length give way when there is too little room. Across it, a child without a length fills the line.
class LineLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange() const override;

protected:
    explicit LineLayout(int axis) : axis(axis) {}

private:
    using Rects = std::vector<RectTransform*>;

    /// Without a `height`, the heights are those that the children prefer.
    std::vector<Vector2> Measure(const Rects& items, float width, std::optional<float> height) const;
    void Distribute(const Rects& items, std::vector<Vector2>& sizes, int along, float room) const;
    float Extent(const std::vector<Vector2>& sizes, int along) const;

    int axis;
    float spacing = 0;
    Alignment align = Alignment::Start;
    Alignment cross = Alignment::Center;
};

/// From left to right; "Row" in content.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom; "Column" in content.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

}  // namespace Vorlen::inline Engine
