// HeldFrame: a clip that stops on every frame it enters, so it only moves when another clip sends it.
//
// Used for the medal sound strips (`effects`: frame 2 the opening sound, frame 3 the closing sound;
// `speech`: frame N + 1 the spoken name of medal N) and for the popup's badge (frame N shows medal N).
// The sounds sit on the frames of their timelines and start when the strip is sent there.
#pragma once

#include "engine/Clip.h"

namespace game {

class HeldFrame : public engine::Clip {
public:
    static constexpr const char* kEffectsSymbol = "medaleffects_1145";
    static constexpr const char* kSpeechSymbol = "medalspeech_1146";
    static constexpr const char* kBadgeSymbol = "medalbadges_1144";

protected:
    void frameScript(int frame) override;
};

} // namespace game
