#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/PixelSize.h"
#include "engine/render/Sprite.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace engine {

// Rasterises pictures on one thread of its own, so that a picture a scene is about to show
// (the next room's walls, a full screen each, a tenth of a second in the software renderer) is
// ready before it is drawn. One thread: the pictures come a few at a time, and each thread
// costs its own allocator arena.
//
// A job's colour other than white is multiplied into a fully opaque picture (a tinted wall),
// exactly as the renderer would modulate it, so the frame can copy it as it is. A translucent
// picture stays as decoded, since a modulated blend rounds otherwise.
//
// Owner thread only, except for the rasterising. The codec is not owned and must outlive this;
// its Decode must be safe to call from another thread.
class PictureRasteriser {
public:
    struct Job {
        std::shared_ptr<const Sprite> sprite;
        PixelSize size;
        std::uint32_t rgb = 0xFFFFFF;
    };
    struct Done {
        Job job;
        // None when the picture does not decode.
        std::optional<Bitmap> image;
        // The job's colour is in the picture.
        bool tinted = false;
    };

    explicit PictureRasteriser(ImageCodec& codec);
    ~PictureRasteriser();
    PictureRasteriser(const PictureRasteriser&) = delete;
    PictureRasteriser& operator=(const PictureRasteriser&) = delete;

    // Replaces the jobs not started yet (but those added by Add). Results already made stay to
    // be taken.
    void Replace(std::vector<Job> jobs);
    // Queues one job ahead of those Replace sets, and keeps it whatever Replace does: a picture
    // wanted at a new size while a larger one stands in for it. Nothing when the same job is
    // queued or under way already.
    void Add(Job job);
    // One finished job, oldest first.
    std::optional<Done> TakeDone();
    // The result of the job for this picture and colour at a size within `tolerance` (a fraction)
    // of `size`: taken when finished, waited for when under way, done here and now when still
    // queued; none when there is no such job.
    std::optional<Done> Claim(std::uint64_t spriteId, PixelSize size, std::uint32_t rgb,
                              float tolerance);
    // No job queued (by either way), under way or finished and not taken.
    bool Idle();

    // What the thread does with a job (also the owner's, for a job it claims before the thread
    // gets to it).
    static Done Rasterise(ImageCodec& codec, Job job);

private:
    static bool Same(const Job& job, std::uint64_t spriteId, PixelSize size, std::uint32_t rgb,
                     float tolerance);
    void Run();

    ImageCodec& codec_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::deque<Job> queue_;
    std::deque<Job> added_;
    std::optional<Job> current_;
    std::deque<Done> done_;
    bool stopping_ = false;
    // Last, so that it starts once everything above is made.
    std::thread thread_;
};

} // namespace engine
