// PerspectiveScrubber: a pre-rendered section of the town whose timeline holds one view per horizontal
// viewpoint. It never plays; in every frame its handler `trackFrame` jumps to the view that matches
// the section's place relative to the camera, and keeps its synced siblings on the same frame.
//
// The timeline has 2N frames: frame 1 is the set-up; frames 2 to N are the views while the world moves
// right (the player going left), position index k shown as frame k; frames N + 1 to 2N the views while
// it moves left, index k shown as frame 2N - k. The position index is p = world x / divvy + shifter,
// which is S while the player stands at the section's own x and grows by one for every `divvy` world
// pixels he stands to its left. While the member's area is not live, or the world stood still in the
// camera's latest step, the section keeps its frame.
//
// Ten members bring their sections to life after the frame choice, in the same handler and only while
// the gate holds (SectionLife.h).
#pragma once

#include "engine/Clip.h"
#include "engine/Stage.h"

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace game {

class Camera;
class SectionLife;
class World;

/// When `trackFrame` works: an area flag, its negation, two flags, or always.
enum class ScrubGate {
    Always,
    Tutorial,
    Main,
    UpperFloors,
    Hall,
    HallEntrance,
    NotHallEntrance,
    TutorialOrUpper
};

/// The sections that do more than choose their frame.
enum class SectionExtra {
    None,
    PhoneRoom,      ///< the phone-creature room
    EntranceStairs, ///< the seventh death on the stairs
    HallArch,       ///< the scoreboard shown and hidden by frame
    MaidenSeat,
    HotTub,
    DeathSpike, ///< the corpse parallax, the roof pair, the rave, the street singer
    Party,      ///< the party figure, the homeless man, the wine couple
    MainBuilding,
    UpperStreet,
    TutorialRoad,
};

struct SetUpBitmap {
    std::string_view bitmap; ///< "" when the member draws nothing at set-up
    double x = 0;
    double y = 0;
};

struct ScrubberMember {
    std::string_view symbol;
    ScrubGate gate;
    int divisor; ///< D: the member's `divvy` is the camera's divided by it
    int N;       ///< frames per half; the timeline has 2N
    int S;       ///< the position index while the player stands at the member's x
    std::array<std::string_view, 3> synced;
    SectionExtra extra;
    SetUpBitmap setUp;
};

std::span<const ScrubberMember> scrubberMembers();
const ScrubberMember* findScrubberMember(std::string_view symbol);

/// The frame a member shows for position index `p`: in the first half while the world moved right
/// (`worldMovedRight` 1), in the second while it moved left (-1); 0 while it stood still (no jump).
int scrubFrame(double p, int N, int worldStep);

class PerspectiveScrubber : public engine::Clip {
public:
    explicit PerspectiveScrubber(const ScrubberMember& member);
    ~PerspectiveScrubber() override;

    const ScrubberMember& member() const { return member_; }

    double divvy = 0;
    double shifter = 0;
    double fullframe = 0; ///< the frame last chosen; 0 until the first choice
    // The on-screen groups' playing flags and the death spike's parallax base (SectionLife.h).
    int playing1 = 0;
    int playing2 = 0;
    int playing3 = 0;
    int playing4 = 0;
    int playing5 = 0;
    double shifterDrom = 0;

    /// The per-frame handler.
    void trackFrame();

    /// Whether the member's gate holds now.
    bool gateHolds() const;

protected:
    void frameScript(int frame) override;

private:
    /// The scoreboard's visibility on the hall arch's band frames.
    void archBand(int frame);

    const ScrubberMember& member_;
    World* world_ = nullptr;      ///< the parent, for the member's life
    const Camera* cam_ = nullptr; ///< the world's parent
    bool siblingsBound_ = false;
    std::vector<engine::ClipRef<engine::Clip>> siblings_;
    std::unique_ptr<SectionLife> life_;
};

} // namespace game
