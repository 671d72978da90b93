/*
 * Holds channels in two tables: the playing ones, which advance() moves on, and the finished ones,
 * which are frozen but still answer queries. stop(), advance() and setLength() move a channel
 * across through finish(). step() has the one rule for moving, looping and ending, so live frames
 * and frames replayed by setLength() come out the same.
 */
#include "engine/ChannelClock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

void ChannelClock::start(ChannelId id, double lengthMs, double startMs, bool loop) {
    Channel fresh;
    fresh.lengthMs = lengthMs;
    // A negative length is unknown and gives no upper bound yet; startMs keeps the unclamped start
    // for setLength().
    fresh.positionMs = lengthMs >= 0.0 ? std::clamp(startMs, 0.0, lengthMs) : std::max(0.0, startMs);
    fresh.startMs = startMs;
    fresh.loop = loop;
    playing_[id] = fresh;
}

bool ChannelClock::step(Channel& c, double frameMs) {
    // Returning here also keeps a looping channel from reaching fmod() with a divisor of 0.
    if (c.lengthMs == 0.0) {
        return false; // a failed file: silent at 0 until stopped
    }
    c.positionMs += frameMs;
    if (c.positionMs < c.lengthMs) {
        return false;
    }
    if (c.loop) {
        // Keeps the overshoot: length 1000, position 990 and a frame of 40 give 30, not 0.
        c.positionMs = std::fmod(c.positionMs, c.lengthMs);
        return false;
    }
    c.positionMs = c.lengthMs;
    return true;
}

void ChannelClock::setLength(ChannelId id, double lengthMs) {
    const auto found = playing_.find(id);
    if (found == playing_.end() || found->second.lengthMs >= 0.0) {
        return;
    }
    Channel& c = found->second;
    c.lengthMs = std::max(0.0, lengthMs);
    c.positionMs = std::clamp(c.startMs, 0.0, c.lengthMs);
    bool ended = false;
    // Frames are added one by one, as a single product could round differently. From 0 with length
    // 50 and three frames of 40: 40, then 80, which ends at 50 and skips the third.
    for (const auto& [frameMs, count] : c.unmeasured) {
        for (int i = 0; i < count && !ended; ++i) {
            ended = step(c, frameMs);
        }
    }
    c.unmeasured.clear();
    c.unmeasured.shrink_to_fit();
    if (ended) {
        completed_.push_back(id);
        finish(found);
    }
}

// The entry is copied, then erased, so the iterator and references into it are dead on return.
void ChannelClock::finish(std::map<ChannelId, Channel>::iterator it) {
    it->second.playing = false;
    finished_.emplace(it->first, it->second);
    finishedOrder_.push_back(it->first);
    playing_.erase(it);
    while (finishedOrder_.size() > kKeptFinished) {
        finished_.erase(finishedOrder_.front());
        finishedOrder_.pop_front();
    }
}

void ChannelClock::stop(ChannelId id) {
    if (const auto found = playing_.find(id); found != playing_.end()) {
        finish(found);
    }
}

void ChannelClock::advance(double frameMs) {
    for (auto it = playing_.begin(); it != playing_.end();) {
        Channel& c = it->second;
        // Step past the entry first, since finish() erases it; other map iterators stay valid.
        const auto here = it++;
        if (c.lengthMs < 0.0) {
            c.positionMs += frameMs;
            if (!c.unmeasured.empty() && c.unmeasured.back().first == frameMs) {
                ++c.unmeasured.back().second;
            } else {
                c.unmeasured.emplace_back(frameMs, 1);
            }
        } else if (step(c, frameMs)) {
            completed_.push_back(here->first);
            finish(here);
        }
    }
}

const ChannelClock::Channel* ChannelClock::find(ChannelId id) const {
    if (const auto found = playing_.find(id); found != playing_.end()) {
        return &found->second;
    }
    const auto found = finished_.find(id);
    return found == finished_.end() ? nullptr : &found->second;
}

// Finds finished channels too, so setVolume() also changes the state kept after the end.
ChannelClock::Channel* ChannelClock::find(ChannelId id) {
    return const_cast<Channel*>(std::as_const(*this).find(id));
}

double ChannelClock::position(ChannelId id) const {
    const Channel* c = find(id);
    return c == nullptr ? 0.0 : c->positionMs;
}

bool ChannelClock::playing(ChannelId id) const {
    const Channel* c = find(id);
    return c != nullptr && c->playing;
}

void ChannelClock::setVolume(ChannelId id, double volume, double pan) {
    if (Channel* c = find(id)) {
        c->volume = std::clamp(volume, 0.0, 1.0);
        c->pan = std::clamp(pan, -1.0, 1.0);
    }
}

double ChannelClock::volume(ChannelId id) const {
    const Channel* c = find(id);
    return c == nullptr ? 1.0 : c->volume;
}

double ChannelClock::pan(ChannelId id) const {
    const Channel* c = find(id);
    return c == nullptr ? 0.0 : c->pan;
}

std::vector<ChannelId> ChannelClock::takeCompleted() {
    return std::exchange(completed_, {});
}

} // namespace engine
