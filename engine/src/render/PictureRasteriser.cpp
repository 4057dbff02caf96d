/*
 * Decodes pictures on a thread of its own so that the owner need not wait for them. Replace sets
 * the queue of pictures wanted later, Add puts one ahead of that queue, and TakeDone or Claim
 * collects results. The job lists, current_, done_ and stopping_ are shared under mutex_, which is
 * released while a picture is decoded. wake_ tells the worker that there may be something to do,
 * and finished_ tells a waiting Claim that the current job is over.
 */
#include "render/PictureRasteriser.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>
#include <utility>

namespace engine {

namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF;

// The renderer's colour modulation: each channel times the colour's, divided by 255 and
// rounded down, so the frame is the same whether the tint is applied here or as it is drawn.
void Multiply(Bitmap& image, std::uint32_t rgb) {
    const unsigned r = (rgb >> 16) & 0xFF;
    const unsigned g = (rgb >> 8) & 0xFF;
    const unsigned b = rgb & 0xFF;
    std::uint8_t* p = image.Data();
    const std::size_t bytes = static_cast<std::size_t>(image.Pitch()) * image.Height();
    for (std::size_t i = 0; i < bytes; i += 4) {
        // Channel 200 under a tint of 128 becomes 25600 / 255 = 100. Alpha is left alone.
        p[i] = static_cast<std::uint8_t>(p[i] * r / 255);
        p[i + 1] = static_cast<std::uint8_t>(p[i + 1] * g / 255);
        p[i + 2] = static_cast<std::uint8_t>(p[i + 2] * b / 255);
    }
}

} // namespace

// The thread starts right here and Run() uses the mutex, conditions and lists at once, so thread_
// has to be declared after them.
PictureRasteriser::PictureRasteriser(ImageCodec& codec)
    : codec_(codec), thread_([this] { Run(); }) {}

PictureRasteriser::~PictureRasteriser() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep. A decode already under way is finished before join() returns.
        stopping_ = true;
        queue_.clear();
        added_.clear();
    }
    wake_.notify_one();
    thread_.join();
}

void PictureRasteriser::Replace(std::vector<Job> jobs) {
    {
        std::lock_guard lock(mutex_);
        // Drops only queued jobs that have not started; the current one, those from Add and
        // finished pictures stay.
        queue_.assign(std::make_move_iterator(jobs.begin()), std::make_move_iterator(jobs.end()));
    }
    wake_.notify_one();
}

void PictureRasteriser::Add(Job job) {
    {
        std::lock_guard lock(mutex_);
        const auto same = [&](const Job& other) {
            return Same(other, job.sprite->Id(), job.size, job.rgb, 0.0f);
        };
        // A match still waiting in queue_ does not count, because added_ is served first.
        if ((current_ && same(*current_)) || std::any_of(added_.begin(), added_.end(), same))
            return;
        added_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::optional<PictureRasteriser::Done> PictureRasteriser::TakeDone() {
    std::lock_guard lock(mutex_);
    if (done_.empty())
        return std::nullopt;
    Done done = std::move(done_.front());
    done_.pop_front();
    // The worker holds off while done_ has a picture, so taking one must wake it.
    wake_.notify_one();
    return done;
}

bool PictureRasteriser::Same(const Job& job, std::uint64_t spriteId, PixelSize size,
                             std::uint32_t rgb, float tolerance) {
    const auto near = [tolerance](int made, int wanted) {
        // The tolerance is a share of the wanted size: 0.25 with 200 wanted accepts 150 to 250,
        // and 0 demands an exact match.
        return std::abs(made - wanted) <= tolerance * static_cast<float>(wanted);
    };
    return job.sprite->Id() == spriteId && job.rgb == rgb && near(job.size.w, size.w) &&
           near(job.size.h, size.h);
}

std::optional<PictureRasteriser::Done> PictureRasteriser::Claim(std::uint64_t spriteId,
                                                                PixelSize size, std::uint32_t rgb,
                                                                float tolerance) {
    std::unique_lock lock(mutex_);
    const auto match = [&](const auto& item) {
        if constexpr (std::is_same_v<std::decay_t<decltype(item)>, Done>)
            return Same(item.job, spriteId, size, rgb, tolerance);
        else
            return Same(item, spriteId, size, rgb, tolerance);
    };
    if (current_ && match(*current_))
        finished_.wait(lock, [&] { return !current_ || !match(*current_); });
    if (auto it = std::find_if(done_.begin(), done_.end(), match); it != done_.end()) {
        Done done = std::move(*it);
        done_.erase(it);
        wake_.notify_one();
        return done;
    }
    for (std::deque<Job>* jobs : {&added_, &queue_}) {
        if (auto it = std::find_if(jobs->begin(), jobs->end(), match); it != jobs->end()) {
            Job job = std::move(*it);
            jobs->erase(it);
            // The job is out of its list, so nobody else will start it. It is decoded on the
            // caller's thread, possibly while the worker decodes another, so the codec must allow
            // both at once.
            lock.unlock();
            return Rasterise(codec_, std::move(job));
        }
    }
    return std::nullopt;
}

bool PictureRasteriser::Idle() {
    std::lock_guard lock(mutex_);
    return queue_.empty() && added_.empty() && !current_ && done_.empty();
}

PictureRasteriser::Done PictureRasteriser::Rasterise(ImageCodec& codec, Job job) {
    Done done;
    done.image = codec.Decode(job.sprite->Bytes(), job.sprite->Format(), job.size);
    // A picture with transparency is left untinted, and tinted tells whoever draws it whether the
    // colour is still to be applied. A failed decode still yields a Done, with no image.
    if (done.image && job.rgb != WHITE && done.image->Opaque()) {
        Multiply(*done.image, job.rgb);
        done.tinted = true;
    }
    done.job = std::move(job);
    return done;
}

void PictureRasteriser::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // One finished picture waits at a time: the owner copies one into its texture over a
        // few frames, and the pictures of a whole room made meanwhile would be held all at once.
        wake_.wait(lock, [this] {
            return stopping_ || ((!queue_.empty() || !added_.empty()) && done_.empty());
        });
        if (stopping_)
            return;
        std::deque<Job>& jobs = added_.empty() ? queue_ : added_;
        current_ = std::move(jobs.front());
        jobs.pop_front();
        // A copy, because Add and Claim compare against current_ while this one is being used up.
        Job job = *current_;
        lock.unlock();
        Done done = Rasterise(codec_, std::move(job));
        lock.lock();
        // Stored before current_ is cleared, under the same lock, so a Claim that was waiting for
        // this job can find it in done_.
        done_.push_back(std::move(done));
        current_.reset();
        finished_.notify_all();
    }
}

} // namespace engine
