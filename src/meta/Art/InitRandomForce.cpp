/*
 * Pushes a physics body once, when the component is created, with a strength drawn between 0 and
 * `maxForce`.
 */
#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Component.h"

namespace Vorlen::Meta {
namespace {

/// Gives a body one push of random strength.
class InitRandomForce final : public Component {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Add("rb", rb);
        fields.Add("direction", direction);
        fields.Add("maxForce", maxForce);
    }

private:
    void OnCreate() override {
        // The direction is not normalised, so its length counts: length 2 with a draw of 3 makes a
        // force of 6.
        if (rb) rb->AddForce(direction * Random::Range(0.0f, maxForce));
        Log::Info("{0} Shot", GetObject().Name());
    }

    Handle<PhysicsBody> rb;
    Vector3 direction;
    float maxForce = 0;
};
VORLEN_COMPONENT(InitRandomForce);

}  // namespace
}  // namespace Vorlen::Meta
