// The two special death scenes, played instead of a corpse when the falling player drops into the
// spike's zone or the roof pair's zone (DeathZone.h counts the deed, steps the hall's displays, parks the
// player and starts the scene on its frame 2). Each moves the hidden body to its spot, plays the impact,
// bloodies the roof unless it is done, shows its own death, gives the player back as a ghost ("dead2",
// the facing clip shown) and unlocks the deed's medal. Both rest stopped on their last frame until the
// credits put them back on frame 1.
//
// SpikeScene (`DEADSCENE_455`, `main` of the death-spike section's inner `deathspike`), 325 frames:
//   1    stop; when the spike deed is already done, straight on to 325
//   2    the spike's own clip one frame on, the centre impact sound, the body to x 350
//   10   the roof's splat `blood2` unless the roof is done
//   303  the ghost fade: the animation clip to "dead2", the facing clip shown
//   325  medal 10; stop
//
// RoofPairScene (`goblindropper_526`, `dropper` of `trendles`, beside the roof figures `vorp1` and
// `vorp2`), 203 frames:
//   1      stop
//   2      the body to x 622
//   4      both figures to "dead"
//   5-9    each figure not yet dying sent to "dead" again (frame 6 first: the impact and `blood3`)
//   37     `cinematic` 1, the camera to 160 / 400, the dead head's face plays
//   197    the face to "final", stopped
//   203    "dead2", the facing clip shown, medal 9; stop
#pragma once

#include "engine/Clip.h"

#include <string_view>

namespace game {

class Camera;
class SoundBank;

/// What both scenes do with the town: found from the root once and shared by their frames.
class SpecialDeathScene : public engine::Clip {
protected:
    void moveBody(double x) const;
    void impact() const;
    /// Plays the death roof's splat `blood<n>` unless the roof already counts as bloodied.
    void roofSplat(int n) const;
    /// The player back as a ghost: the animation clip to "dead2" and played, the facing clip shown.
    void ghostFade() const;
    Camera* camera() const;
};

class SpikeScene : public SpecialDeathScene {
public:
    static constexpr const char* kSymbol = "DEADSCENE_455";
    static constexpr int kFrames = 325;
    static constexpr double kBodyX = 350;

protected:
    void frameScript(int frame) override;
};

/// A roof figure beside the roof pair's scene, as the scene sees it: its `dying` flag, 1 from the first
/// frame of its "dead" segment, 0 from its frame 1 (the figures' own clips derive from it).
class RoofDyingFigure : public engine::Clip {
public:
    int dying = 0;
};

class RoofPairScene : public SpecialDeathScene {
public:
    static constexpr const char* kSymbol = "goblindropper_526";
    static constexpr int kFrames = 203;
    static constexpr double kBodyX = 622;
    static constexpr double kScale = 160;
    static constexpr double kVadjust = 400;

    /// True once the roof figure has entered its death: its `dying` flag (a figure of another class:
    /// its frame lies in its "dead" segment).
    static bool dying(const engine::Clip& figure);

protected:
    void frameScript(int frame) override;

private:
    /// Sends each roof figure to "dead" (all of them, or only those not dying yet).
    void figuresDie(bool onlyLiving) const;
};

} // namespace game
