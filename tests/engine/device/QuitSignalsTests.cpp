/*
 * Checks that a first quit signal only sets a request that the program can ask for, and that the
 * process is killed when the grace time runs out or a second signal comes. The killing cases run
 * in a child process.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "engine/device/QuitSignals.h"

namespace Vorlen::Testing {
namespace {

using namespace std::chrono_literals;

/// A frame that never ends.
[[noreturn]] void WorkForEver() {
    while (true) std::this_thread::sleep_for(1s);
}

TEST(QuitSignals, TheFirstAsksForAnOrderlyEnd) {
    const QuitSignals signals(10s);
    EXPECT_FALSE(QuitSignals::Requested());
    std::raise(SIGTERM);
    EXPECT_TRUE(QuitSignals::Requested());
}

TEST(QuitSignalsDeathTest, AFrameAtLongWorkIsCutShortAfterTheGraceTime) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const QuitSignals signals(100ms);
            std::raise(SIGTERM);
            WorkForEver();
        },
        testing::KilledBySignal(SIGTERM), "");
}

TEST(QuitSignalsDeathTest, ASecondSignalEndsAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // With an hour of grace, only the second signal can end the child in time.
    EXPECT_EXIT(
        {
            const QuitSignals signals(1h);
            std::raise(SIGINT);
            std::raise(SIGINT);
            WorkForEver();
        },
        testing::KilledBySignal(SIGINT), "");
}

}  // namespace
}  // namespace Vorlen::Testing
