// CorpseManager (`Timeline_667`): the town's keeper of the dead, the world's child `corpses`. It owns the
// thirteen corpse slots `jumper1` .. `jumper13` (CorpseSlot.h) with their depth anchors, the slot rotation
// `setBody` (SlotRotation.h), the drop zones (DeathZone.h) and the hidden areas the corpses test: the
// roof and street kill lines `killer` and `killerstreet`, the bumper `bumper1`, the roof's landing,
// corner, edge and bounce-back areas `ledge` .. `ledge4` and the street walls `left` and `right`.
//
// Frame 1 (it stays there): publishes itself as GameState's `deadbodies` and the slots as `deadjump1` ..
// `deadjump13`, clears `hold` and the four talking-scene flags, hides its areas, zones and slots, makes
// `jumper1` the current slot `YO` and installs `bumpHim` and `killHim`.
//
// `killHim` (each frame, only while the player free-falls and is alive): a hit box on the street line
// (tested first) or the roof line places `YO` at the player, mirrored when he faces left, shows it, parks
// the player (`deadstop`), starts the slot's corpse at the kill line's label for his fall angle and
// plays the rotation. `bumpHim` pushes a free-falling player 16 px right on every frame in `bumper1`.
//
// `hold` is the corpses' landing handshake: moving corpses write 1 on every moving frame and 0 at rest;
// a landed corpse releases the player only after reading 0 twice (CorpseBody.h).
#pragma once

#include "engine/Clip.h"
#include "engine/Stage.h"

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace game {

class Camera;
class CorpseSlot;
class PhysicsBody;
class SoundBank;
class World;

class CorpseManager : public engine::Clip {
public:
    static constexpr const char* kSymbol = "Timeline_667";
    static constexpr int kSlots = 13;
    /// The body's x step of `bumpHim` per frame of overlap.
    static constexpr double kBump = 16;

    /// A kill line: where the slot goes relative to the player and which label starts its corpse.
    struct KillLine {
        std::string_view area;
        double offsetFacingLeft;  ///< a mirrored slot stands this far left of the player
        double offsetFacingRight; ///< an unmirrored slot stands this far left of him
        std::string_view angle1Label;
        std::string_view angle2Label;
        /// The corpse's x inside a mirrored slot: its figure, which lies `offsetFacingRight` and a few
        /// px into an unmirrored slot, lies as far into the mirrored one, where the player hit the line.
        double mirroredBodyX() const { return kBodyX - offsetFacingLeft - offsetFacingRight; }
    };
    /// The corpse's x inside an unmirrored slot (and where its removal puts it back).
    static constexpr double kBodyX = 2.5;
    /// In the order `killHim` tests them: the street line first.
    static constexpr std::array<KillLine, 2> kKillLines{{
        {"killerstreet", 188, 168, "angle1missed", "angle2missed"},
        {"killer", 235, 211, "angle1", "angle2"},
    }};

    /// The hidden areas, bound on frame 1.
    enum class Area { Killer, Killerstreet, Bumper, Ledge, Ledge2, Ledge3, Ledge4, Left, Right };
    static constexpr std::array<std::string_view, 9> kAreaNames{
        "killer", "killerstreet", "bumper1", "ledge", "ledge2", "ledge3", "ledge4", "left", "right"};
    /// The areas and zones that frame 1 hides (`killerstreet` hides itself).
    static constexpr std::array<std::string_view, 16> kHidden{
        "zone1",  "zone2", "zone3", "zone4", "zone5",  "zone6",  "zonespike", "zonetrendles",
        "killer", "left",  "right", "ledge", "ledge2", "ledge3", "ledge4",    "bumper1"};

    // ---- Fields (frame 1) ----
    int hold = 0; ///< 1 while some corpse moves
    engine::ClipRef<CorpseSlot> YO;
    int angle1can1 = 0;
    int angle1can2 = 0;
    int angle2can1 = 0;
    int angle2can2 = 0;

    /// Freezes and hides the player at a death: locked, the fall restarted, a ghost (the body's own
    /// timeline on "dead"), the animation clip parked on "dead1" by "splathold", the facing clip hidden.
    void deadstop();
    void killHim();
    void bumpHim();

    /// Slot `n` (1 to 13), or nullptr before frame 1.
    CorpseSlot* slot(int n) const;
    engine::Clip* area(Area a) const { return areas_[static_cast<std::size_t>(a)].get(); }
    /// The player's hit box, the camera, the world, the sound bank: bound once, on frame 1.
    engine::Clip* core() const { return core_.get(); }
    Camera* camera() const;
    World* world() const;
    SoundBank* soundBank() const;
    /// The root's sound zone `n` (1 to 5).
    engine::Clip* soundZone(int n) const { return soundZones_[static_cast<std::size_t>(n - 1)].get(); }

    /// The state dump: `hold`, `YO`, the scene flags and every slot with its corpse.
    void dumpFields(nlohmann::json& out) const override;

protected:
    void frameScript(int frame) override;

private:
    void bind();
    void kill(const KillLine& line);

    std::array<engine::ClipRef<CorpseSlot>, kSlots> slots_{};
    std::array<engine::ClipRef<engine::Clip>, kAreaNames.size()> areas_{};
    std::array<engine::ClipRef<engine::Clip>, 5> soundZones_{};
    engine::ClipRef<engine::Clip> setBody_;
    engine::ClipRef<engine::Clip> core_;
    engine::ClipRef<Camera> camera_;
    engine::ClipRef<World> world_;
    engine::ClipRef<SoundBank> soundBank_;
};

} // namespace game
