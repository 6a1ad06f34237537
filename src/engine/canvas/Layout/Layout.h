#pragma once

#include "engine/canvas/RectTransform.h"

namespace Vorlen::inline Engine {

/// A component that knows how much room it needs, such as a text.
class ILayoutContent {
public:
    virtual ~ILayoutContent() = default;

    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float width) const = 0;
};

/// The start is the left or the top.
VORLEN_ENUM(Alignment, uint8_t, Start, Center, End);

/// The share of the spare room that lies before what is aligned.
constexpr float ShareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

/// Places its object's active children.
class LayoutGroup : public Component, public ILayoutContent {
public:
    void Describe(Fields& fields) override;

    virtual void Arrange() const = 0;

protected:
    std::vector<RectTransform*> Items() const;

    Edges padding;
};

namespace Layout {

/// Sizes and places everything from `rect` down. A canvas does this in every frame, after the late pass; call it to
/// read the result of a change at once.
void Rebuild(RectTransform& rect);

/// The fixed length, or else what the content needs.
float PreferredWidth(const RectTransform& rect);
float PreferredHeight(const RectTransform& rect, float width);

}  // namespace Layout

}  // namespace Vorlen::inline Engine
