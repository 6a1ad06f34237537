/*
 * Derives the camera's field of view or orthographic size from the target's shape and the zoom.
 * The size is checked at the start of each frame and before rendering, but the work is repeated
 * only when it changes or when forced. Each recalculation ends in OnFOVUpdated, so that listeners
 * can follow the view.
 */
#include "presentation/CameraController/SmartFOV.h"

#include "engine/scene/World.h"

namespace Vorlen::Presentation {

VORLEN_COMPONENT(SmartFOV);

void SmartFOV::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("perspectiveFovVertical", perspectiveFovVertical);
    fields.Add("perspectiveFovHorizontal", perspectiveFovHorizontal);
    fields.Add("orthographicSizeHorizontal", orthographicSizeHorizontal);
    fields.Add("orthographicSizeVertical", orthographicSizeVertical);
    fields.Add("mixType", mixType);
    fields.Add("forceUpdateEveryFrame", forceUpdateEveryFrame);
}

void SmartFOV::OnCreate() {
    camera = GetComponent<Camera>();
    camera->OnBeforeRender.Add(this, &SmartFOV::AdjustForTarget);
    // Rays are cast in frames that are not drawn too.
    World::Current().OnFrameStart.Add(this, &SmartFOV::AdjustForTarget);
    AdjustForTarget();
}

void SmartFOV::AdjustForTarget() {
    if (IsEnabled()) AdjustForResolution(RoundToInt(camera->PixelSize().x), RoundToInt(camera->PixelSize().y));
}

void SmartFOV::AdjustForResolution(int x, int y) {
    if (x == adjustedX && y == adjustedY && !forceUpdateEveryFrame) return;
    adjustedX = x;
    adjustedY = y;
    UpdateFOV();
}

void SmartFOV::ApplyZoom(float zoom) {
    zoomMultiplier = zoom;
    UpdateFOV();
}

void SmartFOV::UpdateFOV() {
    // No size is known yet, and the aspect would divide by zero. ApplyZoom has stored its factor
    // by then, so the first real size picks it up.
    if (adjustedX <= 0 || adjustedY <= 0) return;
    const float aspect = static_cast<float>(adjustedX) / static_cast<float>(adjustedY);
    if (camera->IsOrthographic()) {
        SetOrthographicSize(aspect);
    } else {
        SetPerspectiveFov(aspect);
    }
    OnFOVUpdated.Raise();
}

void SmartFOV::SetOrthographicSize(float aspectRatio) {
    // A horizontal size of 20 at an aspect of 2 becomes 10, which can then be compared with the
    // vertical one.
    camera->SetOrthographicSize(Pick(orthographicSizeHorizontal / aspectRatio, orthographicSizeVertical));
}

void SmartFOV::SetPerspectiveFov(float aspectRatio) {
    // Converts the horizontal angle to the vertical one that shows the same width: 60 degrees at
    // 16:9 give about 36, and a zoom of 2 then halves that to 18.
    const float fromHorizontal =
        2 * Atan2Degrees(std::tan(perspectiveFovHorizontal * DegreesToRadians / 2), aspectRatio);
    camera->SetFieldOfView(Pick(fromHorizontal, perspectiveFovVertical) / zoomMultiplier);
}

float SmartFOV::Pick(float horizontalValue, float verticalValue) const {
    switch (mixType) {
        case MixType::Min:
            return std::min(horizontalValue, verticalValue);
        case MixType::Max:
            return std::max(horizontalValue, verticalValue);
        case MixType::Horizontal:
            return horizontalValue;
        case MixType::Vertical:
            return verticalValue;
        case MixType::Average:
            break;
    }
    // Reached for Average, and for a value that matches no case.
    return (horizontalValue + verticalValue) / 2;
}

}  // namespace Vorlen::Presentation
