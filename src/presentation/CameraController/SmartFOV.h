#pragma once

#include "engine/render/Camera.h"

namespace Vorlen::Presentation {

/// Fits its object's camera to the shape of the screen, or of the texture that it draws to.
class SmartFOV final : public Component {
public:
    VORLEN_NESTED_ENUM(MixType, uint8_t, Min = 24, Max = 42, Average = 100, Horizontal = 124, Vertical = 142);

    Event<> OnFOVUpdated;

    void Describe(Fields& fields) override;

    void AdjustForResolution(int x, int y);
    /// Greater is closer; an orthographic camera ignores it.
    void ApplyZoom(float zoom);
    void UpdateFOV();

private:
    void OnCreate() override;

    void AdjustForTarget();
    void SetOrthographicSize(float aspectRatio);
    void SetPerspectiveFov(float aspectRatio);
    float Pick(float horizontalValue, float verticalValue) const;

    float perspectiveFovVertical = 60;
    float perspectiveFovHorizontal = 60;
    float orthographicSizeHorizontal = 20;
    float orthographicSizeVertical = 20;
    MixType mixType = MixType::Horizontal;
    bool forceUpdateEveryFrame = false;

    Handle<Camera> camera;
    int adjustedX = 0;
    int adjustedY = 0;
    float zoomMultiplier = 1;
};

}  // namespace Vorlen::Presentation
