#pragma once

#include "engine/render/Terrain.h"

namespace Vorlen::inline Engine {

/// Strews copies of a mesh over a terrain, off its tracks: a wood, a field of stones. They land alike every time.
class Scatter final : public Renderer {
public:
    void AddTo(View& view) override;
    void Describe(Fields& fields) override;

private:
    struct Copy {
        Matrix4 model;
        Color tint;
        float scale;
    };

    void Strew();

    Handle<Terrain> terrain;
    std::shared_ptr<const Mesh> mesh;
    Rect area;
    Rect keepClear;
    int tries = 0;
    int seed = 0;
    float groveSize = 20;
    float coverage = 1;  ///< Roughly the share of the area that the groves take.
    Vector2 scale{1};    ///< The least and the most.
    Gradient tints;      ///< Each copy takes one from anywhere along it.
    float shadowSize = 0;
    float shadowHeight = 0;
    Color shadowColor{0, 0, 0, 0.35f};
    int fromQualityLevel = 0;

    std::optional<std::vector<Copy>> copies;  ///< Placed when first seen.
};

}  // namespace Vorlen::inline Engine
