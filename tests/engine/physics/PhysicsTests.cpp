/*
 * Checks ray casts, overlap tests, overlap reports and the flight of a body against values worked
 * out by hand. Scene tests put solids on named layers with Place and then cast a ray or run
 * frames; the shape test calls Overlap directly and needs no scene. The expected numbers rest on
 * colliders of size 1 by default, so a box or sphere reaches 0.5 from its centre.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/support/SceneTest.h"

namespace Vorlen::Testing {
namespace {

class PhysicsTest : public SceneTest {
protected:
    template <class T>
    T* Place(std::string_view layer, Vector3 position) {
        // Layer and position are set before the component is added, so that it starts out where it
        // belongs.
        SceneObject* object = SceneObject::Create("Solid");
        object->SetLayer(Layer(layer));
        object->SetPosition(position);
        return object->AddComponent<T>();
    }
};

TEST_F(PhysicsTest, RayFindsTheNearestEnabledColliderOfItsLayers) {
    auto* far = Place<BoxCollider>("Default", {0, 0, 10});
    far->GetObject().SetLocalScale({4, 1, 1});
    far->GetObject().SetWorldRotation(Rotation::Yaw(90));
    auto* near = Place<SphereCollider>("Default", {0, 0, 5});
    near->isTrigger = true;
    Place<BoxCollider>("Other", {0, 0, 2});
    // The direction has length 3, yet distances count in world units: the sphere's front lies at 5
    // - 0.5 = 4.5.
    const auto cast = [] { return Physics::Current().Raycast({{}, {0, 0, 3}}, LayerMask::Of(Layer())); };

    EXPECT_EQ(cast().value().collider, near);
    EXPECT_FLOAT_EQ(cast().value().distance, 4.5f);
    near->SetEnabled(false);
    // The box is 4 long in x and turned by 90 degrees, so its length lies along z and its front at
    // 10 - 4 / 2 = 8.
    EXPECT_NEAR(cast().value().point.z, 8, 1e-4);
    EXPECT_NEAR(cast().value().normal.z, -1, 1e-4);
    far->GetObject().DestroyNow();
    EXPECT_FALSE(cast());
}

TEST(Shapes, OverlapFollowsTurnsAndIgnoresATouch) {
    const BoxShape wall{{}, {}, {2, 0.5f, 0.5f}};
    const BoxShape turned{{}, Rotation::Yaw(45), wall.halfSize};
    // The first two walls reach 2 each way: centres 4 apart only touch, 3.99 apart overlap. The
    // turned wall runs along (1, 0, -1), so a sphere 1.98 away on that line is inside its half
    // length of 2, while one 1.98 away across it misses, as 0.5 + 1 = 1.5.
    const struct {
        CollisionShape first, second;
        bool overlap;
    } cases[] = {
        {wall, BoxShape{{4, 0, 0}, {}, wall.halfSize}, false},
        {wall, BoxShape{{3.99f, 0, 0}, {}, wall.halfSize}, true},
        {wall, BoxShape{{0, 0, 2}, Rotation::Yaw(90), wall.halfSize}, true},
        {turned, BoxShape{{1, 0, 1}, turned.rotation, wall.halfSize}, false},
        {turned, SphereShape{{1.4f, 0, -1.4f}, 0.3f}, true},
        {SphereShape{{1.4f, 0, 1.4f}, 1}, turned, false},
        {SphereShape{{}, 1}, SphereShape{{1.9f, 0, 0}, 1}, true},
    };
    for (const auto& each : cases) EXPECT_EQ(Overlap(each.first, each.second), each.overlap) << &each - cases;
}

TEST_F(PhysicsTest, OverlapsAreReportedEachStepBetweenListedLayersOnly) {
    Physics::Current().settings.overlappingLayers = {{Layer("Moving"), Layer("Fixed")}};
    auto* moving = Place<BoxCollider>("Moving", {});
    auto* fixed = Place<BoxCollider>("Fixed", {});
    // Overlaps the other fixed box too, but Fixed is not listed against itself, so it must not
    // show up in `met`.
    Place<BoxCollider>("Fixed", {})->isTrigger = moving->isTrigger = true;
    std::vector<Collider*> met;
    fixed->OnOverlap.Add(this, [&](Collider* other) { met.push_back(other); });

    RunFrame(2 * Time::FixedDelta);
    EXPECT_EQ(met, std::vector<Collider*>(2, moving));
}

TEST_F(PhysicsTest, BodyFliesByItsVelocityAndFalls) {
    auto* body = Place<PhysicsBody>("Default", {});
    body->useGravity = true;
    body->AddForce({100, 0, 0});
    RunFor(1);
    EXPECT_NEAR(body->GetObject().Position().x, 2, 1e-3);
    // The exact fall after one second; plain Euler steps of 0.02 seconds would land about 0.1
    // lower.
    EXPECT_NEAR(body->GetObject().Position().y, -9.81 / 2, 1e-3);
}

}  // namespace
}  // namespace Vorlen::Testing
