/*
 * Runs one worker thread that takes sound jobs from two queues and hands the mixer either whole
 * decoded samples or an open stream. A job goes from request() or measureAll() to run() and on to
 * serve(), which measures the file before choosing how to supply it. The queues, flags, measures
 * and kept effects are shared under one mutex, which is released while files are probed, decoded
 * or opened. Measuring can also happen on the caller's thread through lengthNow(), and both routes
 * fill the same table.
 */
#include "engine/SoundLoader.h"

#include <cmath>
#include <iostream>
#include <system_error>

namespace engine {

SoundLoader::SoundLoader(std::filesystem::path soundsFolder, Mixer& mixer, std::size_t effectBudgetBytes)
    : soundsFolder_(std::move(soundsFolder)), mixer_(mixer), effectBudgetBytes_(effectBudgetBytes),
      worker_([this] { run(); }) {}

SoundLoader::~SoundLoader() {
    {
        // Set under the mutex so the worker cannot check its wait condition, miss the change and
        // then sleep through the notify.
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void SoundLoader::request(ChannelId channel, std::string_view file, SoundKind kind, bool loop) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(Job{channel, std::string(file), kind, loop});
    }
    wake_.notify_one();
}

std::vector<std::string> SoundLoader::measureAll() {
    std::vector<std::string> files;
    std::error_code error;
    // A folder that cannot be listed ends the loop without throwing, and the names found up to
    // then are still queued and returned.
    for (std::filesystem::directory_iterator it(soundsFolder_, error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().extension() == ".mp3") {
            files.push_back(it->path().filename().string());
        }
    }
    {
        const std::lock_guard lock(mutex_);
        for (const std::string& file : files) {
            measures_.push_back(Job{0, file, SoundKind::Stream, false});
        }
    }
    wake_.notify_one();
    return files;
}

std::vector<std::pair<std::string, double>> SoundLoader::takeLengths() {
    const std::lock_guard lock(mutex_);
    return std::exchange(lengths_, {});
}

void SoundLoader::settle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && measures_.empty() && !busy_; });
}

std::size_t SoundLoader::keptEffects() const {
    const std::lock_guard lock(mutex_);
    return effects_.size();
}

std::size_t SoundLoader::keptEffectBytes() const {
    const std::lock_guard lock(mutex_);
    return keptBytes_;
}

void SoundLoader::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || !jobs_.empty() || !measures_.empty(); });
        // Tested before the queues, so jobs still waiting at destruction are dropped, not served.
        if (quit_) {
            return;
        }
        std::deque<Job>& queue = jobs_.empty() ? measures_ : jobs_;
        const Job job = std::move(queue.front());
        queue.pop_front();
        // Set before unlocking: the job has already left its queue, so without this flag settle()
        // could return while it is still being served.
        busy_ = true;
        lock.unlock();
        // The mutex must be free here, because measure(), effect() and report() each lock it and
        // it is not recursive.
        serve(job);
        lock.lock();
        busy_ = false;
        if (jobs_.empty() && measures_.empty()) {
            idle_.notify_all();
        }
    }
}

SoundLoader::Measure& SoundLoader::measure(const std::string& file) {
    {
        const std::lock_guard lock(mutex_);
        if (const auto found = measured_.find(file); found != measured_.end()) {
            return found->second;
        }
    }
    Measure m;
    const std::filesystem::path path = soundsFolder_ / file;
    auto probed = Mp3Stream::probe(path);
    if (probed.ok()) {
        m.ok = true;
        m.lengthMs = probed.value().durationMs;
        m.index = std::move(probed.value().index);
        if (probed.value().truncated()) {
            report(file, Mp3Stream::cutShort(path, probed.value()));
        }
    } else {
        report(file, probed.error().describe());
    }
    const std::lock_guard lock(mutex_);
    // Both threads may have measured the file at once: the first measure kept is the one used.
    const auto [kept, fresh] = measured_.emplace(file, std::move(m));
    // Only the thread whose entry went in queues the length, so takeLengths() hands out each file
    // once, with 0 for a failed one.
    if (fresh) {
        lengths_.emplace_back(file, kept->second.ok ? kept->second.lengthMs : 0.0);
    }
    // The reference stays good after unlocking, since inserting into a std::map does not move its
    // other entries.
    return kept->second;
}

double SoundLoader::lengthNow(const std::string& file) {
    const Measure& m = measure(file);
    return m.ok ? m.lengthMs : 0.0;
}

void SoundLoader::serve(const Job& job) {
    Measure& m = measure(job.file);
    if (job.channel == 0 || !m.ok) {
        return; // a failed file's channel stays silent
    }
    if (job.kind == SoundKind::Effect && m.lengthMs <= kLongestWholeEffectMs) {
        if (auto samples = effect(job.file)) {
            mixer_.supply(job.channel, std::move(samples));
        }
        return;
    }
    // Read after measuring, so the time that took counts towards the start. A loop wraps it: 2500
    // ms into a 1000 ms sound starts at 500 ms.
    double startMs = mixer_.pendingStartMs(job.channel);
    if (job.loop && m.lengthMs > 0.0) {
        startMs = std::fmod(startMs, m.lengthMs);
    }
    auto stream = Mp3Stream::open(soundsFolder_ / job.file, startMs, mixer_.sampleRate(), &m.index);
    if (!stream.ok()) {
        report(job.file, stream.error().describe());
        return;
    }
    mixer_.supply(job.channel, std::move(stream.value()));
}

std::shared_ptr<const Mp3Stream::Pcm16> SoundLoader::effect(const std::string& file) {
    {
        const std::lock_guard lock(mutex_);
        if (const auto found = effects_.find(file); found != effects_.end()) {
            found->second.lastPlay = ++plays_;
            return found->second.samples;
        }
    }
    auto decoded = Mp3Stream::decodeCompact(soundsFolder_ / file, mixer_.sampleRate());
    // A failed decode is not kept, so the next play tries again, though report() prints nothing
    // more for that file.
    if (!decoded.ok()) {
        report(file, decoded.error().describe());
        return nullptr;
    }
    auto shared = std::make_shared<const Mp3Stream::Pcm16>(std::move(decoded.value()));
    const std::lock_guard lock(mutex_);
    keptBytes_ += shared->bytes();
    effects_.emplace(file, KeptEffect{shared, ++plays_});
    trimEffects(file);
    return shared;
}

void SoundLoader::trimEffects(const std::string& keep) {
    // The newest effect stays even if it alone exceeds the budget. With a budget of 100 bytes and
    // effects of 60, 30 and a new 40, the 60 goes if played longest ago, leaving 70.
    while (keptBytes_ > effectBudgetBytes_ && effects_.size() > 1) {
        auto oldest = effects_.end();
        for (auto it = effects_.begin(); it != effects_.end(); ++it) {
            if (it->first != keep &&
                (oldest == effects_.end() || it->second.lastPlay < oldest->second.lastPlay)) {
                oldest = it;
            }
        }
        keptBytes_ -= oldest->second.samples->bytes();
        effects_.erase(oldest);
    }
}

void SoundLoader::report(const std::string& file, const std::string& message) {
    const std::lock_guard lock(mutex_);
    if (reported_.insert(file).second) {
        std::cerr << "audio: " << message << '\n';
    }
}

} // namespace engine
