/*
 * Drives the test's world by hand: a frame first moves the manual clock and then runs the world,
 * and the longer runs repeat that one step.
 */
#include "engine/scene/support/SceneTest.h"

namespace Vorlen::Testing {

void SceneTest::RunFrame(double seconds) {
    clock.Advance(seconds);
    world.RunFrame();
}

void SceneTest::RunFrames(int count) {
    while (count-- > 0) RunFrame();
}

void SceneTest::RunFor(double seconds) {
    RunFrames(RoundToInt(seconds / FrameLength));
}

bool SceneTest::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The condition is tested before the time, so one that already holds runs no frame.
    for (const double end = clock.Real() + maxSeconds; !condition(); RunFrame()) {
        if (clock.Real() >= end) return false;
    }
    return true;
}

SceneObject& SceneTest::ReadTemplate(std::string_view json) {
    struct BuiltInReader : ContentReader {
        AnyAsset LoadAsset(std::string_view path) override { return Resources::LoadAny(path); }
    } reader;
    return templates.emplace_back(Template::Read(Json::Parse(json), reader))->Root();
}

}  // namespace Vorlen::Testing
