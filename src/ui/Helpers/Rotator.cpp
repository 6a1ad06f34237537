#include "engine/scene/Component.h"

namespace Vorlen::UI {

/// Spins its object, also while the game is paused.
class Rotator final : public Component {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Add("rotationSpeed", rotationSpeed);
        fields.Add("rotationAxis", rotationAxis);
    }

private:
    void OnUpdate() override {
        currentRotation = Repeat(currentRotation + static_cast<float>(Time::UnscaledDelta()) * rotationSpeed, 360);
        GetObject().SetLocalRotation(Rotation::AngleAxis(currentRotation, rotationAxis));
    }

    float rotationSpeed = 360;  ///< Degrees a second.
    Vector3 rotationAxis = Axis::Forward;
    float currentRotation = 0;
};

VORLEN_COMPONENT(Rotator);

}  // namespace Vorlen::UI
