#pragma once

#include "data/SharedData/Battle/BattleEnums.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Engine {
class ParticleSystem;
}

namespace Vorlen::Presentation {

/// Keeps a dead unit's view on the field for a while. The battle deactivates a shell in the tick of its death, so for
/// that time the view stands beside the shell, not under it.
class DeathPlayer final : public Component {
public:
    void Describe(Fields& fields) override;

    void Play(Factions faction);
    /// Undoes a death, playing or over, and leaves the view inactive under its shell.
    void Cancel();

private:
    void OnCreate() override;

    void ShowDestruction(Factions faction) const;
    Routine HideLater();

    float deathDuration = 5;
    Handle<ParticleSystem> destructionTemplate;
    Handle<SceneObject> optionalDisablePivot;  ///< Hidden in the end, in place of the whole view.

    Handle<SceneObject> home;  ///< The view's parent, while the view is away from it.
};

}  // namespace Vorlen::Presentation
