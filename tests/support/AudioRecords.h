// Reading what a recording audio backend was told to do: the files started, the plays of one family of
// files, whether a channel was stopped. `from` is a record index taken earlier as `audio.records.size()`.
#pragma once

#include "engine/headless/HeadlessAudio.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace support {

using AudioRecord = engine::headless::HeadlessAudio::Record;
using AudioCommand = engine::headless::HeadlessAudio::Command;

/// The Play records of files that start with `prefix` (every file for an empty one), from record `from` on.
inline std::vector<AudioRecord> playsOf(const engine::headless::HeadlessAudio& audio, std::string_view prefix,
                                        std::size_t from = 0) {
    std::vector<AudioRecord> out;
    for (std::size_t i = from; i < audio.records.size(); ++i) {
        const AudioRecord& r = audio.records[i];
        if (r.command == AudioCommand::Play && r.file.starts_with(prefix)) {
            out.push_back(r);
        }
    }
    return out;
}

/// The files started since record `from`, in order.
inline std::vector<std::string> filesPlayedSince(const engine::headless::HeadlessAudio& audio,
                                                 std::size_t from) {
    std::vector<std::string> files;
    for (const AudioRecord& r : playsOf(audio, "", from)) {
        files.push_back(r.file);
    }
    return files;
}

/// Whether `channel` was ever stopped.
inline bool wasStopped(const engine::headless::HeadlessAudio& audio, engine::ChannelId channel) {
    for (const AudioRecord& r : audio.records) {
        if (r.command == AudioCommand::Stop && r.channel == channel) {
            return true;
        }
    }
    return false;
}

} // namespace support
