#pragma once

#include "core/EventConnection.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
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
// The slot does not own its receivers. A receiver must be unsubscribed before it is destroyed,
// either by Unsubscribe with the same pair or by holding the EventConnection that Subscribe
// returns (which removes exactly its own entry when destroyed), and must stay alive until every
// invocation that started while it was subscribed has returned; scene objects are destroyed at
// the end of the frame, so their handlers are never running then.
//
// The entry list is shared with running invocations and copied on change, so an invocation
// allocates nothing. Connections reach the list weakly: one that outlives its slot is empty.
template <typename... Args>
class EventSlot {
public:
    EventSlot() = default;
    EventSlot(EventSlot&&) noexcept = default;
    EventSlot& operator=(EventSlot&&) noexcept = default;
    // A copy would share the entries with the original.
    EventSlot(const EventSlot&) = delete;
    EventSlot& operator=(const EventSlot&) = delete;

    // `handler` may belong to a base class C of the receiver's class R; the pair is then
    // stored as (receiver as a C, handler), so unsubscribe with the same pair. The result may
    // be dropped (the entry then stays until Unsubscribe) or kept as an EventConnection.
    template <typename C, std::derived_from<C> R>
    EventSubscription Subscribe(R* receiver, void (C::*handler)(Args...)) {
        return Add(MakeEntry<C>(receiver, handler));
    }
    template <typename C, std::derived_from<C> R>
    EventSubscription Subscribe(R* receiver, void (C::*handler)(Args...) const) {
        return Add(MakeEntry<C>(receiver, handler));
    }
    template <typename C, std::derived_from<C> R>
    void Unsubscribe(R* receiver, void (C::*handler)(Args...)) {
        if (state_) {
            state_->Remove(MakeEntry<C>(receiver, handler));
        }
    }
    template <typename C, std::derived_from<C> R>
    void Unsubscribe(R* receiver, void (C::*handler)(Args...) const) {
        if (state_) {
            state_->Remove(MakeEntry<C>(receiver, handler));
        }
    }

    // Calls every entry present now, in order. Publishers go through the hub's Dispatch
    // operations; this is the slot's side of them.
    void Invoke(Args... args) const {
        if (!state_) {
            return;
        }
        std::shared_ptr<const Entries> snapshot = state_->entries;
        if (!snapshot) {
            return;
        }
        for (const Entry& entry : *snapshot) {
            entry.call(entry, args...);
        }
    }

    std::size_t Count() const { return state_ && state_->entries ? state_->entries->size() : 0; }
    bool IsEmpty() const { return Count() == 0; }

private:
    // Room for a pointer to member function of any class on the platforms we build for.
    static constexpr std::size_t METHOD_SIZE = 2 * sizeof(void*);

    struct Entry {
        void* receiver = nullptr;
        void (*call)(const Entry&, Args...) = nullptr;
        alignas(void*) unsigned char method[METHOD_SIZE] = {};
        // Tells apart equal pairs subscribed more than once; not part of the pair.
        std::uint64_t id = 0;

        // The same (receiver, handler) pair.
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

    // The entry list and the next entry id, shared weakly with the connections.
    struct State final : detail::SlotLink {
        // None while the slot is empty.
        std::shared_ptr<const Entries> entries;
        std::uint64_t nextId = 1;

        void Remove(const Entry& pair) {
            if (!entries) {
                return;
            }
            auto last = std::find(entries->rbegin(), entries->rend(), pair);
            if (last != entries->rend()) {
                Erase(static_cast<std::size_t>(std::distance(last, entries->rend()) - 1));
            }
        }
        void Disconnect(std::uint64_t entryId) override {
            if (const auto index = Find(entryId); index < Count()) {
                Erase(index);
            }
        }
        bool Contains(std::uint64_t entryId) const override { return Find(entryId) < Count(); }

        std::size_t Count() const { return entries ? entries->size() : 0; }
        std::size_t Find(std::uint64_t entryId) const {
            if (!entries) {
                return 0;
            }
            auto it = std::find_if(entries->begin(), entries->end(),
                                   [entryId](const Entry& e) { return e.id == entryId; });
            return static_cast<std::size_t>(std::distance(entries->begin(), it));
        }
        void Erase(std::size_t index) {
            if (entries->size() == 1) {
                entries.reset();
                return;
            }
            auto next = std::make_shared<Entries>(*entries);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(index));
            entries = std::move(next);
        }
    };

    EventSubscription Add(Entry entry) {
        if (!state_) {
            state_ = std::make_shared<State>();
        }
        entry.id = state_->nextId++;
        auto next = state_->entries ? std::make_shared<Entries>(*state_->entries)
                                    : std::make_shared<Entries>();
        next->push_back(entry);
        state_->entries = std::move(next);
        return EventSubscription(state_, entry.id);
    }

    // None until the first subscription.
    std::shared_ptr<State> state_;
};

} // namespace doorsworth
