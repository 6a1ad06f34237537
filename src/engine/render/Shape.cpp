/*
 * Turns the description of a primitive into faces for a mesh. RingsOf gives the bare form as a
 * stack of rings, PlacedRings shapes, colours and moves these for one copy, and AddTo joins
 * neighbouring rings with quads and closes the ends. Rings that are joined must have equally many
 * points in the same order, since AddTo pairs them by index. All of them run clockwise from above,
 * which decides the way the faces look.
 */
#include "engine/render/Shape.h"

#include "engine/render/Noise.h"

namespace Vorlen::inline Engine {
namespace {

using Ring = std::vector<Vector3>;

/// Clockwise when seen from above, with a flat side to the front.
Ring Circle(Vector3 size, int sides, float y) {
    Ring ring;
    for (int side = 0; side < sides; ++side) {
        // The half step puts the first and last points on either side of +z. With 4 sides the
        // angles are 45, 135, 225 and 315, so the points lie on the ellipse and the flat sides are
        // nearer: a size of 2 gives a square about 1.41 wide.
        const float angle = (side + 0.5f) * 360 / sides;
        ring.emplace_back(SinDegrees(angle) * size.x / 2, y, CosDegrees(angle) * size.z / 2);
    }
    return ring;
}

/// An open ring, with a point at either end.
Ring Arc(Vector3 size, int sides, float degrees) {
    Ring ring;
    // One point more than there are sides: 90 degrees with 2 sides gives points at -45, 0 and 45.
    for (int point = 0; point <= sides; ++point) {
        const float angle = degrees * point / sides - degrees / 2;
        ring.emplace_back(SinDegrees(angle) * size.x / 2, 0, CosDegrees(angle) * size.z / 2);
    }
    return ring;
}

// Four corners, or eight when they are cut, in the same turning order as Circle. Since the count
// depends on the cut, joined rings must both have one or both have none.
Ring Rectangle(Vector3 size, float cut, float y) {
    const float x = size.x / 2;
    const float z = size.z / 2;
    if (cut == 0) return {{x, y, z}, {x, y, -z}, {-x, y, -z}, {-x, y, z}};
    return {{x - cut, y, z},  {x, y, z - cut},  {x, y, cut - z},  {x - cut, y, -z},
            {cut - x, y, -z}, {-x, y, cut - z}, {-x, y, z - cut}, {cut - x, y, z}};
}

Vector3 SizeOf(const Shape& shape) {
    for (const auto& size : {shape.box, shape.wedge, shape.cylinder, shape.cone, shape.sphere, shape.disc}) {
        if (size) return *size;
    }
    return {};
}

/// Every kind is a skin over a stack of rings, from the bottom up.
std::vector<Ring> RingsOf(const Shape& shape) {
    const Vector3 size = SizeOf(shape);
    const float top = size.y / 2;
    // Fewer than three sides would enclose nothing.
    const int sides = std::max(shape.sides, 3);
    // A disc goes from its rim inwards. Without a hole the inner ring shrinks to the centre, and
    // the quads become triangles.
    if (shape.disc && shape.arc < 360) return {Arc(size, sides, shape.arc), Arc(size * shape.hole, sides, shape.arc)};
    if (shape.disc) return {Circle(size, sides, 0), Circle(size * shape.hole, sides, 0)};
    // The top ring is the tip repeated once a side, so that it pairs with the bottom ring.
    if (shape.cone) return {Circle(size, sides, -top), Circle({}, sides, top)};
    if (shape.wedge) {
        const Vector3 ridge(size.x / 2, top, -size.z / 2);
        const Vector3 otherEnd(-ridge.x, top, ridge.z);
        // Each end of the ridge stands above two corners of the bottom: the front ones slope back
        // to it, the back ones rise straight.
        return {Rectangle(size, 0, -top), {ridge, ridge, otherEnd, otherEnd}};
    }
    if (shape.sphere) {
        std::vector<Ring> rings;
        // With 8 sides there are 4 bands and so 5 rings, at 0, 45, 90, 135 and 180 degrees from
        // the bottom; the first and last shrink to the poles.
        const int bands = std::max(sides / 2, 2);
        for (int band = 0; band <= bands; ++band) {
            const float angle = 180.0f * band / bands;
            rings.push_back(Circle(size * SinDegrees(angle), sides, -top * CosDegrees(angle)));
        }
        return rings;
    }
    const auto ring = [&](float inset, float y) {
        const Vector3 inner = size - 2 * inset;
        // The cut shrinks by half the inset but stays above zero, so both rings of a bevelled box
        // have eight corners. A box 2 wide with a bevel of 0.2 ends in a top 1.6 wide whose
        // corners are cut by 0.1.
        return shape.box ? Rectangle(inner, shape.bevel - inset / 2, y) : Circle(inner, sides, y);
    };
    if (shape.bevel == 0) return {ring(0, -top), ring(0, top)};
    return {ring(0, -top), ring(0, top - shape.bevel), ring(shape.bevel, top)};
}

/// Equal points stray alike, so the skin stays closed.
Vector3 Stray(Vector3 point, int seed) {
    // Rounding to steps of 0.02 gives points that differ only by float error the same key. Each
    // copy takes three seeds of its own, one an axis: copy 0 uses 0 to 2, copy 1 uses 3 to 5.
    const glm::ivec3 key(glm::round(point * 50.0f));
    const auto axis = [&](int index) { return Noise::At(key.x + 1000 * key.y, key.z, 3 * seed + index) * 2 - 1; };
    return {axis(0), axis(1), axis(2)};
}

std::vector<std::vector<MeshVertex>> PlacedRings(const Shape& shape, int copy) {
    const float height = SizeOf(shape).y;
    const Quaternion spin = Rotation::Yaw(shape.spin * copy);
    std::vector<std::vector<MeshVertex>> placed;
    for (const Ring& ring : RingsOf(shape)) {
        // How far the ring is from the edge colour and untapered size (0) to the main colour and
        // full taper (1): by height, or for a disc by its place in the stack, 0 for the rim and 1
        // for the hole.
        const float share = shape.disc ? placed.size() : InverseLerp(-height / 2, height / 2, ring.front().y);
        const Pixel color = Pixel::From(Lerp(shape.edgeColor.value_or(shape.color), shape.color, share));
        const Vector2 scale = Lerp(Vector2(1), shape.taper, share);
        placed.emplace_back();
        for (Vector3 point : ring) {
            // Taper and lean act in the shape's own upright axes, so they must come before the
            // turn.
            point = {point.x * scale.x + shape.lean.x * share, point.y, point.z * scale.y + shape.lean.y * share};
            point += Stray(point + shape.at, copy) * shape.rough;
            // The spin comes last and so carries the offsets round with it: at x = 1 with a spin
            // of 90, four copies stand in a circle about the model's y.
            point = spin * (shape.turn * point + shape.at + shape.step * float(copy));
            placed.back().push_back({point, {}, color, Vector2(shape.team, shape.glow)});
        }
    }
    return placed;
}

}  // namespace

void Shape::Describe(Fields& fields) {
    fields.Add("box", box);
    fields.Add("wedge", wedge);
    fields.Add("cylinder", cylinder);
    fields.Add("cone", cone);
    fields.Add("sphere", sphere);
    fields.Add("disc", disc);
    fields.Add("at", at);
    fields.Add("turn", turn);
    fields.Add("color", color);
    fields.Add("edgeColor", edgeColor);
    fields.Add("team", team);
    fields.Add("glow", glow);
    fields.Add("sides", sides);
    fields.Add("taper", taper);
    fields.Add("lean", lean);
    fields.Add("bevel", bevel);
    fields.Add("hole", hole);
    fields.Add("arc", arc);
    fields.Add("rough", rough);
    fields.Add("count", count);
    fields.Add("step", step);
    fields.Add("spin", spin);
    fields.Add("mirror", mirror);
}

void Shape::AddTo(MeshBuilder& builder) const {
    // Takes the corners by value, because the mirrored face is made by changing them. Negating x
    // alone would turn the face inside out, so the order is reversed too.
    const auto addFace = [&](std::vector<MeshVertex> corners) {
        builder.AddFace(corners);
        if (!mirror) return;
        for (MeshVertex& corner : corners) corner.position.x *= -1;
        std::ranges::reverse(corners);
        builder.AddFace(corners);
    };

    for (int copy = 0; copy < count; ++copy) {
        const auto rings = PlacedRings(*this, copy);
        for (size_t level = 1; level < rings.size(); ++level) {
            const auto& below = rings[level - 1];
            const auto& above = rings[level];
            // An open arc has no quad from its last point back to its first; every other ring
            // closes through the remainder below.
            for (size_t from = 0; from < below.size() - (disc && arc < 360); ++from) {
                const size_t to = (from + 1) % below.size();
                addFace({below[from], below[to], above[to], above[from]});
            }
        }
        // The skin between rim and hole is already the whole disc.
        if (disc) continue;
        // The bottom is seen from below, where the ring's order appears the other way round, so it
        // is added backwards.
        addFace({rings.front().rbegin(), rings.front().rend()});
        addFace(rings.back());
    }
}

}  // namespace Vorlen::inline Engine
