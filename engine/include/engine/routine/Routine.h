#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class AsyncOperation;

// A frame-stepped routine: a C++20 coroutine that returns Routine and waits with co_await.
//
//   Routine Fade(float seconds) {
//       co_await WaitSeconds(seconds);
//       co_await NextFrame();
//   }
//   StartRoutine(Fade(0.5f)); // from a component
//
// A started routine runs at once up to its first co_await; after that the engine resumes it
// once per frame, after every component's Update, when what it waits for has happened. A wait
// begun in a frame is first checked in the next frame. Write routines as member functions or
// free functions: a coroutine lambda's captures die with the lambda object, not with the
// routine. A routine that throws is logged and ends.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Frame, Seconds, RealSeconds, Until, Child };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        std::int64_t frame = 0;       // the frame in which the wait began
        std::int64_t lastCounted = 0; // the last frame whose delta was taken off `seconds`
        double seconds = 0.0;
        std::function<bool()> until;
        std::unique_ptr<Routine> child;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }

    // Resumes the routine if what it waits for has happened; false once it has finished.
    // The component that owns the routine calls this once per frame.
    bool Tick();

    // co_await another routine: it starts at once and the caller goes on when it ends.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    bool Ready();
    Handle handle_;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready();
    void await_suspend(Handle parent);
    void await_resume() {}
};
inline Routine::ChildAwaiter Routine::operator co_await() && {
    return ChildAwaiter{std::move(*this)};
}

// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Waits this many game-clock seconds: stands still while the time scale is 0.
struct WaitSeconds {
    explicit WaitSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Waits this many real seconds, whatever the time scale.
struct WaitRealSeconds {
    explicit WaitRealSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Goes on at once if the condition holds, else checks it once per frame.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};

// Waits until an asynchronous scene load or unload is done (a null operation: no wait).
struct WaitForOperation {
    explicit WaitForOperation(std::shared_ptr<AsyncOperation> op) : operation(std::move(op)) {}
    std::shared_ptr<AsyncOperation> operation;
    bool await_ready() const;
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};

// Identifies a routine started on a component, for StopRoutine.
using RoutineId = std::uint64_t;

} // namespace engine
