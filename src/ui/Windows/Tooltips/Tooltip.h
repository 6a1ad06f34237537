#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text/Text.h"
#include "engine/scene/Component.h"
#include "ui/Helpers/AlphaChanger.h"

namespace Vorlen::UI {

/// A small panel beside a control, which stays for a while and fades. It moves and vanishes with that control.
class Tooltip final : public Component {
public:
    enum class TooltipState { Hidden = 0, FadingIn = 2, FadingOut = 3 };

    Event<Tooltip*> OnFadingInStartedEvent;

    void Describe(Fields& fields) override;

    TooltipState State() const { return state; }

    /// The container is its parent, and the area that it stays in.
    void Initialize(RectTransform& ownerRect, RectTransform& containerRect, const std::optional<std::string>& titleText,
                    const std::string& descriptionText);
    void Show();
    /// Starts to fade after `fadeDuration`.
    void Hide() { FadeOutAfter(fadeDuration); }
    void HideImmediately() { FadeOutAfter(0); }
    void AddOnHiddenOnceEvent(std::function<void()> action);

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    double Now() const { return timeUnscaled ? Time::Real() : Time::Scaled(); }
    void SetupTooltipPosition();
    void FadeOutAfter(float seconds);
    void Vanish();

    float yOffset = 30;
    Handle<Text> title;
    Handle<Text> description;
    Handle<AlphaChanger> alphaChanger;
    bool timeUnscaled = false;
    float fadeDuration = 0;

    TooltipState state = TooltipState::Hidden;
    Handle<RectTransform> ownerRectTransform;
    Handle<RectTransform> containerRectTransform;
    std::optional<double> timeToHide;
    std::function<void()> onHiddenAction;
};

}  // namespace Vorlen::UI
