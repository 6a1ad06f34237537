/*
 * Checks that a camera's mapping between world and screen works both ways, and that the hooks
 * around rendering run camera by camera. Cameras come from JSON templates, and the hooks need only
 * a frame, not a graphics device.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/support/SceneTest.h"

namespace Vorlen::Testing {
namespace {

using CameraTest = SceneTest;

TEST_F(CameraTest, RaysAndScreenPointsAgree) {
    Screen::SetSize(800, 400);
    // Both lenses show 10 units above and below the centre at a depth of 10, so 400 pixels cover
    // 20 units. The point (10, 0, 5) thus lies at 400 + 10 * 20 = 600 and 200 + 5 * 20 = 300 under
    // either.
    for (const std::string lens : {R"("fieldOfView": 90)", R"("orthographic": true, "orthographicSize": 10)"}) {
        SCOPED_TRACE(lens);
        const Camera& camera = *ReadTemplate(R"({"name": "Eye", "position": [0, 10, 0], "rotation": [90, 0, 0],
            "components": {"Camera": {)" + lens +
                                             "}}}")
                                    .Clone()
                                    ->GetComponent<Camera>();

        // Seen from above, x runs to the right and z up the screen.
        EXPECT_LT(glm::distance(camera.WorldToScreenPoint({10, 0, 5}), Vector3(600, 300, 10)), 0.01f);
        // Wherever the ray starts, it is followed down to the ground at y = 0.
        const Ray ray = camera.ScreenPointToRay({600, 300});
        EXPECT_LT(glm::distance(ray.PointAt(-ray.origin.y / ray.direction.y), Vector3(10, 0, 5)), 0.001f);
        EXPECT_NEAR(glm::length(ray.direction), 1, 0.001f);
    }
}

TEST_F(CameraTest, HooksRunInOrderOfDepthWithoutADevice) {
    // Front is listed first but has the greater depth, so an order taken from the tree would fail
    // the test.
    SceneObject& rig = *ReadTemplate(R"({"name": "Rig", "children": [
        {"name": "Front", "components": {"Camera": {"depth": 1, "main": true}}},
        {"name": "Back", "components": {"Camera": {}}}]})")
                            .Clone();
    std::vector<std::string> calls;
    for (Camera* camera : rig.GetComponentsInChildren<Camera>()) {
        // `camera` is captured by value, since the loop variable is gone when the frame calls the
        // hook.
        camera->OnBeforeRender.Add(this, [&, camera] { calls.push_back("before " + camera->GetObject().Name()); });
        camera->OnAfterRender.Add(this, [&, camera] { calls.push_back("after " + camera->GetObject().Name()); });
    }
    RunFrame();
    EXPECT_THAT(calls, testing::ElementsAre("before Back", "after Back", "before Front", "after Front"));

    EXPECT_EQ(Camera::Main()->GetObject().Name(), "Front");
    rig.Find("Front")->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace Vorlen::Testing
