/*
 * Answers ray queries and reports overlaps by walking the list of enabled colliders, which add and
 * remove themselves. Shapes are asked for anew at each test. Rays are answered on the spot, while
 * overlaps are gathered and told once in each fixed step.
 */
#include "engine/physics/Physics.h"

#include "engine/scene/World.h"

namespace Vorlen::inline Engine {

VORLEN_ASSET(PhysicsSettings);

void PhysicsSettings::Describe(Fields& fields) {
    fields.Add("gravity", gravity);
    fields.Add("overlappingLayers", overlappingLayers);
}

Physics::Physics() {
    if (const auto builtIn = Resources::Load<PhysicsSettings>("PhysicsSettings")) settings = *builtIn;
    World::Current().OnFixedStep.Add(this, &Physics::ReportOverlaps);
}

Physics& Physics::Current() {
    return World::Current().System<Physics>();
}

std::optional<RaycastHit> Physics::Raycast(Ray ray, LayerMask layers, float maxDistance) const {
    // `Intersect` needs a unit direction, which also makes the distances metres.
    ray.direction = Normalized(ray.direction);
    std::optional<RaycastHit> nearest;
    for (Collider* collider : colliders) {
        if (!layers.Contains(collider->GetObject().GetLayer())) continue;
        const auto hit = Intersect(ray, collider->WorldShape());
        if (!hit || hit->distance >= maxDistance) continue;
        // Shrinking the limit leaves the nearest hit at the end; of two equally near, the first
        // found stays.
        maxDistance = hit->distance;
        nearest = RaycastHit{ray.PointAt(hit->distance), hit->normal, hit->distance, collider};
    }
    return nearest;
}

void Physics::ReportOverlaps() {
    // Found first and told after, since a listener may switch colliders on and off.
    std::vector<std::pair<Collider*, Collider*>> overlaps;
    for (const auto& [firstLayer, secondLayer] : settings.overlappingLayers) {
        for (Collider* first : colliders) {
            if (first->GetObject().GetLayer() != firstLayer) continue;
            for (Collider* second : colliders) {
                if (second == first || second->GetObject().GetLayer() != secondLayer) continue;
                if (!(first->isTrigger || second->isTrigger)) continue;
                if (!Overlap(first->WorldShape(), second->WorldShape())) continue;
                overlaps.emplace_back(first, second);
                // Within one layer the loops meet a pair in both orders by themselves; across two
                // layers they meet it once, so the reverse is added here.
                if (firstLayer != secondLayer) overlaps.emplace_back(second, first);
            }
        }
    }
    for (const auto& [told, other] : overlaps) {
        // Checked again because an earlier listener may have disabled either one.
        if (told->IsActiveAndEnabled() && other->IsActiveAndEnabled()) told->OnOverlap.Raise(other);
    }
}

}  // namespace Vorlen::inline Engine
