#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace doorsworth {

// One event of the hub: an ordered list of (receiver, handler method) entries, each called with
// the event's arguments.
//
// - Entries keep the order in which they were subscribed; the same pair may be present more than
//   once and is then called once per entry.
// - Unsubscribe removes the last entry equal to the given pair, and does nothing without one.
// - An invocation calls exactly the entries present when it starts: subscribing or unsubscribing
//   from inside a handler takes effect from the next invocation. Handlers may invoke other slots
//   (or this one) while it runs.
//
// The slot does not own its receivers. A receiver must unsubscribe before it is destroyed, and
// must stay alive until every invocation that started while it was subscribed has returned;
// scene objects are destroyed at the end of the frame, so their handlers are never running then.
//
// The entry list is shared with running invocations and copied on change, so an invocation
// allocates nothing.
template <typename... Args>
class EventSlot {
public:
    // `handler` may belong to a base class C of the receiver's class R; the pair is then
    // stored as (receiver as a C, handler), so unsubscribe with the same pair.
    template <typename R, typename C>
    requires std::is_base_of_v<C, R>
    void Subscribe(R* receiver, void (C::*handler)(Args...)) {
        Add(MakeEntry<C>(receiver, handler));
    }
    template <typename R, typename C>
    requires std::is_base_of_v<C, R>
    void Subscribe(R* receiver, void (C::*handler)(Args...) const) {
        Add(MakeEntry<C>(receiver, handler));
    }
    template <typename R, typename C>
    requires std::is_base_of_v<C, R>
    void Unsubscribe(R* receiver, void (C::*handler)(Args...)) {
        Remove(MakeEntry<C>(receiver, handler));
    }
    template <typename R, typename C>
    requires std::is_base_of_v<C, R>
    void Unsubscribe(R* receiver, void (C::*handler)(Args...) const) {
        Remove(MakeEntry<C>(receiver, handler));
    }

    // Calls every entry present now, in order. Publishers go through the hub's Dispatch
    // operations; this is the slot's side of them.
    void Invoke(Args... args) const {
        std::shared_ptr<const Entries> snapshot = entries_;
        if (!snapshot) {
            return;
        }
        for (const Entry& entry : *snapshot) {
            entry.call(entry, args...);
        }
    }

    std::size_t Count() const { return entries_ ? entries_->size() : 0; }
    bool IsEmpty() const { return Count() == 0; }

private:
    // Room for a pointer to member function of any class on the platforms we build for.
    static constexpr std::size_t METHOD_SIZE = 2 * sizeof(void*);

    struct Entry {
        void* receiver = nullptr;
        void (*call)(const Entry&, Args...) = nullptr;
        alignas(void*) unsigned char method[METHOD_SIZE] = {};

        bool operator==(const Entry& other) const {
            return receiver == other.receiver && call == other.call &&
                   std::memcmp(method, other.method, METHOD_SIZE) == 0;
        }
    };
    using Entries = std::vector<Entry>;

    template <typename R, typename M>
    static void Call(const Entry& entry, Args... args) {
        M method;
        std::memcpy(&method, entry.method, sizeof(M));
        (static_cast<R*>(entry.receiver)->*method)(args...);
    }

    // The thunk is one function per (receiver type, handler type); with the handler's own bits
    // and the receiver's address it identifies the pair.
    template <typename R, typename M>
    static Entry MakeEntry(R* receiver, M handler) {
        static_assert(sizeof(M) <= METHOD_SIZE, "pointer to member function too large");
        Entry entry;
        entry.receiver = static_cast<void*>(receiver);
        entry.call = &Call<R, M>;
        std::memcpy(entry.method, &handler, sizeof(M));
        return entry;
    }

    void Add(const Entry& entry) {
        auto next = entries_ ? std::make_shared<Entries>(*entries_) : std::make_shared<Entries>();
        next->push_back(entry);
        entries_ = std::move(next);
    }

    void Remove(const Entry& entry) {
        if (!entries_) {
            return;
        }
        auto last = std::find(entries_->rbegin(), entries_->rend(), entry);
        if (last == entries_->rend()) {
            return;
        }
        if (entries_->size() == 1) {
            entries_.reset();
            return;
        }
        auto next = std::make_shared<Entries>(*entries_);
        next->erase(next->begin() + (std::distance(last, entries_->rend()) - 1));
        entries_ = std::move(next);
    }

    // None while the slot is empty.
    std::shared_ptr<const Entries> entries_;
};

} // namespace doorsworth
