#pragma once

#include "presentation/CameraController/CameraController.h"

namespace Vorlen::Presentation {

/// Keeps a battle that the player watches in view: while autoplay fights, or in a replay, the camera glides to where
/// the units fight, or without a fight to the player's leading squad. A player who moves the camera has it for a while.
class FightFollower final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    bool IsWatched() const;
    /// Along the field; empty when nobody moves or fights.
    std::optional<float> Focus() const;

    Handle<CameraController> controller;
    float restSeconds = 3;  ///< After the player lets go of the camera.
    float glideRate = 1.5;  ///< Shares of the way a second.
    int fightTicks = 20;    ///< How long a unit that was hit counts as fighting.

    double heldUntil = 0;  ///< Unscaled seconds.
};

}  // namespace Vorlen::Presentation
