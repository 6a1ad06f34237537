/*
 * Sets up the scene that canvas tests play in, with a fixed screen size, a canvas and an event
 * system, and shows templates as the canvas's children.
 */
#include "engine/canvas/support/CanvasTest.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Events/EventSystem.h"
#include "engine/render/Screen.h"

namespace Vorlen::Testing {

CanvasTest::CanvasTest() : canvas(*SceneObject::Create("Canvas")), events(*SceneObject::Create("Events")) {
    Screen::SetSize(1920, 1080);
    canvas.AddComponent<Canvas>();
    events.AddComponent<EventSystem>();
}

SceneObject& CanvasTest::Show(std::string_view json) {
    SceneObject& shown = *ReadTemplate(json).Clone(&canvas);
    RunFrame();
    return shown;
}

}  // namespace Vorlen::Testing
