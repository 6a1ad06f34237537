#pragma once

#include "data/SharedData/BattleCard.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Slider.h"
#include "ui/Helpers/ButtonDraggable.h"

namespace Vorlen::UI {

/// The face of a card in the player's hand. The `BattleCard` on its object knows what it costs and does.
class Card : public Component {
public:
    void Describe(Fields& fields) override;

    /// Both throw, after an error line, when the object has none.
    ButtonDraggable& GetButton();
    BattleCard& GetBattleCard();

    /// Takes a link to a unit or to an ability card. True when that is not what it showed before.
    bool Init(const std::any& link);
    bool CanUse() { return GetBattleCard().CanUse(); }

    void SetDraggable(bool draggable) { GetButton().SetButtonIsDraggable(draggable); }
    /// A card that is being dragged is not seen, and stays interactable.
    void SetBeingDragged(bool dragged);
    void SetSelected(bool selected);
    void SetInQueueState(bool inQueue);
    void UpdateInteractable(std::optional<bool> interactable = {});

    void ShowSpawnIndicatorScreenPos(Vector2 screenPos);
    void ShowSpawnIndicatorWorldPos(Vector3 worldPos) { GetBattleCard().ShowSpawnIndicator(worldPos); }
    bool ApplyIfCanScreenPos(Vector2 screenPos);
    bool ApplyIfCanWorldPos(Vector3 worldPos) { return GetBattleCard().ApplyIfCan(worldPos); }

protected:
    /// Switches its graphics only: its object has to go on hearing the finger.
    virtual void SetVisible(bool visible);

private:
    template <class T>
    T& Find(Handle<T>& kept, std::string_view complaint);

    void SetCost(int32_t cost);
    void SetProgress(float progress);
    void OnCanUseChange(bool canUse);
    void OnVisibilityChange(bool visible);

    Handle<Image> imageActive;
    Handle<Slider> progressBar;
    Handle<Text> costLabel;
    Handle<Text> costDeficitLabel;
    Handle<Image> selectedFrame;
    Handle<SceneObject> flareVFX;
    Handle<SceneObject> priceBlock;
    Vector2 sizeAvailable;
    Vector2 sizeInQueue;

    Handle<ButtonDraggable> button;
    Handle<BattleCard> battleCard;
    Subscriptions toBattleCard;
    bool isBeingDragged = false;
};

}  // namespace Vorlen::UI
