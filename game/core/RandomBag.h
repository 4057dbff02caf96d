#pragma once

#include "core/Collections.h"
#include "core/IntWrapper.h"
#include "core/SeededRandom.h"

#include "engine/platform/Log.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace doorsworth {

// Hands out every item of a fixed collection once per cycle in shuffled order, then refills
// and reshuffles itself, never handing out the last item of a cycle first in the next one
// (with at least two items). Items are told apart by identity: two equal objects are two items.
//
// The number and order of draws are fixed, since bags that share a seeded generator decide
// which rooms a seed builds: n - 1 draws per shuffle of n items, plus n - 2 when the shuffled
// front is the item handed out last.
//
// Ownership: the bag shares ownership of its items. The generator is either the bag's own or
// the caller's; a caller's generator must outlive the bag.
template <typename T>
class RandomBag {
public:
    using Item = std::shared_ptr<T>;

    // Shuffles with the caller's generator, which it does not own.
    RandomBag(std::vector<Item> objects, SeededRandom& random)
        : objects_(std::move(objects)), bag_(objects_), random_(&random) {
        Shuffle();
    }
    // Shuffles with a generator of its own, seeded from the unseeded generator.
    explicit RandomBag(std::vector<Item> objects)
        : objects_(std::move(objects)), bag_(objects_),
          ownRandom_(std::make_unique<SeededRandom>(SeededRandom::Unseeded())),
          random_(ownRandom_.get()) {
        Shuffle();
    }

    RandomBag(RandomBag&&) noexcept = default;
    RandomBag& operator=(RandomBag&&) noexcept = default;
    RandomBag(const RandomBag&) = delete;
    RandomBag& operator=(const RandomBag&) = delete;

    // The integers 0 to maxValue, both included (none for maxValue < 0).
    static RandomBag<IntWrapper> CreateIntBag(int maxValue, SeededRandom& random) {
        return RandomBag<IntWrapper>(IntItems(maxValue), random);
    }
    static RandomBag<IntWrapper> CreateIntBag(int maxValue) {
        return RandomBag<IntWrapper>(IntItems(maxValue));
    }

    // The next item, shared with the bag. Picking from a bag over no items is a caller error:
    // it is logged and throws std::logic_error.
    Item PickNext() {
        if (bag_.empty()) {
            if (objects_.empty()) {
                engine::Log::Error("RandomBag: PickNext on a bag with no items");
                throw std::logic_error("RandomBag::PickNext on a bag with no items");
            }
            bag_ = objects_;
            Shuffle();
        }
        lastUsedObject_ = bag_.front();
        bag_.erase(bag_.begin());
        return lastUsedObject_;
    }

    // Reshuffles the items left in this cycle; the constructor and every refill call it.
    void Shuffle() {
        Collections::Shuffle(bag_, *random_);
        if (!bag_.empty() && lastUsedObject_ && bag_.front() == lastUsedObject_) {
            bag_.erase(bag_.begin());
            Collections::Shuffle(bag_, *random_);
            bag_.push_back(lastUsedObject_);
        }
    }

    // The number of source items; it does not follow the items left in the cycle.
    int Count() const { return static_cast<int>(objects_.size()); }
    // The items, in their given order.
    const std::vector<Item>& Objects() const { return objects_; }
    // The items still to be handed out in this cycle, the next one first.
    const std::vector<Item>& Remaining() const { return bag_; }
    // The item handed out most recently; none before the first pick.
    const Item& LastUsedObject() const { return lastUsedObject_; }

private:
    static std::vector<std::shared_ptr<IntWrapper>> IntItems(int maxValue) {
        std::vector<std::shared_ptr<IntWrapper>> items;
        for (int i = 0; i <= maxValue; ++i) {
            items.push_back(std::make_shared<IntWrapper>(i));
        }
        return items;
    }

    std::vector<Item> objects_;
    std::vector<Item> bag_;
    Item lastUsedObject_;
    std::unique_ptr<SeededRandom> ownRandom_;
    SeededRandom* random_ = nullptr; // ownRandom_ or the caller's generator
};

} // namespace doorsworth
