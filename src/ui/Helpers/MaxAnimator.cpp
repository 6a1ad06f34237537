/*
 * Moves a blend value at a steady rate towards its goal and writes the mixed pose to the object,
 * and the mixed colour to an image if there is one. Once the goal is reached, updates leave the
 * object alone.
 */
#include "ui/Helpers/MaxAnimator.h"

#include "engine/canvas/Graphics/Image.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(MaxAnimator);

void MaxAnimator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("animationSpeed", animationSpeed);
    fields.Add("visibleState", visibleState);
    fields.Add("hiddenState", hiddenState);
}

void MaxAnimator::AnimateState::Describe(Fields& fields) {
    fields.Add("color", color);
    fields.Add("scale", scale);
    fields.Add("position", position);
    fields.Add("rotation", rotation);
}

void MaxAnimator::OnUpdate() {
    if (currentState == goalState) return;
    // Counted in game time: a speed of 2 covers the way from 0 to 1 in half a second.
    currentState = MoveTowards(currentState, goalState, static_cast<float>(Time::Delta()) * animationSpeed);
    // Taking a pointer to the member lets one lambda mix colours, vectors and floats. At 0.25,
    // scales of 1 hidden and 2 visible give 1.25.
    const auto blend = [this](auto member) { return Lerp(hiddenState.*member, visibleState.*member, currentState); };
    GetObject().SetLocalPosition(blend(&AnimateState::position));
    GetObject().SetLocalScale(blend(&AnimateState::scale));
    GetObject().SetLocalRotation(Rotation::AngleAxis(blend(&AnimateState::rotation), Axis::Forward));
    if (auto* image = GetComponent<Image>()) image->SetColor(blend(&AnimateState::color));
}

}  // namespace Vorlen::UI
