#pragma once

#include <deque>

#include "engine/base/Curve.h"
#include "engine/render/Renderer.h"

namespace Vorlen::inline Engine {

/// A ribbon that faces the camera, along the way that its object has lately come.
class TrailRenderer final : public Renderer {
public:
    void Clear() { points.clear(); }

    void AddTo(View& view) override;
    void Describe(Fields& fields) override;

private:
    struct Point {
        Vector3 position;
        double time;
    };

    void OnDisable() override;
    void OnLateUpdate() override;

    float seconds = 0.3f;
    float width = 0.2f;
    bool additive = false;
    Gradient color;  ///< From the head to the tail.

    std::deque<Point> points;  ///< The newest first.
};

}  // namespace Vorlen::inline Engine
