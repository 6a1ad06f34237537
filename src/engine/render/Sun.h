#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Engine {

/// Lights the world. Of several, the one enabled last counts.
class Sun final : public Component {
public:
    const Lighting& GetLighting() const { return lighting; }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Lighting lighting;
};

}  // namespace Vorlen::inline Engine
