#pragma once

#include "engine/base/Color.h"
#include "engine/canvas/RectTransform.h"

namespace Vorlen::inline Engine {

class Material;
struct Painter;

/// A component that has the last word on the material of the graphic beside it.
class IMaterialModifier {
public:
    virtual ~IMaterialModifier() = default;
    virtual std::shared_ptr<const Material> GetModifiedMaterial(std::shared_ptr<const Material> baseMaterial) = 0;
};

/// Something that is drawn in its object's rectangle. It is asked for its triangles in every frame that is drawn.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    RectTransform& GetRect() const { return RectTransform::Of(*this); }

    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Null for the plain look.
    const std::shared_ptr<const Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<const Material> newMaterial) { material = std::move(newMaterial); }

    /// Whether it catches touches, however clear it is.
    bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool target) { raycastTarget = target; }
    virtual bool Contains(Vector2 localPoint) const { return GetRect().LocalRect().Contains(localPoint); }

    void Paint(Painter painter) const;

protected:
    explicit Graphic(bool raycastTarget = false) : raycastTarget(raycastTarget) {}

    /// `rect` is the graphic's own. The painter does not apply the graphic's colour.
    virtual void Draw(const Painter& painter, const Rect& rect) const = 0;

private:
    Color color;
    std::shared_ptr<const Material> material;
    bool raycastTarget;
};

}  // namespace Vorlen::inline Engine
