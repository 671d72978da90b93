#include "engine/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Limiter::Limiter(int sampleRate)
    : release_(std::exp(-1000.0 / (kReleaseMs * static_cast<double>(std::max(sampleRate, 1))))) {}

double Limiter::shaped(double level) {
    if (level <= kKnee) {
        return level;
    }
    // Slope 1 at the knee, bending towards the ceiling: the ceiling minus room^2 / (over + room).
    constexpr double room = kCeiling - kKnee;
    const double over = level - kKnee;
    return kKnee + room * over / (over + room);
}

void Limiter::process(float* interleaved, int frames) {
    for (int i = 0; i < frames; ++i) {
        float& left = interleaved[2 * i];
        float& right = interleaved[2 * i + 1];
        // A non-finite sum (a broken source) becomes silence rather than poisoning the envelope.
        if (!std::isfinite(left)) {
            left = 0.0f;
        }
        if (!std::isfinite(right)) {
            right = 0.0f;
        }
        const double peak = std::max(std::fabs(left), std::fabs(right));
        envelope_ = std::max(peak, envelope_ * release_);
        gain_ = envelope_ > kKnee ? shaped(envelope_) / envelope_ : 1.0;
        if (gain_ < 1.0) {
            left = static_cast<float>(left * gain_);
            right = static_cast<float>(right * gain_);
        }
    }
}

} // namespace engine
