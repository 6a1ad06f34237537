#pragma once

#include "engine/canvas/Graphics/Graphic.h"

namespace Vorlen::UI {

/// A part of a window, such as a row, a card or a counter.
class ElementBase : public Component {
public:
    void Describe(Fields& fields) override;

    RectTransform& GetRect() const { return RectTransform::Of(*this); }

    /// Stripes a list; its first row counts as odd.
    void SetIndex(int index);

    /// Lets go of what it shows: when its set no longer needs it, and when it is destroyed. Ask for no service here.
    virtual void Clear() {}

protected:
    void OnDestroy() override { Clear(); }

private:
    Handle<Graphic> zebraGraphic;
    Color zebraOddColor;
    Color zebraEvenColor;
};

}  // namespace Vorlen::UI
