#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Vorlen::inline Engine {

struct RoutineRun;

/// Work that spans frames, started with `Component::StartRoutine`. Inside it, `co_await` one of the waits below,
/// another `Routine`, or the handle of one that is running. Write routines as methods and take arguments by value: a
/// lambda's captures and a reference's target are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) noexcept;
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct RoutineRun;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

struct RoutineWait {
    bool await_ready() const { return false; }
    void await_resume() const {}
};

struct NextFrame : RoutineWait {
    void await_suspend(Routine::Frame frame) const;
};

/// Goes on after the late pass and the drawing.
struct EndOfFrame : RoutineWait {
    void await_suspend(Routine::Frame frame) const;
};

/// Game time; lasts at least until the next frame.
struct WaitSeconds : RoutineWait {
    explicit WaitSeconds(double seconds) : seconds(seconds) {}
    void await_suspend(Routine::Frame frame) const;

    double seconds;
};

struct WaitRealSeconds : RoutineWait {
    explicit WaitRealSeconds(double seconds) : seconds(seconds) {}
    void await_suspend(Routine::Frame frame) const;

    double seconds;
};

/// Names a started routine. Dropping it stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    std::weak_ptr<RoutineRun> run;
};

}  // namespace Vorlen::inline Engine
