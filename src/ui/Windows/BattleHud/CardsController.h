#pragma once

#include "core/StatefulEvent/StatefulEvent.h"
#include "data/SharedData/Config/Links/Links.h"
#include "ui/Helpers/ButtonDraggable.h"

namespace Vorlen::inline Core {
class ISceneController;
}  // namespace Vorlen::inline Core

namespace Vorlen::inline Engine {
class Template;
}

namespace Vorlen::UI {

class Card;

/// The player's hand. A card is played by dragging it onto the field, or by tapping it and then the ground.
class CardsController final : public Component {
public:
    void Describe(Fields& fields) override;

    void InitCards();
    void SetCardsVisible(bool visible);
    /// For good, when the battle is over.
    void PutCardsAway();
    void TryDeselectCard();

    /// True while a card is selected.
    IStatefulEvent<bool>& InteractingWithCards() { return interactingWithCards; }
    bool IsInteractingWithAnyCard() const { return static_cast<bool>(selectedCard); }
    /// Whether the hand has a card for that unit which has recharged.
    bool IsUnitCardReady(const LinkToUnit& unitLink) const;

private:
    void OnUpdate() override;

    Card& AddCard(const Template& cardTemplate, SceneObject& parent, std::vector<Handle<Card>>& cards);
    void FollowHand(int count);
    void LayOutSkillCards();
    std::vector<Handle<Card>> AllCards() const;

    void OnCardEvent(Card& card, PointerEventType eventType, const PointerEventData& eventData);
    void OnEnvironmentClick(Vector3 worldPoint);
    bool CanPick(Card& card) const;
    void Select(Card& card, bool byTap);
    void TurnOther(const Card& card, bool on);

    Handle<SceneObject> unitsCardsParent;
    Handle<SceneObject> skillCardsParentHand;
    Handle<SceneObject> skillCardsParentQueue;
    int skillsHandSize = 3;
    int skillsQueueLength = 5;

    StatefulEventInt<bool> interactingWithCards;
    std::shared_ptr<const Template> skillCardTemplate;
    std::vector<Handle<Card>> unitCards;
    std::vector<Handle<Card>> skillCards;
    Handle<ISceneController> sceneController;
    Handle<Card> selectedCard;
    Vector2 lastDragPosition;
    bool clicked = false;  ///< The selection was made by a tap.
};

}  // namespace Vorlen::UI
