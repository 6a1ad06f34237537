#pragma once

#include <atomic>
#include <cstdint>

namespace Vorlen::inline Engine {

/// The source of all time in the program, in seconds. It can be read from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// Since start-up; never goes back.
    virtual double Real() const = 0;
    /// Since 1970.
    virtual double Utc() const = 0;
};

/// A clock that moves only when told to. It is the program's clock for as long as it lives.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double utcAtStart = 1'800'000'000);
    ~ManualClock() override;

    void Advance(double seconds) { real += seconds; }

    double Real() const override { return real; }
    double Utc() const override { return utcAtStart + real; }

private:
    std::atomic<double> real = 0;
    const double utcAtStart;
    const Clock* replaced;
};

/// Time in seconds. `Real` and `Utc` run on inside a frame; the others stand still until the next one.
namespace Time {

double Real();
double Utc();

/// Game time, which the time scale slows, speeds up or stops.
double Scaled();
double Unscaled();
double Delta();
double UnscaledDelta();
uint64_t Frame();

/// The length of a step of the physics pass, in game time.
inline constexpr double FixedDelta = 0.02;

float Scale();
void SetScale(float scale);

/// For the frame loop: starts game time anew, and moves it to the next frame.
void Reset();
void BeginFrame();

}  // namespace Time

}  // namespace Vorlen::inline Engine
