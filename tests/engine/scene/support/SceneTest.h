#pragma once

#include <gtest/gtest.h>

#include "engine/base/support/LogCatcher.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Vorlen::Testing {

/// A world on a manual clock. The test fails on any error line that it does not take from `log`, and can own
/// callbacks itself.
class SceneTest : public testing::Test, public Object {
protected:
    static constexpr double FrameLength = 1.0 / 60;

    void RunFrame(double seconds = FrameLength);
    void RunFrames(int count);
    void RunFor(double seconds);

    /// Runs frames until `condition` holds, for at most that much time on the manual clock. Answers whether it holds.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 60);

    /// From packed content given as JSON. The template lives as long as the test.
    SceneObject& ReadTemplate(std::string_view json);

    ManualClock clock;
    LogCatcher log;
    std::vector<std::shared_ptr<const Template>> templates;
    World world;
};

}  // namespace Vorlen::Testing
