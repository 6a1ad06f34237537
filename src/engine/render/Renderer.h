#pragma once

#include "engine/scene/Component.h"

namespace Vorlen::inline Engine {

class View;

/// A component that cameras see while it is enabled.
class Renderer : public Component {
public:
    virtual void AddTo(View& view) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Vorlen::inline Engine
