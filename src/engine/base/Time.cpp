/*
 * Reads the current clock, the system's unless a ManualClock stands in for it, and keeps the times
 * of the frame. Real and Utc ask the clock at each call; the others return what was last stored in
 * `frame`. The clock pointer is atomic, while `frame` is plain shared data.
 */
#include "engine/base/Time.h"

#include <algorithm>
#include <chrono>

namespace Vorlen::inline Engine {

namespace {

class SystemClock final : public Clock {
public:
    double Real() const override {
        // Time counts from the first call, whenever that comes.
        static const auto start = std::chrono::steady_clock::now();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    double Utc() const override {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
};

struct FrameTime {
    double scaled = 0;
    double unscaled = 0;
    double delta = 0;
    double unscaledDelta = 0;
    uint64_t number = 0;
    float scale = 1;
};

constinit const SystemClock systemClock;
constinit std::atomic<const Clock*> currentClock = &systemClock;
constinit FrameTime frame;

}  // namespace

ManualClock::ManualClock(double utcAtStart) : utcAtStart(utcAtStart) {
    // The destructor puts the replaced clock back, so clocks that overlap must end in the reverse
    // order of their making.
    replaced = currentClock.exchange(this);
}

ManualClock::~ManualClock() {
    currentClock = replaced;
}

double Time::Real() {
    return currentClock.load()->Real();
}

double Time::Utc() {
    return currentClock.load()->Utc();
}

double Time::Scaled() {
    return frame.scaled;
}

double Time::Unscaled() {
    return frame.unscaled;
}

double Time::Delta() {
    return frame.delta;
}

double Time::UnscaledDelta() {
    return frame.unscaledDelta;
}

uint64_t Time::Frame() {
    return frame.number;
}

float Time::Scale() {
    return frame.scale;
}

void Time::SetScale(float scale) {
    frame.scale = std::max(0.0f, scale);
}

void Time::Reset() {
    // Also sets the scale back to 1. Starting from Real() keeps the first delta from covering all
    // the time before.
    frame = {.unscaled = Real()};
}

void Time::BeginFrame() {
    const double now = Real();
    // With 0.02 seconds gone and a scale of 0.5, game time moves by 0.01.
    frame.unscaledDelta = now - frame.unscaled;
    frame.unscaled = now;
    frame.delta = frame.unscaledDelta * frame.scale;
    frame.scaled += frame.delta;
    ++frame.number;
}

}  // namespace Vorlen::inline Engine
