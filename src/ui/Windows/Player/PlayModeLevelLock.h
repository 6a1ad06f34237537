#pragma once

#include "data/SharedData/MetaEnums.h"
#include "engine/base/Fields.h"
#include "engine/base/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/Windows/Player/LockedByPlayerLevel.h"

namespace Vorlen::UI {

/// The lock of a play mode, which also highlights the mode from when it opens until the player has tried it.
class PlayModeLevelLock final : public LockedByPlayerLevel {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnLevelValidated(bool met) override;

    MainMenuTransition transitionType{};
    Handle<SceneObject> untouchedModeVFX;
};

}  // namespace Vorlen::UI
