#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Owns at most one object of each type that is asked for: the way a context holds the state of
// pieces it does not know. Each piece keeps its state type private to its own source file and
// asks for it with Get<T>(), which makes it on first use; the set destroys what it made in the
// reverse order of making, so a piece made later (which may use an earlier one) goes first.
//
// Main thread only. A T may ask the same set for other types while it is made or destroyed;
// one asked for while the set is being emptied is made again and destroyed in turn.
class StateSet {
public:
    StateSet() = default;
    ~StateSet() { Clear(); }
    StateSet(const StateSet&) = delete;
    StateSet& operator=(const StateSet&) = delete;

    // The set's T, made with `new T()` on first use.
    template <class T>
    T& Get() {
        return Get<T>([] { return std::make_unique<T>(); });
    }
    // The set's T, made with `make()` (a std::unique_ptr<T>) on first use: for types whose
    // constructor only their own class may call.
    template <class T, class Make>
    T& Get(Make make) {
        if (T* found = Find<T>()) {
            return *found;
        }
        return Put<T>(make());
    }
    // The set's T, or none if it has not been made.
    template <class T>
    T* Find() const {
        const std::size_t key = KeyOf<T>();
        return key < byKey_.size() ? static_cast<T*>(byKey_[key]) : nullptr;
    }
    // Replaces the set's T (destroying the one before) with `object`, which may be null.
    template <class T>
    T& Put(std::unique_ptr<T> object) {
        T* raw = object.get();
        Replace(KeyOf<T>(), object.release(), [](void* p) { delete static_cast<T*>(p); });
        return *raw;
    }
    // Destroys the set's T now, if it has one.
    template <class T>
    void Remove() {
        Replace(KeyOf<T>(), nullptr, nullptr);
    }
    // Destroys everything, last made first.
    void Clear();

private:
    struct Held {
        std::size_t key;
        void* object;
        void (*destroy)(void*);
    };

    // One small number per type, the same in every set.
    template <class T>
    static std::size_t KeyOf() {
        static const std::size_t key = NextKey();
        return key;
    }
    static std::size_t NextKey();
    void Replace(std::size_t key, void* object, void (*destroy)(void*));

    std::vector<Held> made_; // in the order of making
    std::vector<void*> byKey_;
};

} // namespace engine
