#pragma once

#include "data/SharedData/UnitState.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Elements/ElementBase.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"
#include "ui/Windows/Portraits/UnitPersonalizer.h"

namespace Vorlen::UI {

class CustomProgressBar;

/// A unit's card in the army: its level and the cards towards the next, or the rating that unlocks it.
class UnitPortraitButton final : public ElementBase, public UnitPersonalizer {
public:
    Event<UnitPortraitButton*> OnButtonClick;

    void Describe(Fields& fields) override;

    /// Its object takes the unit's id as its name.
    void Init(const UnitState& state);
    const UnitState& GetUnitState() const { return unitState; }

private:
    /// The objects that are shown for one availability.
    struct AvailabilityState {
        std::vector<Handle<SceneObject>> elements;
        UnitAvailability availability{};

        void Describe(Fields& fields);
    };

    void OnCreate() override;

    void ShowAvailability();
    void ShowCards(bool locked);

    Handle<Image> unitImage;
    Handle<TextL10nWrapper> unitName;
    Handle<TextL10nWrapper> level;
    Handle<Button> button;
    Color lockedImageColor;
    Color unlockedImageColor;
    Handle<Text> requiredRatingText;
    std::vector<AvailabilityState> availabilityStates;
    Handle<CustomProgressBar> cardProgressBar;
    Handle<SceneObject> maxLevelState;

    UnitState unitState;
};

}  // namespace Vorlen::UI
