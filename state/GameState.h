// GameState: the game's global state, the fields of the root clip that every subsystem reads and
// writes: the screen edges, the saved store and its copies, the flags and counters of a run, the
// references to the player's clips, the music fades, the panels' flags. GameRoot (shell/) is the clip
// that owns them and fills them on its start-up frames; everything else reaches them through rootOf().
//
// This header sits below every game folder and includes none of them: the clips the references name
// are only declared here, so a folder that follows a reference includes that clip's own header.
#pragma once

#include "engine/Clip.h"
#include "engine/SavedStore.h"
#include "engine/Stage.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class AnimationState;
class PhysicsBody;
class PlayerHead;
class PlayerMouth;

/// The name of the saved store.
inline constexpr std::string_view kStoreName = "totalScore";

/// The saved key (and GameState copy) of medal `n`: "medal01" .. "medal20".
std::string medalKey(int n);

class GameState : public engine::Clip {
public:
    // ---- Screen (frame 3) ----
    double screenWidth = 0;
    double screenHeight = 0;
    double originalWidth = 0;
    double originalHeight = 0;
    double diffy = 1;
    double convertedWidth = 0;
    double farLeft = 0;
    double farRight = 0;

    // ---- Saved store and its copies (frame 3) ----
    std::optional<engine::SavedStore> mySO;
    std::array<int, 20> medal{}; ///< medal01 .. medal20 at [0] .. [19]
    int setnav = 0;
    int setalpha = 0;
    int hottub = 0;

    // ---- Flags and counters (frame 4) ----
    int bodycount = 1;
    int elevatoropen = 0;
    int elevatorused = 0;
    int elevatorgoing = 0;
    int elevatorUP = 0;
    int doneglasses = 0;
    int donemoustache = 0;
    int donespraycan = 0;
    int donebillboard = 0;
    int donepolaroid = 0;
    int donehitmen = 0;
    int donespike = 0;
    int donepabst01 = 0;
    int tantrumplayed = 0;
    int gamestarted = 0;
    int endtime = 0;
    int bloodroof1 = 0;
    int bloodroof2 = 0;
    int bloodroof3 = 0;
    int bloodroofdone = 0;
    int newbender1done = 0;
    int newbender2done = 0;
    int newbender4done = 0;
    int newbender5done = 0;
    int tweetmove = 10;
    int tweetgesture = 1;
    int tweetlength = 6;
    int SETtweet = 2;
    int balldropstopper = 0;
    int pigeonactive = 0;
    int mooseheadactive = 0;
    int banana = 0;
    int demonshot = 0;
    int maidenshutup = 0;
    engine::ClipRef<engine::Clip> deadbodies;
    /// The corpse slots `deadjump1` .. `deadjump13` at [0] .. [12], published by the corpse manager.
    std::array<engine::ClipRef<engine::Clip>, 13> deadjump{};
    engine::ClipRef<engine::Clip> activecorpse;
    int reborn = 0;
    int elephonepulled = 0;
    int soundoff = 0;

    // ---- References (frame 5) ----
    engine::ClipRef<PhysicsBody> stats;
    engine::ClipRef<PhysicsBody> soul;
    engine::ClipRef<engine::Clip> facing;
    engine::ClipRef<AnimationState> guts; ///< the animation clip, through the fields the body drives
    engine::ClipRef<PlayerHead> trendleHead;
    engine::ClipRef<PlayerMouth> trendleMouf;

    // ---- Music fades (frame 5) ----
    double deadfade = 0;
    double hellfade = 100;
    double creditsfade = 0;

    // ---- Panels and feed ----
    int settingsShow = 0;
    int medalshow = 0;
    int randomtweettimer = 0;

    // ---- Blood roads (frame 30) ----
    engine::ClipRef<engine::Clip> newbender1;
    engine::ClipRef<engine::Clip> newbender2;
    engine::ClipRef<engine::Clip> newbender4;
    engine::ClipRef<engine::Clip> newbender5;

    // ---- Bitmap cache (GameRoot keeps it) ----
    /// Rasterises `artClass` into the cache, transparent / opaque over black, replacing any entry.
    virtual void PreCache(std::string_view artClass) = 0;
    virtual void PreCacheFLAT(std::string_view artClass) = 0;
    /// Places a display bitmap of the cached `artClass` at (x, y) on top of `target`'s children; a
    /// class that is not cached places a bitmap that shows nothing.
    virtual void CacheShit(std::string_view artClass, double x, double y, engine::Clip& target) = 0;
    /// As CacheShit, at double scale (the art is stored at half size).
    virtual void CacheShitMIP(std::string_view artClass, double x, double y, engine::Clip& target) = 0;
    /// As CacheShit, caching the art transparent first when it has no entry yet.
    virtual void DeadCache(std::string_view artClass, double x, double y, engine::Clip& target) = 0;

    // ---- Medals ----
    static constexpr int kMedalCount = 20;
    /// Unlocks medal `n` (1 to 20): the first time (its saved key is 0) the popup plays and shows the
    /// medal's badge; every time the key is set to 1 and flushed, the copy set and the board's lock
    /// hidden. A key that is missing altogether is not 0: no popup, but the medal is saved.
    virtual void unlockMedal(int n) = 0;
    void unlockMedal01() { unlockMedal(1); }
    void unlockMedal02() { unlockMedal(2); }
    void unlockMedal03() { unlockMedal(3); }
    void unlockMedal04() { unlockMedal(4); }
    void unlockMedal05() { unlockMedal(5); }
    void unlockMedal06() { unlockMedal(6); }
    void unlockMedal07() { unlockMedal(7); }
    void unlockMedal08() { unlockMedal(8); }
    void unlockMedal09() { unlockMedal(9); }
    void unlockMedal10() { unlockMedal(10); }
    void unlockMedal11() { unlockMedal(11); }
    void unlockMedal12() { unlockMedal(12); }
    void unlockMedal13() { unlockMedal(13); }
    void unlockMedal14() { unlockMedal(14); }
    void unlockMedal15() { unlockMedal(15); }
    void unlockMedal16() { unlockMedal(16); }
    void unlockMedal17() { unlockMedal(17); }
    void unlockMedal18() { unlockMedal(18); }
    void unlockMedal19() { unlockMedal(19); }
    void unlockMedal20() { unlockMedal(20); }

    /// The global fields, as the state dump shows them.
    void dumpFields(nlohmann::json& out) const override;
};

/// The root of the clip's stage, as the game's state.
GameState& rootOf(const engine::Clip& clip);

} // namespace game
