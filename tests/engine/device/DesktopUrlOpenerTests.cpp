#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "engine/base/Time.h"
#include "engine/device/DesktopUrlOpener.h"

namespace Vorlen::Testing {
namespace {

using namespace std::chrono_literals;

/// The opener's verdict on `url`, polled as frames would while `program` runs; the clock moves only when told to.
struct Opening {
    Opening(const std::string& program, const std::string& url) : opener(program, 1.5) {
        opener.Open(url, [this](bool opened) { verdict = opened; });
    }

    /// Polls until the verdict, for ten seconds of real time at most.
    std::optional<bool> Await() {
        for (int frame = 0; frame < 1000 && !verdict; ++frame) {
            std::this_thread::sleep_for(10ms);
            opener.Poll();
        }
        return verdict;
    }

    ManualClock clock;
    DesktopUrlOpener opener;
    std::optional<bool> verdict;
};

TEST(DesktopUrlOpener, TellsOfAnOpenerThatFailsOrIsMissingAndOfOneThatSucceeds) {
    const std::pair<const char*, bool> cases[] = {{"true", true}, {"false", false}};
    for (const auto& [program, opened] : cases) {
        Opening opening(program, "https://example.com");
        EXPECT_EQ(opening.Await(), opened) << program;
    }
    Opening missing("no-such-opener", "https://example.com");
    EXPECT_EQ(missing.verdict, false) << "told at once";
}

TEST(DesktopUrlOpener, NeverWaitsForTheOpenerAndTakesOneThatStaysForSuccess) {
    // It shows the address for two seconds, longer than the verdict takes.
    Opening opening("sleep", "2");
    opening.opener.Poll();
    EXPECT_EQ(opening.verdict, std::nullopt);
    opening.clock.Advance(1.5);
    opening.opener.Poll();
    EXPECT_EQ(opening.verdict, true);
}

}  // namespace
}  // namespace Vorlen::Testing
