#pragma once

#include "engine/scene/Component.h"

namespace Vorlen::UI {

/// The base of what depends on the player having reached a level.
class PlayerLevelRequirementHanldler : public Component {
public:
    virtual uint32_t GetRequiredLevel() const = 0;

    void ValidateLevel(uint32_t currentPlayerLevel) { OnLevelValidated(GetRequiredLevel() <= currentPlayerLevel); }

protected:
    virtual void OnLevelValidated(bool requirementMet) = 0;

    void ValidateCurrentLevel();

private:
    void OnStart() final;
};

}  // namespace Vorlen::UI
