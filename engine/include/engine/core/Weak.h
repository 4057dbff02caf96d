#pragma once

#include <cstdint>

namespace engine {

// Base of everything a Weak<T> can point at (GameObject, Component). Each instance takes a slot
// in one process-wide table; the slot's generation moves on when the instance is destroyed, so
// a stale handle is recognised instead of dereferenced.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    std::uint32_t SlotIndex() const { return slot_; }
    std::uint32_t Generation() const { return generation_; }

    // True while the instance that held this slot at that generation still exists.
    static bool IsAlive(std::uint32_t slot, std::uint32_t generation);

protected:
    Tracked();
    ~Tracked();

private:
    std::uint32_t slot_;
    std::uint32_t generation_;
};

// A non-owning handle that reads as absent (nullptr) once its target has been destroyed.
// T is GameObject or a Component type. Copyable, cheap, safe to keep across frames.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) // NOLINT(google-explicit-constructor): a handle stands in for a pointer
        : target_(target), slot_(target ? target->SlotIndex() : 0),
          generation_(target ? target->Generation() : 0) {}
    Weak(T& target) : Weak(&target) {} // NOLINT(google-explicit-constructor)

    T* Get() const {
        return target_ != nullptr && Tracked::IsAlive(slot_, generation_) ? target_ : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Weak(); }

    // Two handles are equal when they name the same instance (dead handles compare by identity).
    bool operator==(const Weak& o) const {
        return target_ == o.target_ && slot_ == o.slot_ && generation_ == o.generation_;
    }

private:
    T* target_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace engine
