#pragma once

#include "engine/base/Event.h"
#include "engine/base/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Vorlen::inline Data {

/// What an ability card does. The battle's abilities derive from it.
class PlayerAbility : public Component {
public:
    /// Gives the ability's own object.
    Event<SceneObject*> OnRun;

    bool isAttackAbility = false;

    /// In metres.
    virtual float GetVisualRadius() const { return 0; }
    virtual void Run() { OnRun.Raise(&GetObject()); }

    void Describe(Fields& fields) override;
};

}  // namespace Vorlen::inline Data
