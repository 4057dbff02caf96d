#pragma once

#include "core/Collections.h"
#include "core/IntWrapper.h"
#include "core/SeededRandom.h"

#include "engine/platform/Log.h"

#include <cstdint>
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
//
// The cycle is kept as places in the source list rather than as copies of the items: shuffling
// places hands out the same items in the same order, and a pick neither allocates nor touches
// a reference count (the level builds a floor with two picks per room).
template <typename T>
class RandomBag {
public:
    using Item = std::shared_ptr<T>;

    // Shuffles with the caller's generator, which it does not own.
    RandomBag(std::vector<Item> objects, SeededRandom& random)
        : objects_(std::move(objects)), random_(&random) {
        Refill();
    }
    // Shuffles with a generator of its own, seeded from the unseeded generator.
    explicit RandomBag(std::vector<Item> objects)
        : objects_(std::move(objects)),
          ownRandom_(std::make_unique<SeededRandom>(SeededRandom::Unseeded())),
          random_(ownRandom_.get()) {
        Refill();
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

    // The next item; the reference stays valid for the bag's life. Picking from a bag over no
    // items is a caller error: it is logged and throws std::logic_error.
    const Item& PickNext() {
        if (bag_.empty()) {
            if (objects_.empty()) {
                engine::Log::Error("RandomBag: PickNext on a bag with no items");
                throw std::logic_error("RandomBag::PickNext on a bag with no items");
            }
            Refill();
        }
        lastUsed_ = bag_.front();
        bag_.erase(bag_.begin());
        return objects_[lastUsed_];
    }

    // Reshuffles the items left in this cycle; the constructor and every refill call it.
    void Shuffle() {
        Collections::Shuffle(bag_, *random_);
        const Item& last = LastUsedObject();
        if (!bag_.empty() && last && objects_[bag_.front()] == last) {
            const Place front = bag_.front();
            bag_.erase(bag_.begin());
            Collections::Shuffle(bag_, *random_);
            bag_.push_back(front);
        }
    }

    // The number of source items; it does not follow the items left in the cycle.
    int Count() const { return static_cast<int>(objects_.size()); }
    // The items, in their given order.
    const std::vector<Item>& Objects() const { return objects_; }
    // The items still to be handed out in this cycle, the next one first (a copy).
    std::vector<Item> Remaining() const {
        std::vector<Item> remaining;
        remaining.reserve(bag_.size());
        for (const Place place : bag_) {
            remaining.push_back(objects_[place]);
        }
        return remaining;
    }
    // The item handed out most recently; none before the first pick.
    const Item& LastUsedObject() const {
        static const Item none;
        return lastUsed_ == NONE ? none : objects_[lastUsed_];
    }

private:
    using Place = std::uint32_t;
    static constexpr Place NONE = static_cast<Place>(-1);

    // Every item again, in the given order, then shuffled.
    void Refill() {
        bag_.resize(objects_.size());
        for (std::size_t i = 0; i < bag_.size(); ++i) {
            bag_[i] = static_cast<Place>(i);
        }
        Shuffle();
    }

    // One block holds all the numbers; each is still an object of its own, with its own
    // address, and the items share the block's ownership.
    static std::vector<std::shared_ptr<IntWrapper>> IntItems(int maxValue) {
        std::vector<std::shared_ptr<IntWrapper>> items;
        if (maxValue < 0) {
            return items;
        }
        const auto count = static_cast<std::size_t>(maxValue) + 1;
        auto block = std::make_shared<std::vector<IntWrapper>>();
        block->reserve(count);
        items.reserve(count);
        for (int i = 0; i <= maxValue; ++i) {
            items.emplace_back(block, &block->emplace_back(i));
        }
        return items;
    }

    std::vector<Item> objects_;
    std::vector<Place> bag_; // places in objects_ of the items left in this cycle, next first
    Place lastUsed_ = NONE;  // the place of the item handed out most recently
    std::unique_ptr<SeededRandom> ownRandom_;
    SeededRandom* random_ = nullptr; // ownRandom_ or the caller's generator
};

} // namespace doorsworth
