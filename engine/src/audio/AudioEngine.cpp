/*
 * Plays clips as voices, each with its own cursor, position, gains and owner, and mixes them into
 * stereo blocks. When the backend pulls samples, Mix moves the voices forward; otherwise elapsed
 * time does, through Update or through FollowClockLocked, which the voice calls run first so that
 * they act on the present state. The voice list is guarded by mutex_, and the methods ending in
 * Locked need it held by their caller. Samples are produced during a time advance only if a
 * NullAudioBackend records its output.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/StereoPan.h"
#include "engine/context/EngineContext.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioEngine& AudioEngine::Instance() {
    return EngineContext::Current().State().Get<AudioEngine>(
        [] { return std::unique_ptr<AudioEngine>(new AudioEngine()); });
}

// The constructor and SetBackend both fall back to a NullAudioBackend, so the other methods use
// backend_ without a null test.
AudioEngine::AudioEngine() : backend_(std::make_unique<NullAudioBackend>()) {}

AudioEngine::~AudioEngine() {
    // A device backend stops its audio thread before the voices go.
    backend_.reset();
}

void AudioEngine::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Destroyed outside the lock: closing a device waits for its callback, which takes it.
    std::unique_ptr<AudioBackend> old = std::move(backend_);
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    old.reset();
    pendingFrames_ = 0.0;
}

NullAudioBackend* AudioEngine::Recorder() {
    // Null while a backend of another type is in use.
    return dynamic_cast<NullAudioBackend*>(backend_.get());
}

AudioEngine::VoiceId AudioEngine::Play(OwnerId owner, std::shared_ptr<const AudioClip> clip,
                                       float volume, float scale, bool loop, bool oneShot,
                                       std::shared_ptr<const AudioMixerGroup> group, float pan) {
    // An empty clip must not become a voice: AdvanceLocked takes a looping position modulo the
    // clip length, which would divide by zero.
    if (!clip || clip->Frames() == 0) {
        return 0;
    }
    AudioBackend::PlayRecord record;
    record.clip = clip->Name();
    record.group = group ? group->Name() : "";
    record.sourceVolume = volume;
    record.scale = scale;
    // NaN would pass through clamp unchanged, so a pan that is not finite becomes centre first.
    record.pan = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    // The gain at the start, for the record only. MixLocked works it out again for each block, so
    // later volume or group changes are heard.
    record.volume = volume * scale * (group ? group->EffectiveGain() : 1.0f);
    record.loop = loop;
    record.oneShot = oneShot;
    record.frame = Time::FrameCount();

    // Opening a stream reads its headers: outside the lock the audio thread takes.
    std::unique_ptr<AudioClip::Cursor> cursor = clip->OpenCursor();
    VoiceId id = 0;
    {
        std::lock_guard lock(mutex_);
        // Catches up before the new voice joins the list; otherwise the voice would be moved
        // forward by time that passed before it started.
        FollowClockLocked();
        id = ++lastVoice_;
        voices_.push_back({id, owner, std::move(clip), std::move(group), 0, volume, scale,
                           record.pan, loop, std::move(cursor)});
    }
    // Called after the lock is released, so the backend's handler does not run under mutex_.
    backend_->OnPlay(record);
    return id;
}

void AudioEngine::StopVoice(VoiceId voice) {
    std::lock_guard lock(mutex_);
    FollowClockLocked();
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void AudioEngine::StopOwner(OwnerId owner) {
    std::lock_guard lock(mutex_);
    FollowClockLocked();
    std::erase_if(voices_, [owner](const Voice& v) { return v.owner == owner; });
}

void AudioEngine::SetOwnerVolume(OwnerId owner, float volume) {
    std::lock_guard lock(mutex_);
    // The time up to now is settled first, so a recording keeps the old volume for the part
    // already played.
    FollowClockLocked();
    for (Voice& v : voices_) {
        if (v.owner == owner) {
            v.volume = volume;
        }
    }
}

void AudioEngine::SetOwnerGroup(OwnerId owner, std::shared_ptr<const AudioMixerGroup> group) {
    std::lock_guard lock(mutex_);
    FollowClockLocked();
    for (Voice& v : voices_) {
        if (v.owner == owner) {
            // Copied, not moved, because an owner may have several voices.
            v.group = group;
        }
    }
}

void AudioEngine::SetVoicePan(VoiceId voice, float pan) {
    std::lock_guard lock(mutex_);
    FollowClockLocked();
    for (Voice& v : voices_) {
        if (v.id == voice) {
            v.pan = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
        }
    }
}

void AudioEngine::SetVoiceLoop(VoiceId voice, bool loop) {
    std::lock_guard lock(mutex_);
    FollowClockLocked();
    for (Voice& v : voices_) {
        if (v.id == voice) {
            // Switching the loop off lets the voice finish its current pass, after which it is
            // removed.
            v.loop = loop;
        }
    }
}

bool AudioEngine::IsVoicePlaying(VoiceId voice) {
    std::lock_guard lock(mutex_);
    FollowClockLocked();
    // The catch-up above has already removed voices that ended by now, so being in the list means
    // playing. Zero is what Play returns when nothing started.
    return voice != 0 &&
           std::ranges::any_of(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool AudioEngine::IsOwnerPlaying(OwnerId owner) {
    std::lock_guard lock(mutex_);
    FollowClockLocked();
    return std::ranges::any_of(voices_, [owner](const Voice& v) { return v.owner == owner; });
}

int AudioEngine::VoiceCount() {
    std::lock_guard lock(mutex_);
    FollowClockLocked();
    return static_cast<int>(voices_.size());
}

void AudioEngine::Mix(std::span<float> out) {
    std::lock_guard lock(mutex_);
    MixLocked(out);
}

void AudioEngine::MixLocked(std::span<float> out) {
    std::ranges::fill(out, 0.0f);
    const std::size_t frames = out.size() / AudioClip::MIX_CHANNELS;
    for (Voice& v : voices_) {
        const std::size_t clipFrames = v.clip->Frames();
        // Read once per block, so a change of group gain takes effect from the next block on.
        const float gain = v.volume * v.scale * (v.group ? v.group->EffectiveGain() : 1.0f);
        const StereoGains sides = StereoGains::EqualPower(v.pan);
        std::size_t written = 0;
        // A looping voice may wrap within one block. At frame 250 of a 300-frame clip, a block of
        // 128 takes 50 frames, returns to 0 and takes 78 more.
        while (written < frames && v.frame < clipFrames) {
            const std::size_t n = std::min(frames - written, clipFrames - v.frame);
            // A silent voice skips the mixing but still moves on below, so it is at the right
            // place when its volume returns.
            if (gain > 0.0f) {
                v.cursor->MixInto(out.data() + written * AudioClip::MIX_CHANNELS, v.frame, n,
                                  gain * sides.left, gain * sides.right);
            }
            written += n;
            v.frame += n;
            if (v.frame >= clipFrames && v.loop) {
                v.frame = 0;
            }
        }
    }
    // Looping voices were set back to 0 on reaching the end, so only finished ones match.
    std::erase_if(voices_, [](const Voice& v) { return v.frame >= v.clip->Frames(); });
    // Works on the sum of all voices, so it has to come after the loop.
    limiter_.Process(out);
}

void AudioEngine::RecordLocked(std::size_t frames) {
    // A block at a time keeps the buffer small however long the catch-up is.
    constexpr std::size_t BLOCK = 1024;
    // The cast needs no check because AdvanceLocked, which calls this, has already tested the
    // type.
    auto* recorder = static_cast<NullAudioBackend*>(backend_.get());
    while (frames > 0) {
        // 2500 frames, for example, are mixed as 1024, 1024 and 452.
        const std::size_t n = std::min(frames, BLOCK);
        recordBuffer_.resize(n * AudioClip::MIX_CHANNELS);
        MixLocked(recordBuffer_);
        recorder->OnMixed(recordBuffer_);
        frames -= n;
    }
}

void AudioEngine::AdvanceLocked(std::size_t frames) {
    // A recorder needs the real samples, so the time is mixed; otherwise moving the positions is
    // enough and costs no decoding.
    if (NullAudioBackend* recorder = dynamic_cast<NullAudioBackend*>(backend_.get());
        recorder != nullptr && recorder->RecordsOutput()) {
        RecordLocked(frames);
        return;
    }
    for (Voice& v : voices_) {
        const std::size_t length = v.clip->Frames();
        v.frame += frames;
        if (v.loop && v.frame >= length) {
            // The remainder covers several passes at once: frame 250 plus 700 in a 300-frame clip
            // is 950, which lands on 50.
            v.frame %= length;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return v.frame >= v.clip->Frames(); });
}

void AudioEngine::Update(float unscaledDeltaTime) {
    // A backend that pulls samples moves the voices itself, so time must not move them too.
    // Written as a negated test, the condition also turns away NaN.
    if (backend_->PullsSamples() || !(unscaledDeltaTime > 0.0f)) {
        return;
    }
    pendingFrames_ += static_cast<double>(unscaledDeltaTime) * AudioClip::MIX_RATE;
    const auto frames = static_cast<std::size_t>(std::floor(pendingFrames_));
    // The fraction waits for the next update: 100.75 frames move the voices by 100 and leave 0.75,
    // so short frames lose no time.
    pendingFrames_ -= static_cast<double>(frames);
    std::lock_guard lock(mutex_);
    AdvanceLocked(frames);
}

void AudioEngine::FollowClockLocked() {
    if (backend_->PullsSamples()) {
        return;
    }
    const double now = Time::UnscaledTimeSinceStart();
    // A negative value means no time has been noted yet. The first call only notes it and moves
    // nothing.
    if (lastClock_ < 0.0 || now < lastClock_) {
        lastClock_ = now; // first call, or the clock was reset
        return;
    }
    const auto frames = static_cast<std::size_t>((now - lastClock_) * AudioClip::MIX_RATE);
    if (frames > 0) {
        // Moves on by the frames used, not up to now, so a remainder such as 0.6 of a frame counts
        // at the next call.
        lastClock_ += static_cast<double>(frames) / AudioClip::MIX_RATE;
        AdvanceLocked(frames);
    }
}

void AudioEngine::Reset() {
    // Comes before the lock is taken, because closing a device waits for a callback that needs the
    // same mutex.
    SetBackend(nullptr);
    std::lock_guard lock(mutex_);
    voices_.clear();
    limiter_.Reset();
    lastClock_ = -1.0;
}

} // namespace engine
