#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace Vorlen::UI {

/// A burst on the canvas that stays over a point of the world.
class ParticleSystemPopup final : public Component {
public:
    void Describe(Fields& fields) override;

    void Play(Vector3 position);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Handle<ParticleSystem> particles;

    Vector3 worldPosition;
    std::optional<double> stopTime;
};

}  // namespace Vorlen::UI
