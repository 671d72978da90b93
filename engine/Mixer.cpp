/*
 * Turns game-thread requests into sound on the audio thread. Each channel has two halves: a
 * Control in controls_, read and written under mutex_, and a Voice that holds the source and the
 * playing state. New voices wait in incoming_ and late sources in supplied_ until mix() takes both
 * in under the lock. mix() then renders each voice into scratch_ without the lock, adds it to the
 * output with ramped gains, and locks again to publish positions and completions and to retire
 * finished voices.
 */
#include "engine/Mixer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace engine {

// The audio half of a channel. Once add() has queued it, only mix() and what it calls touch it, so
// rendering needs no lock. supply() also uses a bare Voice as a mere carrier for a source. At most
// one of stream, clip and pcm is set; with none set the voice is silent.
struct Mixer::Voice {
    ChannelId id = 0;
    bool loop = false;
    std::optional<Mp3Stream> stream;
    std::shared_ptr<const std::vector<float>> clip; // shared with the cache that decoded it
    std::shared_ptr<const Mp3Stream::Pcm16> pcm;    // likewise
    // Next frame to play of clip or pcm, from 0 to the length; equal to the length means nothing
    // is left.
    std::size_t clipFrame = 0;
    bool pending = false;   // silent until its source is supplied
    double skipToMs = -1.0; // once supplied: where to start (>= 0 until done)
    double positionMs = 0.0;
    bool ended = false;
    bool removed = false;
    bool fresh = true;
    float gainLeft = 0.0f;
    float gainRight = 0.0f;
    float targetLeft = 0.0f;
    float targetRight = 0.0f;
};

Mixer::Mixer(int sampleRate) : sampleRate_(sampleRate), limiter_(sampleRate) {}

// Defined here because destroying the voices needs the complete Voice type, which the header only
// declares.
Mixer::~Mixer() = default;

ChannelId Mixer::playStream(Mp3Stream stream, bool loop) {
    auto voice = std::make_unique<Voice>();
    voice->loop = loop;
    // Read before the move on the next line, which leaves the stream no longer usable for this.
    const double start = stream.positionMs();
    voice->stream.emplace(std::move(stream));
    return add(std::move(voice), start);
}

ChannelId Mixer::playClip(std::shared_ptr<const std::vector<float>> samples, double startMs, bool loop) {
    auto voice = std::make_unique<Voice>();
    voice->loop = loop;
    // Counts stereo frames, not floats: 88200 samples are 44100 frames.
    const std::size_t length = samples->size() / kChannels;
    voice->clip = std::move(samples);
    const double wanted = std::max(0.0, startMs) * sampleRate_ / 1000.0;
    // At 44100 Hz a start of 500 ms gives frame 22050. A start past the end becomes the length
    // itself, so a clip that does not loop ends in its first buffer.
    voice->clipFrame = std::min(length, static_cast<std::size_t>(std::llround(wanted)));
    // Read the start before the voice is handed over: the order in which a call's arguments are
    // evaluated is unspecified.
    const double start = static_cast<double>(voice->clipFrame) * 1000.0 / sampleRate_;
    return add(std::move(voice), start);
}

ChannelId Mixer::playClip(std::shared_ptr<const Mp3Stream::Pcm16> samples, double startMs, bool loop) {
    auto voice = std::make_unique<Voice>();
    voice->loop = loop;
    const std::size_t length = samples->frames();
    voice->pcm = std::move(samples);
    const double wanted = std::max(0.0, startMs) * sampleRate_ / 1000.0;
    voice->clipFrame = std::min(length, static_cast<std::size_t>(std::llround(wanted)));
    const double start = static_cast<double>(voice->clipFrame) * 1000.0 / sampleRate_;
    return add(std::move(voice), start);
}

ChannelId Mixer::playSilence() {
    return add(std::make_unique<Voice>(), 0.0);
}

ChannelId Mixer::playPending(double startMs, bool loop) {
    auto voice = std::make_unique<Voice>();
    voice->loop = loop;
    // Set before add() publishes the voice, since the audio thread may pick it up straight away.
    voice->pending = true;
    const double start = std::max(0.0, startMs);
    const ChannelId id = add(std::move(voice), start);
    const std::lock_guard lock(mutex_);
    // The frame count at reservation is the zero point from which pendingStartMs() measures
    // elapsed time.
    pending_[id] = Pending{start, framesMixed_.load()};
    return id;
}

double Mixer::pendingStartMs(ChannelId channel) const {
    const std::lock_guard lock(mutex_);
    const auto found = pending_.find(channel);
    if (found == pending_.end()) {
        return 0.0;
    }
    // Frames mixed since the reservation stand for time: reserved at frame 44100 with start 200,
    // asked at frame 88200 at 44100 Hz, the answer is 1200 ms. It is not wrapped for a looping
    // channel.
    const auto elapsed = static_cast<double>(framesMixed_.load() - found->second.reservedAt);
    return found->second.startMs + elapsed * 1000.0 / sampleRate_;
}

void Mixer::supply(ChannelId channel, Mp3Stream stream) {
    auto source = std::make_unique<Voice>();
    source->stream.emplace(std::move(stream));
    const std::lock_guard lock(mutex_);
    // Erasing the entry both checks and claims the reservation, so a second supply for the same
    // channel finds nothing and is dropped.
    if (pending_.erase(channel) != 0) {
        supplied_.push_back({channel, std::move(source)});
    }
    // Otherwise the source goes here, with the lock held only while a decoder handle is closed.
}

void Mixer::supply(ChannelId channel, std::shared_ptr<const Mp3Stream::Pcm16> clip) {
    auto source = std::make_unique<Voice>();
    source->pcm = std::move(clip);
    const std::lock_guard lock(mutex_);
    if (pending_.erase(channel) != 0) {
        supplied_.push_back({channel, std::move(source)});
    }
}

// Runs once per channel, as its voice leaves voices_. The Control outlives the voice so that late
// position() calls still work, and the oldest goes when more than kKeptFinished are held. Dropping
// the Control of a live voice would make controls_.at() in mix() throw.
void Mixer::forget(ChannelId channel) {
    pending_.erase(channel);
    finishedOrder_.push_back(channel);
    while (finishedOrder_.size() > kKeptFinished) {
        controls_.erase(finishedOrder_.front());
        finishedOrder_.pop_front();
    }
}

ChannelId Mixer::add(std::unique_ptr<Voice> voice, double positionMs) {
    voice->positionMs = positionMs;
    // The id, the Control and the queued voice appear under one lock, so mix() finds a Control for
    // each voice it takes in.
    const std::lock_guard lock(mutex_);
    const ChannelId id = nextId_++;
    voice->id = id;
    Control control;
    control.positionMs = positionMs;
    controls_.emplace(id, control);
    incoming_.push_back(std::move(voice));
    return id;
}

void Mixer::stop(ChannelId channel) {
    const std::lock_guard lock(mutex_);
    const auto found = controls_.find(channel);
    // The playing test leaves a channel that already ended as it is. The voice itself is not
    // touched here: mix() sees the stopped flag and retires it.
    if (found != controls_.end() && found->second.playing) {
        found->second.playing = false;
        found->second.stopped = true;
    }
}

double Mixer::position(ChannelId channel) const {
    const std::lock_guard lock(mutex_);
    const auto found = controls_.find(channel);
    return found == controls_.end() ? 0.0 : found->second.positionMs;
}

bool Mixer::playing(ChannelId channel) const {
    const std::lock_guard lock(mutex_);
    const auto found = controls_.find(channel);
    return found != controls_.end() && found->second.playing;
}

void Mixer::setVolume(ChannelId channel, double volume, double pan) {
    const std::lock_guard lock(mutex_);
    const auto found = controls_.find(channel);
    if (found != controls_.end()) {
        found->second.volume = std::clamp(volume, 0.0, 1.0);
        found->second.pan = std::clamp(pan, -1.0, 1.0);
    }
}

void Mixer::setGlobalVolume(double volume) {
    const std::lock_guard lock(mutex_);
    globalVolume_ = std::clamp(volume, 0.0, 1.0);
}

double Mixer::globalVolume() const {
    const std::lock_guard lock(mutex_);
    return globalVolume_;
}

std::vector<ChannelId> Mixer::takeCompleted() {
    const std::lock_guard lock(mutex_);
    // The swap empties the list, so each completion is handed out once.
    return std::exchange(completed_, {});
}

void Mixer::mix(float* out, int frames) {
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size. The return below also keeps the gain steps from dividing by zero.
    const auto samples = static_cast<std::size_t>(std::max(frames, 0)) * kChannels;
    std::fill(out, out + samples, 0.0f);
    if (frames <= 0) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        // New voices come in before the sources are matched, so that a channel reserved and
        // supplied between two buffers is found. A source that matches no pending voice is
        // discarded.
        for (auto& voice : incoming_) {
            voices_.push_back(std::move(voice));
        }
        incoming_.clear();
        for (Supplied& supplied : supplied_) {
            for (auto& voice : voices_) {
                if (voice->id == supplied.id && voice->pending) {
                    voice->pending = false;
                    voice->stream = std::move(supplied.source->stream);
                    voice->pcm = std::move(supplied.source->pcm);
                    // While pending, positionMs kept moving with each buffer, so it is now the
                    // place the sound should have reached. render() passes it on to start().
                    voice->skipToMs = voice->positionMs;
                    break;
                }
            }
        }
        supplied_.clear();
        for (auto& voice : voices_) {
            const Control& control = controls_.at(voice->id);
            voice->removed = control.stopped;
            const double gain = control.volume * globalVolume_;
            // With volume 0.8, global volume 0.5 and pan 0.5 the gain is 0.4: left gets 0.4 * 0.5
            // = 0.2 and right stays at 0.4, as the factor is capped at 1.
            voice->targetLeft = static_cast<float>(gain * std::min(1.0, 1.0 - control.pan));
            voice->targetRight = static_cast<float>(gain * std::min(1.0, 1.0 + control.pan));
        }
    }
    if (scratch_.size() < samples) {
        scratch_.resize(samples);
    }
    for (auto& voice : voices_) {
        if (voice->removed) {
            continue;
        }
        render(*voice, frames);
        // The first buffer has no earlier gain to ramp from. A pending voice uses this up while
        // silent, so it ramps normally once its source arrives.
        if (voice->fresh) {
            voice->gainLeft = voice->targetLeft;
            voice->gainRight = voice->targetRight;
            voice->fresh = false;
        }
        const float stepLeft = (voice->targetLeft - voice->gainLeft) / static_cast<float>(frames);
        const float stepRight = (voice->targetRight - voice->gainRight) / static_cast<float>(frames);
        for (int i = 0; i < frames; ++i) {
            // Using i + 1 makes the last frame land on the target: from 0 to 1 over 4 frames the
            // gains are 0.25, 0.5, 0.75 and 1.
            const float left = voice->gainLeft + stepLeft * static_cast<float>(i + 1);
            const float right = voice->gainRight + stepRight * static_cast<float>(i + 1);
            out[2 * i] += scratch_[2 * i] * left;
            out[2 * i + 1] += scratch_[2 * i + 1] * right;
        }
        voice->gainLeft = voice->targetLeft;
        voice->gainRight = voice->targetRight;
    }
    limiter_.process(out, frames);
    framesMixed_ += frames;

    std::vector<std::unique_ptr<Voice>> finished; // destroyed after the lock is released
    {
        const std::lock_guard lock(mutex_);
        for (auto& voice : voices_) {
            Control& control = controls_.at(voice->id);
            // Read again because stop() may have come while the lock was free for rendering. Such
            // a channel keeps its last published position and raises no completion, even if it
            // also reached its end in this buffer.
            if (control.stopped) {
                voice->removed = true;
                continue;
            }
            control.positionMs = voice->positionMs;
            if (voice->ended) {
                control.playing = false;
                completed_.push_back(voice->id);
            }
        }
        for (auto& voice : voices_) {
            if (voice->removed || voice->ended) {
                forget(voice->id);
                finished.push_back(std::move(voice));
            }
        }
        // The voices moved out above left null pointers behind; these must go before the next
        // mix() dereferences the list.
        std::erase(voices_, nullptr);
    }
}

// Brings a newly supplied source to the place its channel has reached. It runs once per voice,
// because clearing skipToMs stops render() from calling it again.
void Mixer::start(Voice& voice) {
    double wantedMs = voice.skipToMs;
    voice.skipToMs = -1.0;
    if (voice.stream) {
        if (voice.loop && voice.stream->durationMs() > 0.0) {
            // The waiting time was counted without wrapping, so it is folded into one pass: 7500
            // ms in a 3000 ms loop becomes 1500 ms.
            wantedMs = std::fmod(wantedMs, voice.stream->durationMs());
        }
        // The stream was opened a little before now: read on to where the channel stands (a few
        // buffers at most; never more than a few seconds, whatever happened meanwhile).
        constexpr double kMostSkippedMs = 5000.0;
        // Wanted 1200 ms with the stream at 1150 ms leaves 50 ms, or 2205 frames at 44100 Hz, read
        // and thrown away in steps of 1024, 1024 and 157. A stream already past the wanted place
        // gives a negative value and nothing is skipped.
        const double behindMs = std::min(kMostSkippedMs, wantedMs - voice.stream->positionMs());
        auto behind = static_cast<std::int64_t>(std::llround(behindMs * sampleRate_ / 1000.0));
        std::vector<float> skipped(static_cast<std::size_t>(1024) * kChannels);
        while (behind > 0 && !voice.stream->ended()) {
            const int step = static_cast<int>(std::min<std::int64_t>(behind, 1024));
            const int got = voice.stream->read(skipped.data(), step, voice.loop);
            if (got <= 0) {
                break;
            }
            behind -= got;
        }
        return;
    }
    const auto wanted = static_cast<std::int64_t>(std::llround(wantedMs * sampleRate_ / 1000.0));
    if (voice.pcm != nullptr) {
        const std::size_t length = voice.pcm->frames();
        auto frame = static_cast<std::size_t>(std::max<std::int64_t>(0, wanted));
        if (frame >= length) {
            // For 100 frames and a wanted frame of 250, a loop starts at 50, while a single play
            // is set to 100 and so ends at once. The length test avoids a modulo by zero.
            frame = voice.loop && length > 0 ? frame % length : length;
        }
        voice.clipFrame = frame;
    }
}

// Copies in runs that stop at the end of the sound or of the buffer. A loop of 100 frames standing
// at 90 fills 256 frames with runs of 10, 100, 100 and 46, and is left at frame 46.
template <typename Copy>
int Mixer::playDecoded(Voice& voice, std::size_t length, int frames, float* scratch, Copy copy) const {
    int filled = 0;
    while (filled < frames) {
        if (voice.clipFrame >= length) {
            // An empty sound has to leave here even when looping, or the loop would never fill
            // anything; it then stays silent without ending.
            if (!voice.loop || length == 0) {
                voice.ended = !voice.loop;
                break;
            }
            voice.clipFrame = 0;
        }
        const std::size_t count =
            std::min(length - voice.clipFrame, static_cast<std::size_t>(frames - filled));
        copy(scratch + static_cast<std::size_t>(filled) * kChannels, voice.clipFrame, count);
        voice.clipFrame += count;
        filled += static_cast<int>(count);
    }
    // A sound that just reached its end is over (or, looping, back at 0) without waiting a buffer.
    if (voice.clipFrame >= length) {
        if (voice.loop) {
            voice.clipFrame = 0;
        } else {
            voice.ended = true;
        }
    }
    voice.positionMs = static_cast<double>(voice.clipFrame) * 1000.0 / sampleRate_;
    return filled;
}

// Leaves exactly `frames` stereo frames in scratch_ and updates the voice's position and end. A
// voice with no source that is not pending keeps its position and never ends, which is how
// playSilence() works.
void Mixer::render(Voice& voice, int frames) {
    float* scratch = scratch_.data();
    int filled = 0;
    if (voice.pending) {
        // Time passes for a reserved channel although it is silent: 1024 frames at 44100 Hz add
        // about 23.2 ms.
        voice.positionMs += frames * 1000.0 / sampleRate_;
    } else if (voice.skipToMs >= 0.0) {
        start(voice);
    }
    if (voice.stream) {
        filled = voice.stream->read(scratch, frames, voice.loop);
        voice.positionMs = voice.stream->positionMs();
        voice.ended = voice.stream->ended();
    } else if (voice.clip != nullptr) {
        const float* clip = voice.clip->data();
        filled = playDecoded(voice, voice.clip->size() / kChannels, frames, scratch,
                             [clip](float* to, std::size_t from, std::size_t count) {
                                 std::copy_n(clip + from * kChannels, count * kChannels, to);
                             });
    } else if (voice.pcm != nullptr) {
        const Mp3Stream::Pcm16& pcm = *voice.pcm;
        const bool mono = pcm.channels == 1;
        filled = playDecoded(voice, pcm.frames(), frames, scratch,
                             [&pcm, mono](float* to, std::size_t frame, std::size_t count) {
                                 // Maps 32767 to 1.0; -32768 lands just below -1.0. A mono sample
                                 // is written to both sides.
                                 constexpr float kScale = 1.0f / 32767.0f;
                                 const std::int16_t* from = pcm.samples.data() + frame * (mono ? 1 : 2);
                                 for (std::size_t i = 0; i < count; ++i) {
                                     const float left = from[mono ? i : 2 * i] * kScale;
                                     to[2 * i] = left;
                                     to[2 * i + 1] = mono ? left : from[2 * i + 1] * kScale;
                                 }
                             });
    }
    // scratch_ still holds the previous voice's samples, and mix() adds all `frames` of it, so the
    // part not filled must be silenced.
    std::fill(scratch + static_cast<std::size_t>(filled) * kChannels,
              scratch + static_cast<std::size_t>(frames) * kChannels, 0.0f);
}

} // namespace engine
