#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/GetOrAddComponent.h"

namespace Vorlen::UI {

/// Fades the group on its object in and out, and can turn back midway. The group takes touches only while fully shown.
class AlphaChanger final : public Component {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return Group().Alpha(); }
    bool IsVisible() const { return Alpha() > 0 && showing; }

    void Show() { FadeTo(true); }
    void Hide() { FadeTo(false); }
    /// Completes in the next frame.
    void ShowImmediately();
    /// A fade that is running goes on, towards hidden.
    void HideImmediately();

private:
    void OnCreate() override;
    void OnUpdate() override;

    CanvasGroup& Group() const { return GetOrAddComponent<CanvasGroup>(GetObject()); }
    double GetCurrentTime() const { return timeUnscaled ? Time::Real() : Time::Scaled(); }
    void FadeTo(bool shown);
    void SetInteraction(bool enable);

    bool timeUnscaled = false;
    float showHideDuration = 0.5f;
    bool hideOnStart = false;

    bool showing = true;
    std::optional<double> showHideFinishTime;
};

}  // namespace Vorlen::UI
