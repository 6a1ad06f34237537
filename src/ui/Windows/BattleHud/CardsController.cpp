/*
 * Builds the cards of the player's hand and turns taps and drags on them into plays. Unit cards
 * are made once from the deck, while FollowHand grows, shrinks and refills the skill cards as the
 * hand changes. At most one card is held, in selectedCard, and clicked tells how: a dragged card
 * is played where the finger lets go, a tapped one where the field is clicked next. Both ways end
 * in TryDeselectCard, which also serves as the cancel for a pause, a lost card or the end of the
 * battle.
 */
#include "ui/Windows/BattleHud/CardsController.h"

#include "core/Helpers/TimeManager.h"
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/ISceneController.h"
#include "core/Services.h"
#include "core/Timers/Timers.h"
#include "data/SharedData/DTO/UnitFull.h"
#include "engine/scene/Template.h"
#include "ui/Windows/BattleHud/Card.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(CardsController);

void CardsController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("unitsCardsParent", unitsCardsParent);
    fields.Required("skillCardsParentHand", skillCardsParentHand);
    fields.Required("skillCardsParentQueue", skillCardsParentQueue);
    fields.Add("skillsHandSize", skillsHandSize);
    fields.Add("skillsQueueLength", skillsQueueLength);
}

void CardsController::InitCards() {
    skillCardTemplate = Resources::Load<Template>("UI/SkillCard");
    if (!skillCardTemplate) return;

    IBattleResourceTracker& resources = Services::BattleTracker().PlayerResourceTracker();
    resources.CardsCountInHand().OnValueChanged.Add(this, &CardsController::FollowHand);
    FollowHand(resources.CardsCountInHand().Value());
    sceneController = &Services::SceneController();
    sceneController->OnEnvironmentClick.Add(this, &CardsController::OnEnvironmentClick);
    resources.UnitsSpawnUnlockTick().OnValueChanged.Add(this, &CardsController::TryDeselectCard);
    TimeManager::OnPauseStateUpdate.Add(this, [this](bool paused) {
        if (paused) TryDeselectCard();
    });

    const auto unitCardTemplate = Resources::Load<Template>("UI/UnitCard");
    if (!unitCardTemplate) return;
    for (const LinkToUnit& link : Services::BattleTracker().PlayerDeck().units) {
        if (link.HasValue()) AddCard(*unitCardTemplate, *unitsCardsParent, unitCards).Init(link);
    }
    SetCardsVisible(true);
}

// The listener captures the Card itself, not its slot in the vector, so later growth of the vector
// does not leave it dangling.
Card& CardsController::AddCard(const Template& cardTemplate, SceneObject& parent, std::vector<Handle<Card>>& cards) {
    Card& card = *cards.emplace_back(cardTemplate.Root().Clone(&parent)->GetComponent<Card>());
    card.GetButton().onEvent.Add(this, [this, &card](PointerEventType eventType, const PointerEventData& eventData) {
        OnCardEvent(card, eventType, eventData);
    });
    return card;
}

/// The player must not be left holding a card that is gone, or that now plays another ability.
void CardsController::FollowHand(int count) {
    while (std::ssize(skillCards) < count) AddCard(*skillCardTemplate, *skillCardsParentQueue, skillCards);
    while (std::ssize(skillCards) > count) {
        // Let go first, because TryDeselectCard still calls into the card that is destroyed next.
        if (selectedCard == skillCards.back()) TryDeselectCard();
        skillCards.back()->GetObject().Destroy();
        skillCards.pop_back();
    }
    const IBattleResourceTracker& resources = Services::BattleTracker().PlayerResourceTracker();
    for (int index = 0; index < count; ++index) {
        const bool changed = skillCards[index]->Init(resources.GetCardInHand(index));
        if (changed && selectedCard == skillCards[index]) TryDeselectCard();
    }
    // The layout reads skillCards when it runs, a frame later, so it arranges the hand as it
    // stands then.
    Timers::Instance().WaitOneFrame().Done(this, &CardsController::LayOutSkillCards);
}

void CardsController::LayOutSkillCards() {
    for (int index = 0; index < std::ssize(skillCards); ++index) {
        // With a hand size of 3 and a queue length of 2, cards 0 to 2 go to the hand, 3 and 4 to
        // the queue, and further ones are switched off.
        const bool inQueue = index >= skillsHandSize;
        SceneObject& object = skillCards[index]->GetObject();
        object.SetParent((inQueue ? skillCardsParentQueue : skillCardsParentHand).Get(), Keep::LocalPose);
        // Each card goes in front of the ones placed before it, so the order among siblings is the
        // reverse of the indices.
        object.SetAsFirstSibling();
        skillCards[index]->SetInQueueState(inQueue);
        object.SetActive(index < skillsHandSize + skillsQueueLength);
    }
}

std::vector<Handle<Card>> CardsController::AllCards() const {
    std::vector<Handle<Card>> cards = unitCards;
    cards.insert(cards.end(), skillCards.begin(), skillCards.end());
    return cards;
}

void CardsController::SetCardsVisible(bool visible) {
    for (const auto& parent : {unitsCardsParent, skillCardsParentHand, skillCardsParentQueue})
        parent->SetActive(visible);
}

void CardsController::PutCardsAway() {
    // Must precede the loop: a card still being dragged would ignore UpdateInteractable(false).
    TryDeselectCard();
    for (const Handle<Card>& card : AllCards()) card->UpdateInteractable(false);
    SetCardsVisible(false);
}

bool CardsController::IsUnitCardReady(const LinkToUnit& unitLink) const {
    // Progress need not reach exactly 1: 0.9995 already counts as ready.
    constexpr float recharged = 0.999f;
    return std::ranges::any_of(unitCards, [&](const Handle<Card>& card) {
        const auto config = card->GetBattleCard().Config().As<UnitFull>();
        return config && config->link == unitLink && card->GetBattleCard().Progress() >= recharged;
    });
}

void CardsController::OnCardEvent(Card& card, PointerEventType eventType, const PointerEventData& eventData) {
    using enum PointerEventType;
    if ((eventType == Click || eventType == BeginDrag) && CanPick(card)) Select(card, eventType == Click);
    // After a tap the rest of the card's events are ignored, as OnEnvironmentClick plays it;
    // events of a card that was not picked stop here too.
    if (selectedCard != &card || clicked) return;

    if (eventType == BeginDrag || eventType == Drag) lastDragPosition = eventData.position;
    if (eventType == BeginDrag) card.ShowSpawnIndicatorScreenPos(lastDragPosition);
    if (eventType == EndDrag) {
        if (!eventData.canceled) card.ApplyIfCanScreenPos(eventData.position);
        TryDeselectCard();
    }
}

/// The camera and the deploy zone move under a finger that is still.
void CardsController::OnUpdate() {
    if (selectedCard && !clicked) selectedCard->ShowSpawnIndicatorScreenPos(lastDragPosition);
}

// Plays the held card at the clicked point. It is let go even when it cannot be applied there, so
// another try needs a new pick.
void CardsController::OnEnvironmentClick(Vector3 worldPoint) {
    if (!selectedCard) return;
    if (!selectedCard->ApplyIfCanWorldPos(worldPoint)) sceneController->ShowSpawnTapFailIndicator(worldPoint);
    TryDeselectCard();
}

bool CardsController::CanPick(Card& card) const {
    // A tapped card can be swapped for another, but nothing can be picked while one is dragged.
    return card.CanUse() && (!selectedCard || clicked);
}

void CardsController::Select(Card& card, bool byTap) {
    if (selectedCard) selectedCard->SetSelected(false);
    selectedCard = &card;
    clicked = byTap;
    if (byTap) {
        card.SetSelected(true);
    } else {
        TurnOther(card, false);
        card.SetBeingDragged(true);
    }
    interactingWithCards.Set(true);
}

void CardsController::TryDeselectCard() {
    if (!selectedCard) return;
    // Emptied before the calls below, so an event that they may raise finds no held card, and a
    // nested call returns at once.
    Card& card = *std::exchange(selectedCard, {});
    sceneController->HideSpawnIndicator();
    card.SetBeingDragged(false);
    card.SetSelected(false);
    TurnOther(card, true);
    interactingWithCards.Set(false);
}

void CardsController::TurnOther(const Card& card, bool on) {
    for (const Handle<Card>& other : AllCards()) {
        if (other != &card) other->SetDraggable(on);
    }
}

}  // namespace Vorlen::UI
