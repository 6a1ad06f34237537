/*
 * Records where its object has been, newest point first, and draws the points as a ribbon of quads
 * turned to the eye.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/Speck.h"
#include "engine/render/View.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(TrailRenderer);

void TrailRenderer::AddTo(View& view) {
    if (points.size() < 2) return;
    const DrawStyle style = SpeckStyle(additive);
    std::array<DrawVertex, 4> quad;
    for (size_t index = 0; index < points.size(); ++index) {
        const auto [position, time] = points[index];
        // Points from older to newer in both cases; otherwise the sides would swap after the first
        // point and twist the ribbon.
        const Vector3 along = index == 0 ? position - points[1].position : points[index - 1].position - position;
        const Vector3 aside = Normalized(glm::cross(along, position - view.eye)) * (width / 2);
        const Pixel tint = Pixel::From(color.Evaluate(float(Time::Scaled() - time) / seconds));
        // The last edge becomes the first of this quad, swapped so that the corners go round. The
        // first point only supplies an edge.
        quad = {quad[3], quad[2], DrawVertex{position + aside, SpeckUv(Speck::Shadow, {0, 1}), tint},
                DrawVertex{position - aside, SpeckUv(Speck::Shadow, {0, -1}), tint}};
        if (index > 0) view.Effects(additive).AddQuad(style, quad);
    }
}

void TrailRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("seconds", seconds);
    fields.Add("width", width);
    fields.Add("additive", additive);
    fields.Add("color", color);
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    // Old points would otherwise be joined to wherever the object is enabled next.
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    const Vector3 position = GetObject().Position();
    // A resting object adds no points, so its trail can run out.
    if (points.empty() || points.front().position != position) points.push_front({position, Time::Scaled()});
    while (points.size() > 1 && Time::Scaled() - points[points.size() - 2].time > seconds) points.pop_back();
}

}  // namespace Vorlen::inline Engine
