// The phone-creature exhibit in the hall's last room, the world's `hoh9` (its scrubber, Part of the
// section life, starts the figure, its head, the curtains and the face when the room comes on screen
// and stops all but the head when it leaves):
//
//   hoh9.kreb                          ExhibitFigure  (`ELEKREB_881`)   the keeper, idle, "pull", "tap"
//   hoh9.kreb.krebhead                 ExhibitHead    (`elekrebhead_895`) the conductor of the finale
//   hoh9.elephone.elephone             ExhibitCurtains (`elepcurtains_848`) the drapes, "reveal"
//   hoh9.elephone.elephone.elephoneface ExhibitFace   (`elephone_850`)  the creature, roars and dances
//   hoh9.pulley.pulley                 the rope (no code), played from "pullgo"
//   krebsound, elephonesound           ExhibitVoice   the keeper's voice and the creature's roars,
//                                                     positional sounds of the hall
//
// While the player visits (`endtime` 0) the head says five lines once per arrival of the room, the
// keeper and the hidden creature loop, the creature roaring twice a cycle. Once the ending has begun
// (`endtime` 1) the head jumps to "congratulations" at its next check, and the finale runs as a chain
// of cues from clip to clip: the keeper congratulates and pulls, the drapes open, the end pose claps,
// the creature is revealed and dances, the keeper dances, and at head frame 2506 the player's line
// "obsolete" starts (which plays the credits) and the end pose dances, once per ending (`banana`).
//
// A head resting on frame 1 when the ending begins (its five lines said, or the room never shown) would
// wait for the room to come on screen again, which the locked player cannot bring about: it watches for
// the ending while it rests and then starts the finale itself.
#pragma once

#include "characters/PositionalSound.h"
#include "engine/Clip.h"

namespace game {

class ExhibitHead : public engine::Clip {
public:
    static constexpr const char* kSymbol = "elekrebhead_895";
    static constexpr int kLast = 2550;

protected:
    void frameScript(int frame) override;

private:
    void watchForTheEnding();
};

class ExhibitFigure : public engine::Clip {
public:
    static constexpr const char* kSymbol = "ELEKREB_881";

protected:
    void frameScript(int frame) override;
};

class ExhibitCurtains : public engine::Clip {
public:
    static constexpr const char* kSymbol = "elepcurtains_848";
    /// 1 once this curtain cycle has started the keeper's dance.
    int krebdance = 0;

    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;
};

class ExhibitFace : public engine::Clip {
public:
    static constexpr const char* kSymbol = "elephone_850";

protected:
    void frameScript(int frame) override;
};

/// The keeper's voice (`krebsound_1038`) and the creature's (`elephonesounds_1039`): positional sounds
/// whose lines stop at their ends and whose frames cue the end pose and the player's head.
class ExhibitVoice : public PositionalSound {
public:
    static constexpr const char* kKeeper = "krebsound_1038";
    static constexpr const char* kCreature = "elephonesounds_1039";
    using PositionalSound::PositionalSound;

protected:
    void frameScript(int frame) override;

private:
    void keeperScript(int frame);
    void creatureScript(int frame);
};

} // namespace game
