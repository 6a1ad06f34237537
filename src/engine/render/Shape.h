#pragma once

#include "engine/base/Quaternion.h"
#include "engine/render/Mesh.h"

namespace Vorlen::inline Engine {

/// One primitive of a model, upright around its centre: `{box: [1, 2, 1], at: [0, 1, 0], color: $steel}`.
struct Shape {
    /// The size, under the name of the kind. A wedge is high at the back; a disc lies flat and has only a top.
    std::optional<Vector3> box, wedge, cylinder, cone, sphere, disc;

    Vector3 at;
    Quaternion turn;

    Color color;
    std::optional<Color> edgeColor;  ///< Of the bottom, or of a disc's rim; the colour fades into it.
    bool team = false;               ///< Multiplies the colour by the team's.
    bool glow = false;               ///< Shines by itself.

    int sides = 8;        ///< Of the round kinds.
    Vector2 taper{1, 1};  ///< The top's size over the bottom's, along x and z.
    Vector2 lean;         ///< How far the top is shifted along x and z.
    float bevel = 0;      ///< Cut off the top edges, and off a box's upright ones.
    float hole = 0;       ///< A disc's inner diameter over its outer.
    float arc = 360;      ///< How many degrees of a disc there are, around its front.
    float rough = 0;      ///< The furthest that a corner strays.

    /// Copies: each is `step` further on and `spin` degrees further about the model's y; `mirror` adds them at -x too.
    int count = 1;
    Vector3 step;
    float spin = 0;
    bool mirror = false;

    void Describe(Fields& fields);
    void AddTo(MeshBuilder& builder) const;
};

}  // namespace Vorlen::inline Engine
