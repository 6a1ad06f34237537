/*
 * Steers a vehicle's body from the path of its front axle. Each late update pulls the remembered
 * rear axle to one wheelbase from the front one, points the body along the line between them and
 * adds the way travelled to a track for each axle. Roll turns those tracks into wheel angles. The
 * component runs only between the unit's spawn and its death.
 */
#include "presentation/View/Units/UnitViewBattle.h"

namespace Vorlen::Presentation {

namespace {

/// Drags a vehicle's body behind its front axle, like a trailer, and rolls the wheels by the way that each axle came.
class CarBodyBehaviour final : public Component {
    using Wheels = std::vector<Handle<SceneObject>>;

    float wheelbase = 0;
    Handle<SceneObject> frontAxle;
    Wheels frontWheels;
    float frontWheelDiameter = 0;
    Wheels rearWheels;
    float rearWheelDiameter = 0;

    Vector3 frontAxleLastKnownPosition{0};
    Vector3 rearAxleLastKnownPosition{0};
    float frontWheelsTrack = 0;
    float rearWheelsTrack = 0;

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Required("wheelbase", wheelbase);
        fields.Required("frontAxle", frontAxle);
        fields.Add("frontWheels", frontWheels);
        fields.Required("frontWheelDiameter", frontWheelDiameter);
        fields.Add("rearWheels", rearWheels);
        fields.Required("rearWheelDiameter", rearWheelDiameter);
    }

    void OnCreate() override {
        SetEnabled(false);
        auto* unit = GetComponentInParent<UnitViewBattle>();
        if (!unit) return;
        unit->OnSpawn.Add(this, [this] {
            SetEnabled(true);
            // Starts with the rear axle straight behind, so the body is not dragged from where an
            // earlier life ended.
            rearAxleLastKnownPosition = GetObject().Position() - GetObject().Forward() * wheelbase;
        });
        unit->OnDeath.Add(this, [this] { SetEnabled(false); });
    }

    void OnLateUpdate() override {
        const Vector3 front = frontAxle->Position();
        // Height is dropped, which keeps the body level.
        const Vector3 toRear = (rearAxleLastKnownPosition - front) * Vector3(1, 0, 1);
        const float distance = glm::length(toRear);
        // If the axles coincide there is no line between them, and the body keeps its heading.
        const Vector3 backward = distance > 0 ? toRear / distance : -GetObject().Forward();

        // The axles were one wheelbase apart, so the difference is what the rear wheels rolled.
        // With a wheelbase of 3, a front axle that moves 0.5 straight ahead gives 3.5 - 3 = 0.5,
        // and one that backs up by 0.5 gives -0.5.
        rearWheelsTrack += distance - wheelbase;
        rearAxleLastKnownPosition = front + backward * wheelbase;
        frontWheelsTrack += glm::length(front - std::exchange(frontAxleLastKnownPosition, front));

        GetObject().SetWorldRotation(Rotation::Look(-backward));
        Roll(frontWheels, *frontAxle, frontWheelsTrack, frontWheelDiameter);
        Roll(rearWheels, GetObject(), rearWheelsTrack, rearWheelDiameter);
    }

    static void Roll(const Wheels& wheels, const SceneObject& axle, float track, float diameter) {
        // One full turn for each circumference: a diameter of 1 and a track of 1.57 give about 180
        // degrees. The diameter must not be zero.
        const Quaternion turn = Rotation::AngleAxis(track * 360 / (diameter * Pi), Axis::Right);
        // The roll is applied within the axle's own rotation, so steered wheels keep their
        // steering.
        for (const Handle<SceneObject>& wheel : wheels) wheel->SetWorldRotation(axle.WorldRotation() * turn);
    }
};

VORLEN_COMPONENT(CarBodyBehaviour);

}  // namespace

}  // namespace Vorlen::Presentation
