#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"

namespace Vorlen::UI {

/// Finds the places of a tutorial step's pointing hand and words beside what the step points at, where they hide the
/// least of what the windows below show. It sits on the overlay's window, and its rectangles are shares of the screen.
class TutorialStepLayout final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Beside `marker`, pointing at it; on it when the marker is `held`, as a card to drag is. A hand that is `shown`
    /// keeps the words off it.
    void PlaceHand(const Rect& marker, bool held, bool shown);
    /// Beside `target`, as the words are now. They stay where the template puts them when they fit beside it nowhere,
    /// or when it is the whole screen.
    void PlaceWords(const Rect& target);
    /// Beside the last target, after the words have changed.
    void PlaceWords() { PlaceWords(target); }

private:
    struct Shown {
        Rect rect;
        bool read = false;  ///< Words or a button, rather than a picture.
    };

    void OnCreate() override;
    void PlaceWordsAsTheTemplateDoes();

    std::vector<Shown> ShownBeneath() const;
    /// How much a rectangle placed over them hides: each word or button that it comes near counts more than how much of
    /// any picture it covers.
    static float Covered(const Rect& place, const std::vector<Shown>& shown);

    Handle<RectTransform> words;
    /// Where the pointing hand stands, and the hand itself, which an animation moves.
    Handle<RectTransform> handPlace;
    Handle<RectTransform> hand;

    Rect target = {0, 0, 1, 1};
    /// Where the pointing hand is seen, or nowhere.
    Rect handRect{};
    /// Where the template puts the words.
    Vector2 wordsAnchor{};
    Vector2 wordsPosition{};
};

}  // namespace Vorlen::UI
