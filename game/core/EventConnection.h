#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace doorsworth {

namespace detail {
// The side of a slot that a connection may reach: the slot's entry list outlives neither the
// slot nor its last connection's interest, so connections hold it weakly.
class SlotLink {
public:
    virtual void Disconnect(std::uint64_t entryId) = 0;
    virtual bool Contains(std::uint64_t entryId) const = 0;

protected:
    ~SlotLink() = default;
};
} // namespace detail

class EventConnection;

// What EventSlot::Subscribe returns: the entry just added. Dropping it changes nothing (the
// entry stays until Unsubscribe); turning it into an EventConnection ties the entry to the
// connection's life.
class EventSubscription {
public:
    EventSubscription(std::weak_ptr<detail::SlotLink> slot, std::uint64_t entryId)
        : slot_(std::move(slot)), entryId_(entryId) {}

private:
    friend class EventConnection;
    std::weak_ptr<detail::SlotLink> slot_;
    std::uint64_t entryId_ = 0;
};

// Owns one entry of one slot and removes it when destroyed, so a receiver that holds its
// connections as members cannot be called after it is gone. Move-only: a move hands the entry
// over and leaves the source empty. A connection may outlive its slot; it is then simply empty.
//
//     connections_.Add(hub.OnLeft.Subscribe(this, &GameController::OnLeftDoorSelected));
class EventConnection {
public:
    EventConnection() = default;
    // Implicit on purpose: `EventConnection c = slot.Subscribe(...)` is the way to take one.
    EventConnection(EventSubscription subscription)
        : slot_(std::move(subscription.slot_)), entryId_(subscription.entryId_) {}
    EventConnection(EventConnection&& other) noexcept
        : slot_(std::move(other.slot_)), entryId_(std::exchange(other.entryId_, 0)) {}
    EventConnection& operator=(EventConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            slot_ = std::move(other.slot_);
            entryId_ = std::exchange(other.entryId_, 0);
        }
        return *this;
    }
    EventConnection(const EventConnection&) = delete;
    EventConnection& operator=(const EventConnection&) = delete;
    ~EventConnection() { Disconnect(); }

    // Removes the entry now, if it is still there; the connection is empty afterwards.
    void Disconnect() {
        if (auto slot = slot_.lock()) {
            slot->Disconnect(entryId_);
        }
        slot_.reset();
        entryId_ = 0;
    }

    // True while the slot lives and still holds this connection's entry (an Unsubscribe of
    // the same pair may have removed it).
    bool IsConnected() const {
        auto slot = slot_.lock();
        return slot && slot->Contains(entryId_);
    }

private:
    std::weak_ptr<detail::SlotLink> slot_;
    std::uint64_t entryId_ = 0;
};

// The connections of one receiver, all removed together when it is destroyed or calls Clear.
class EventConnections {
public:
    void Add(EventConnection connection) { connections_.push_back(std::move(connection)); }
    void Clear() { connections_.clear(); }
    bool IsEmpty() const { return connections_.empty(); }

private:
    std::vector<EventConnection> connections_;
};

} // namespace doorsworth
