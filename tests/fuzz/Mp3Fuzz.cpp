// Any bytes as a sound file, used as the game uses sounds: probed for its length, decoded whole with a
// small cap, streamed in pieces and looped. Errors name the file; memory follows the audio decoded, not
// what a header claims.
#include "FuzzSupport.h"
#include "engine/Mp3Stream.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = fuzz::scratch() / "fuzzed.mp3";
    fuzz::writeFile(file, data, size);
    constexpr int kRate = 44100;
    constexpr double kCapMs = 5000.0;

    auto probed = engine::Mp3Stream::probeDurationMs(file);
    fuzz::check(probed.ok() ? probed.value() >= 0.0 : probed.error().file == file.string(), "probe");

    auto whole = engine::Mp3Stream::decodeAll(file, kRate, kCapMs);
    if (whole.ok()) {
        fuzz::check(whole.value().size() % 2 == 0, "stereo frames");
        fuzz::check(whole.value().size() / 2 <= size_t(kCapMs * kRate / 1000.0), "within the cap");
    } else {
        fuzz::check(whole.error().file == file.string(), "an error names the file");
    }

    auto stream = engine::Mp3Stream::open(file, 250.0, kRate);
    if (stream.ok()) {
        std::vector<float> piece(1024 * 2);
        for (int i = 0; i < 64; ++i) {
            const int got = stream.value().read(piece.data(), 1024, true);
            fuzz::check(got >= 0 && got <= 1024, "a read fits its buffer");
            if (got == 0) {
                break;
            }
        }
    }
    return 0;
}
