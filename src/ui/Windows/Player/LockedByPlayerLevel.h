#pragma once

#include "engine/canvas/Events/PointerEvents.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"
#include "ui/Windows/Player/PlayerLevelRequirementHanldler.h"

namespace Vorlen::UI {

/// Keeps the button on its object closed, and its badges hidden, until the player reaches a level. A tap says which.
class LockedByPlayerLevel : public PlayerLevelRequirementHanldler, public IClickHandler {
public:
    void Describe(Fields& fields) override;

    uint32_t GetRequiredLevel() const final { return requiredLevel; }
    void SetRequiredLevel(uint32_t level);

    void OnPointerClick(const PointerEventData& pointer) final;

protected:
    void OnCreate() override { SetRequiredLevel(requiredLevel); }
    void OnLevelValidated(bool met) override;

    Button& GetButton() const { return *Handle(GetComponent<Button>()); }

private:
    uint32_t requiredLevel = 1;
    Handle<TextL10nWrapper> levelRequirementText;
    std::vector<Handle<SceneObject>> elementsForLockedState;
    std::vector<Handle<SceneObject>> elementsForUnlockedState;
    std::string tooltipKey = "#player_level_required_tooltip";

    bool requirementMet = false;
};

}  // namespace Vorlen::UI
