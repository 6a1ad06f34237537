#include "ui/Windows/Tutorial/TutorialStepLayout.h"

#include <array>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Button.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(TutorialStepLayout);

namespace {

constexpr Rect FullScreen{0, 0, 1, 1};
constexpr float Gap = 0.02f;  ///< Between the words and what they stand beside.

Rect Grow(const Rect& rect, Vector2 margin) {
    return Rect::FromCorners(rect.Min() - margin, rect.Max() + margin);
}

/// Empty when they do not meet.
Rect Overlap(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

float Area(const Rect& rect) {
    return rect.width * rect.height;
}

Rect Around(Vector2 center, Vector2 half) {
    return Rect::FromCorners(center - half, center + half);
}

bool OnScreen(const Rect& rect) {
    return rect.x >= 0 && rect.y >= 0 && rect.Max().x <= 1 && rect.Max().y <= 1;
}

}  // namespace

void TutorialStepLayout::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("words", words);
    fields.Required("handPlace", handPlace);
    fields.Required("hand", hand);
}

void TutorialStepLayout::OnCreate() {
    wordsAnchor = words->AnchorMin();
    wordsPosition = words->AnchoredPosition();
}

/// To be tapped, a marker has the fingertip on the middle of one of its sides and the hand outside it, so that its
/// words stay in view. Of the sides where the hand fits on the screen, it takes the one where it covers the least of
/// what the windows below show, such as a neighbour's label. A held marker has the hand on its middle, and so has a
/// marker that leaves room on no side, such as the whole screen.
void TutorialStepLayout::PlaceHand(const Rect& marker, bool held, bool shown) {
    struct Side {
        Vector2 towards;  ///< From the marker's middle to the side, in halves of the marker.
        float turn;       ///< Degrees that turn the upright hand to point at the marker.
    };
    constexpr std::array<Side, 4> sides{{{{1, 0}, 90}, {{-1, 0}, -90}, {{0, -1}, 0}, {{0, 1}, 180}}};

    const Vector2 window = RectTransform::Of(GetObject()).Size();
    const Vector2 size = handPlace->Size() / window;
    Vector2 offset{};
    float turn = 0;
    if (!held) {
        const std::vector<Shown> shownBeneath = ShownBeneath();
        float bestCost = INFINITY;
        for (const Side& side : sides) {
            const Vector2 middle = marker.Center() + side.towards * (marker.Size() + size) / 2.0f;
            if (!OnScreen(Around(middle, size / 2.0f))) continue;
            if (const float cost = Covered(Around(middle, size / 2.0f), shownBeneath); cost < bestCost) {
                bestCost = cost;
                offset = middle - marker.Center();
                turn = side.turn;
            }
        }
    }
    handPlace->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    handPlace->SetAnchoredPosition(offset * window);
    hand->GetObject().SetLocalRotation(Rotation::Euler({0, 0, turn}));
    handRect = shown ? Around(marker.Center() + offset, size / 2.0f) : Rect{};
}

/// The words stand beside what the step points at, where they cover the least of what the windows below show, such as
/// the rest of a row of cards or the figures that the step explains. Of two places that cover as much, the nearer wins.
void TutorialStepLayout::PlaceWords(const Rect& newTarget) {
    constexpr int steps = 48;          ///< Places along each side of the screen.
    constexpr float nearness = 0.01f;  ///< What a share of the screen's breadth further away costs.
    target = newTarget;
    words->SetPivot({0.5f, 0.5f});
    if (target == FullScreen) return PlaceWordsAsTheTemplateDoes();

    const Vector2 half = words->Size() / RectTransform::Of(GetObject()).Size() / 2.0f;
    const Rect keepClear = Grow(target, Vector2(Gap));
    std::vector<Shown> shown = ShownBeneath();
    if (Area(handRect) > 0) shown.push_back({handRect, true});
    // What they cover counts more than a longer way.
    const auto distanceCost = [&](Vector2 center) { return nearness * glm::length(center - target.Center()); };

    const Vector2 lowest = half + Gap;
    const Vector2 highest = 1.0f - half - Gap;
    const float x = Clamp(target.Center().x, lowest.x, highest.x);
    const float y = Clamp(target.Center().y, lowest.y, highest.y);
    // Straight beside it, and then everywhere else on the screen.
    std::vector<Vector2> places{{x, keepClear.y - half.y},
                                {x, keepClear.Max().y + half.y},
                                {keepClear.x - half.x, y},
                                {keepClear.Max().x + half.x, y}};
    for (int row = 0; row <= steps; ++row) {
        for (int column = 0; column <= steps; ++column) {
            places.push_back(glm::mix(lowest, highest, Vector2(column, row) / float(steps)));
        }
    }
    std::optional<Vector2> best;
    float bestCost = INFINITY;
    for (const Vector2& place : places) {
        const Rect placed = Around(place, half);
        // A place that is further away than the best one's whole cost cannot win, whatever it covers.
        if (distanceCost(place) >= bestCost || !OnScreen(placed) || Area(Overlap(placed, keepClear)) > 0) continue;
        if (const float placeCost = distanceCost(place) + Covered(placed, shown); placeCost < bestCost) {
            best = place;
            bestCost = placeCost;
        }
    }
    if (!best) return PlaceWordsAsTheTemplateDoes();
    words->SetAnchors(*best, *best);
    words->SetAnchoredPosition({});
}

void TutorialStepLayout::PlaceWordsAsTheTemplateDoes() {
    words->SetAnchors(wordsAnchor, wordsAnchor);
    words->SetAnchoredPosition(wordsPosition);
}

float TutorialStepLayout::Covered(const Rect& place, const std::vector<Shown>& shown) {
    float cost = 0;
    for (const Shown& element : shown) {
        const Rect kept = element.read ? Grow(element.rect, Vector2(Gap)) : element.rect;
        if (const float covered = Area(Overlap(place, kept)); covered > 0) cost += covered + element.read;
    }
    return cost;
}

/// What the windows below draw, in shares of the screen, as far as a mask lets it be seen. What takes most of the
/// screen is a backdrop.
std::vector<TutorialStepLayout::Shown> TutorialStepLayout::ShownBeneath() const {
    constexpr float mostOfTheScreen = 0.25f;
    const auto hidden = [this](const Component& element) {
        if (!element.IsActiveAndEnabled() || element.GetObject().IsInside(GetObject())) return true;
        for (const SceneObject* object = &element.GetObject(); object; object = object->Parent()) {
            if (const auto* group = object->GetComponent<CanvasGroup>(); group && group->Alpha() == 0) return true;
        }
        return false;
    };
    std::vector<Shown> shown;
    const auto add = [&](const Component& element, const Rect& local, bool read) {
        Rect pixels = RectTransform::Of(element).ScreenRect(local);
        if (const auto* mask = element.GetComponentInParent<RectMask>()) {
            pixels = Overlap(pixels, RectTransform::Of(*mask).ScreenRect());
        }
        const Rect share = Rect::FromCorners(pixels.Min() / Screen::Size(), pixels.Max() / Screen::Size());
        if (Area(share) > 0 && Area(share) < mostOfTheScreen) shown.push_back({share, read});
    };

    for (const Button* control : World::Current().FindComponents<Button>()) {
        if (!hidden(*control)) add(*control, RectTransform::Of(*control).LocalRect(), true);
    }
    for (const Graphic* graphic : World::Current().FindComponents<Graphic>()) {
        if (hidden(*graphic) || graphic->GetColor().a == 0) continue;
        // A text's rectangle may be wider than its words, as a title's that takes the rest of its row.
        if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            if (!text->GetText().empty()) add(*text, text->InkRect(), true);
        } else {
            add(*graphic, graphic->GetRect().LocalRect(), false);
        }
    }
    return shown;
}

}  // namespace Vorlen::UI
