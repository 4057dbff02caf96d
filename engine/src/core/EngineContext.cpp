/*
 * Keeps one current context behind a static pointer. Current() makes a process-wide one on demand,
 * while a Scope puts its own in place and restores the previous one when it ends. Teardown steps
 * run with their own context current.
 */
#include "engine/core/EngineContext.h"

namespace engine {

EngineContext*& EngineContext::CurrentSlot() {
    static EngineContext* current = nullptr;
    return current;
}

EngineContext& EngineContext::Current() {
    EngineContext*& current = CurrentSlot();
    if (current == nullptr) {
        // Never destroyed: statics of other files may still reach it at exit.
        static EngineContext* const process = new EngineContext();
        current = process;
    }
    return *current;
}

EngineContext::~EngineContext() {
    EngineContext* outer = CurrentSlot();
    CurrentSlot() = this;
    // Steps run last registered first. Each is popped before it runs, so a step that adds another
    // leaves the loop intact.
    while (!teardown_.empty()) {
        auto step = std::move(teardown_.back());
        teardown_.pop_back();
        step();
    }
    state_.Clear();
    CurrentSlot() = outer == this ? nullptr : outer;
}

EngineContext::Scope::Scope()
    : context_(std::make_unique<EngineContext>()), previous_(CurrentSlot()) {
    CurrentSlot() = context_.get();
}

EngineContext::Scope::~Scope() {
    context_.reset();
    CurrentSlot() = previous_;
}

} // namespace engine
