/*
 * Limits a value softly: Stretch resists a step that leads out into a band, and SpringBack later
 * returns the value to the nearest idle end.
 */
#include "presentation/CameraController/ElasticRange.h"

#include "engine/base/Math.h"

namespace Vorlen::Presentation {

namespace {

constexpr float QuarterTurn = Pi / 2;
constexpr float AtRest = 0.0001f;

float Band(float previous, float desired, float edge, float span) {
    if (span == 0) return edge;
    // A step from inside the range counts from its edge, which keeps it clear of the tangent's pole.
    const float depth = std::max(0.0f, (previous - edge) / span);
    // Depth and step are shares of the band. The lower band's span is negative, which makes both
    // positive outwards, so one formula serves both ends. A negative step heads back and meets no
    // resistance.
    const float step = (desired - edge) / span - depth;
    if (step < 0) return desired;
    if (depth >= 1) return previous;
    // With edge 100 and span 10, a step from 100 to 110 ends near 106.4, and another 10 from there
    // near 108.
    return edge + span * std::atan(std::tan(depth * QuarterTurn) + step * QuarterTurn) / QuarterTurn;
}

}  // namespace

float ElasticRange::Stretch(float previous, float desired) const {
    if (desired < minIdle) return Band(previous, desired, minIdle, minElastic);
    if (desired > maxIdle) return Band(previous, desired, maxIdle, maxElastic);
    return desired;
}

bool ElasticRange::SpringBack(float& value, float share) const {
    if (value < minIdle - AtRest) {
        value = MoveTowards(value, minIdle, share * -minElastic);
    } else if (value > maxIdle + AtRest) {
        value = MoveTowards(value, maxIdle, share * maxElastic);
    } else {
        return false;
    }
    return true;
}

float ElasticRange::ClampToIdle(float value) const {
    return Clamp(value, minIdle, maxIdle);
}

void ElasticRange::Describe(Fields& fields) {
    fields.Add("minElastic", minElastic);
    fields.Add("minIdle", minIdle);
    fields.Add("maxIdle", maxIdle);
    fields.Add("maxElastic", maxElastic);
}

}  // namespace Vorlen::Presentation
