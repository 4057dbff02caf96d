#pragma once

#include "engine/context/StateSet.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// What a context of run state is made of: a StateSet of pieces, steps that run before any of
// them goes, and one context of the kind that is current. Derived is the kind (the engine's
// context, the game's services); each kind has its own current one.
//
// Current() is the context made current by a Scope, or else the process's own, made on first
// use and never destroyed (code that makes none, and statics that reach it at exit, keep
// working). Main thread only.
template <class Derived>
class CurrentContext {
public:
    CurrentContext(const CurrentContext&) = delete;
    CurrentContext& operator=(const CurrentContext&) = delete;

    static Derived& Current() {
        Derived* current = Slot();
        return current != nullptr ? *current : Process();
    }

    StateSet& State() { return state_; }

    // A step for the destructor, before any piece goes; the last added runs first.
    void AtTeardown(std::function<void()> step) { teardown_.push_back(std::move(step)); }

    // A fresh context, current while the scope lives; the previous one is current again after.
    class Scope {
    public:
        Scope() : context_(std::make_unique<Derived>()), previous_(Slot()) {
            Slot() = context_.get();
        }
        ~Scope() {
            context_.reset();
            Slot() = previous_;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        Derived& Context() { return *context_; }

    private:
        std::unique_ptr<Derived> context_;
        Derived* previous_;
    };

protected:
    CurrentContext() = default;
    // Runs the teardown steps, then destroys the pieces, last made first; the context is
    // current meanwhile, so that what goes can still reach the rest.
    ~CurrentContext() {
        Derived* outer = Slot();
        Slot() = static_cast<Derived*>(this);
        while (!teardown_.empty()) {
            auto step = std::move(teardown_.back());
            teardown_.pop_back();
            step();
        }
        state_.Clear();
        Slot() = outer == this ? nullptr : outer;
    }

private:
    static Derived*& Slot() {
        static Derived* current = nullptr;
        return current;
    }
    // Makes the process's own context current. Out of line, so that Current() stays a load and a
    // test wherever it is inlined (the clock is read that way in every Update).
    [[gnu::noinline]] static Derived& Process() {
        static Derived* const process = new Derived();
        Slot() = process;
        return *process;
    }

    std::vector<std::function<void()>> teardown_;
    StateSet state_;
};

} // namespace engine
