#pragma once

#include "engine/canvas/support/Driver.h"
#include "engine/scene/support/SceneTest.h"

namespace Vorlen::Testing {

/// A scene with a canvas of 1920 by 1080 pixels and pointer events.
class CanvasTest : public SceneTest {
protected:
    CanvasTest();

    /// Puts a template, given as JSON, on the canvas and runs a frame.
    SceneObject& Show(std::string_view json);
    Rect ScreenRectOf(std::string_view path) { return RectTransform::Of(driver.Find(path)).ScreenRect(); }

    SceneObject& canvas;
    SceneObject& events;
    Driver driver{[this] { RunFrame(); }};
};

}  // namespace Vorlen::Testing
