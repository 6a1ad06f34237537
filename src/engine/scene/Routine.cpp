/*
 * Runs coroutines that can wait for frames, times or each other. Awaiting a wait object stores the
 * innermost frame and its conditions in the RoutineRun; once IsDue holds, Step resumes that frame.
 * A nested routine shares its caller's run and hands control back when it finishes.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/RoutineRun.h"

namespace Vorlen::inline Engine {

namespace {

void Suspend(Routine::Frame frame, RoutineRun::Wait wait) {
    frame.promise().run->innermost = frame;
    frame.promise().run->wait = std::move(wait);
}

}  // namespace

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame finished) noexcept {
    const promise_type& promise = finished.promise();
    // After Stop the caller must not go on, so control returns to whoever resumed the coroutine,
    // as it does when there is no caller.
    return promise.caller && promise.run->running ? promise.caller : std::noop_coroutine();
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

Routine::Frame Routine::await_suspend(Frame caller) {
    frame.promise().run = caller.promise().run;
    frame.promise().caller = caller;
    // Returning the frame starts the nested routine at once, within the same step.
    return frame;
}

void Routine::await_resume() const {
    // An error in a nested routine surfaces in its caller, at the co_await.
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

void NextFrame::await_suspend(Routine::Frame frame) const {
    Suspend(frame, {.frame = Time::Frame() + 1, .frameOnly = true});
}

void EndOfFrame::await_suspend(Routine::Frame frame) const {
    Suspend(frame, {.untilEndOfFrame = true, .frameOnly = true});
}

void WaitSeconds::await_suspend(Routine::Frame frame) const {
    // Both conditions must hold, so even a wait of 0 seconds lasts until the next frame.
    Suspend(frame, {.frame = Time::Frame() + 1, .scaledTime = Time::Scaled() + seconds});
}

void WaitRealSeconds::await_suspend(Routine::Frame frame) const {
    Suspend(frame, {.frame = Time::Frame() + 1, .realTime = Time::Real() + seconds});
}

bool RoutineHandle::IsRunning() const {
    const auto target = run.lock();
    return target && target->running;
}

void RoutineHandle::Stop() {
    // Only clears the flag: code now executing goes on to its next suspension, after which IsDue
    // stays false.
    if (const auto target = run.lock()) target->running = false;
}

void RoutineHandle::await_suspend(Routine::Frame frame) const {
    Suspend(frame, {.other = *this});
}

// Reads the member, since the argument has been moved from; routine must therefore be declared
// before innermost.
RoutineRun::RoutineRun(Routine started) : routine(std::move(started)), innermost(routine.frame) {
    routine.frame.promise().run = this;
}

bool RoutineRun::IsDue(bool atEndOfFrame) const {
    return running && wait.untilEndOfFrame == atEndOfFrame && Time::Frame() >= wait.frame &&
           Time::Scaled() >= wait.scaledTime && Time::Real() >= wait.realTime && !wait.other.IsRunning();
}

void RoutineRun::Step() {
    innermost.resume();
    // The outermost frame decides: a nested routine may have ended while its caller now waits.
    if (!routine.frame.done()) return;
    running = false;
    if (routine.frame.promise().failure) Log::Exception(routine.frame.promise().failure);
}

}  // namespace Vorlen::inline Engine
