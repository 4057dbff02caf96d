/*
 * Runs coroutines a frame at a time. Each awaiter's await_suspend records in the promise what the
 * routine waits for and the frame in which the wait began. Tick asks Ready whether that wait is
 * over, and if so clears it and resumes the coroutine up to its next wait. A child routine belongs
 * to its parent's promise and advances only through the parent.
 */
#include "engine/routine/Routine.h"

#include "engine/platform/Log.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/time/Time.h"

#include <exception>

namespace engine {

namespace {
// lastCounted starts at the current frame, so the delta of the frame in which a timed wait begins
// is not subtracted from it.
void BeginWait(Routine::Handle routine, Routine::WaitKind kind) {
    auto& p = routine.promise();
    p.wait = kind;
    p.frame = Time::FrameCount();
    p.lastCounted = p.frame;
}
} // namespace

void Routine::promise_type::unhandled_exception() {
    // Neither handler lets the exception out, so it does not reach whoever resumed the coroutine.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine threw and was stopped: ") + e.what());
    } catch (...) {
        Log::Error("A routine threw and was stopped");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

bool Routine::Ready() {
    auto& p = handle_.promise();
    std::int64_t now = Time::FrameCount();
    switch (p.wait) {
    case WaitKind::None:
        return true;
    case WaitKind::Frame:
        return now > p.frame;
    case WaitKind::Seconds:
    case WaitKind::RealSeconds:
        // Only the first check in a frame subtracts time. A 0.05 s wait begun in frame 10 with
        // deltas of 0.02 s leaves 0.03, 0.01 and -0.01, and ends in frame 13.
        if (now > p.lastCounted) {
            p.lastCounted = now;
            p.seconds -=
                p.wait == WaitKind::Seconds ? Time::DeltaTime() : Time::UnscaledDeltaTime();
        }
        return now > p.frame && p.seconds <= 1e-9;
    case WaitKind::Until:
        return now > p.frame && (!p.until || p.until());
    case WaitKind::Child:
        // The child already ran in await_ready, so it waits for a later frame here. When this tick
        // finishes it, the parent resumes in the same frame.
        if (now > p.frame && p.child && !p.child->Done()) {
            p.child->Tick();
        }
        return !p.child || p.child->Done();
    }
    return true;
}

bool Routine::Tick() {
    if (Done()) {
        return false;
    }
    if (!Ready()) {
        return true;
    }
    auto& p = handle_.promise();
    // Cleared before resuming, because the coroutine may record its next wait during resume() and
    // clearing afterwards would wipe it.
    p.wait = WaitKind::None;
    p.until = nullptr;
    p.child.reset();
    // A copy of the handle: the routine may start others on its component, which can move this
    // Routine object inside its owner's list while the frame runs.
    Handle frame = handle_;
    frame.resume();
    return !frame.done();
}

bool Routine::ChildAwaiter::await_ready() {
    // The child's first run happens now, like a routine started on a component.
    child.Tick();
    return child.Done();
}

void Routine::ChildAwaiter::await_suspend(Handle parent) {
    BeginWait(parent, WaitKind::Child);
    parent.promise().child = std::make_unique<Routine>(std::move(child));
}

void NextFrame::await_suspend(Routine::Handle routine) const {
    BeginWait(routine, Routine::WaitKind::Frame);
}

void WaitSeconds::await_suspend(Routine::Handle routine) const {
    BeginWait(routine, Routine::WaitKind::Seconds);
    routine.promise().seconds = seconds;
}

void WaitRealSeconds::await_suspend(Routine::Handle routine) const {
    BeginWait(routine, Routine::WaitKind::RealSeconds);
    routine.promise().seconds = seconds;
}

void WaitUntil::await_suspend(Routine::Handle routine) {
    BeginWait(routine, Routine::WaitKind::Until);
    routine.promise().until = std::move(condition);
}

bool WaitForOperation::await_ready() const {
    return !operation || operation->IsDone();
}

void WaitForOperation::await_suspend(Routine::Handle routine) {
    BeginWait(routine, Routine::WaitKind::Until);
    // await_ready has already let a null operation through without suspending, so the condition
    // needs no null check.
    routine.promise().until = [op = operation] { return op->IsDone(); };
}

} // namespace engine
