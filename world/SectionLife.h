// SectionLife: what ten perspective sections do after their frame choice, in the same handler and only
// while their gate holds: play the section's figures while a marker of theirs is on screen, step the
// ghost's demons, set singers' heads to the play position of their songs, feed the corpse parallax,
// keep the elevator floor's picture on the main building's view.
//
// On-screen group: a marker, one of the member's playing flags and a list of clips. When the marker
// comes to overlap the root's `anibox` the clips are played once (the flag goes to 1); when it leaves
// they are stopped once (back to 0). In between the clips run on their own timelines.
// Demon step, only while the player is a ghost: a holder whose `demonHit` the body's core overlaps goes
// one frame on (staying on its last), any other holder one frame back (staying on frame 1).
// Lip-sync, in every frame with the group's marker on screen: the head goes to the frame of its song's
// position, position in ms / 1000 * 30 rounded half up; a song not yet sounding (frame below 1) leaves
// the head where it is.
//
// Paths in the tables are instance paths from the section; a leading '/' starts from the world. Every
// clip is bound once, at the section's set-up; a path that does not resolve is left out.
#pragma once

#include "engine/Clip.h"
#include "engine/Stage.h"

#include <vector>

namespace game {

class PerspectiveScrubber;
class SongChannel;

/// A figure that tells whether it has come down to the ground (the guitarist after his flight).
class LandingFigure {
public:
    virtual ~LandingFigure() = default;
    virtual int landedFlag() const = 0;
};

/// The lip-sync frame of a song position in milliseconds: 30 frames a second, a half rounded up.
int lipSyncFrame(double positionMs);

class SectionLife {
public:
    /// When a group is tested at all.
    enum class When { Always, HitmenNotDone, GuitaristLanded, WorldMovedLeft };

    explicit SectionLife(PerspectiveScrubber& section);

    /// The set-up: hides the markers, stops the figures, sets the playing flags.
    void setUp();
    /// After the frame choice; `worldStep` is 1, -1 or 0 as the world moved right, left or not at all.
    void run(int worldStep);

private:
    using Ref = engine::ClipRef<engine::Clip>;

    struct LipSync {
        Ref driven;
        engine::ClipRef<SongChannel> song;
        std::vector<Ref> followers; ///< sent to the driven clip's frame
    };
    struct Group {
        Ref marker;
        int* flag = nullptr;
        std::vector<Ref> clips;
        std::vector<Ref> stoppedToo; ///< the clips a leave stops (all of `clips` but the few that run on)
        When when = When::Always;
        bool hasLipSync = false;
        LipSync lip;
        Ref landing; ///< GuitaristLanded: the figure asked
    };
    struct Demon {
        Ref holder;
        Ref hit;
        bool needsDarkScreen = false;
    };

    /// The clip at `path` from the section ("/..." from the world); a missing one stops the game with
    /// the section and the path, as a fault of the timelines.
    Ref bind(std::string_view path) const;
    [[noreturn]] void missing(std::string_view path) const;
    void runGroup(Group& g, int worldStep);
    void stepDemon(Demon& d, const engine::Clip* core);
    void buildTables();

    PerspectiveScrubber& section_;
    std::vector<Group> groups_;
    std::vector<Demon> demons_;
    Ref anibox_;
    Ref deadtint_;
    Ref elevatorPicture_;
    bool feedsTracker_ = false;
};

} // namespace game
