// GameRoot: the outermost clip of the game. Its 30 frames are the start-up sequence; its fields are
// the game's global state; its methods are the bitmap cache, the control setters, medal unlocking and
// the device-event handlers.
//
// Start-up, frame by frame (each script runs once per launch: nothing sends the root back):
//   1      nothing
//   2      touch input, render quality "medium", an empty bitmap cache
//   3      the screen edges; the saved store "totalScore" opened (defaults on a first run, not
//          flushed); `hottub`; the copies of the medals and the two settings
//   4      60 frames per second; the title song and `speaker1` hidden; device handlers (ARM only);
//          stop, then the global flags and counters reset
//   5      (the loader's jump) the player's references bound, the music fades set, the camera hidden
//   6-25   the title song fades out while the world's `speaker1` moves 100 to the right a frame
//   26     the title song silenced and stopped
//   27     30 frames per second
//   30     play: `gamestarted`, the blood roads bound, stop, the on-screen controls placed, sized
//          and faded from the settings
// Only two clips move this timeline: the pre-cache loader (to frame 5, stopped) and the tap to start
// (plays on from 5).
#pragma once

#include "body/PhysicsBody.h"
#include "engine/Clip.h"
#include "engine/SavedStore.h"
#include "engine/Stage.h"
#include "player/AnimationClip.h"
#include "player/PlayerHead.h"
#include "player/PlayerMouth.h"
#include "shell/BitmapCache.h"
#include "shell/PreCacheLoader.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class TitleSong;

/// Keys and defaults of the saved store, in the order a first run writes them.
inline constexpr std::string_view kStoreName = "totalScore";

/// The saved key (and GameRoot copy) of medal `n`: "medal01" .. "medal20".
std::string medalKey(int n);

class GameRoot : public engine::Clip {
public:
    static constexpr int kFrames = 30;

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
    engine::ClipRef<engine::Clip> activecorpse;
    int reborn = 0;
    int elephonepulled = 0;
    int soundoff = 0;

    // ---- References (frame 5) ----
    engine::ClipRef<PhysicsBody> stats;
    engine::ClipRef<PhysicsBody> soul;
    engine::ClipRef<engine::Clip> facing;
    engine::ClipRef<AnimationClip> guts;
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

    // ---- Bitmap cache ----
    std::optional<BitmapCache> cachedData;
    /// The art that clips rasterise into the cache themselves as they are created (the world's
    /// self-caching art pieces); the loader prepares it ahead (BitmapCache::prepare), so that the
    /// world's creation takes ready pixels. The game's assembly fills it before the first tick.
    std::vector<PreCacheEntry> artCachedOnCreation;

    /// Rasterises `artClass` into the cache, transparent / opaque over black, replacing any entry.
    void PreCache(std::string_view artClass);
    void PreCacheFLAT(std::string_view artClass);
    /// Places a display bitmap of the cached `artClass` at (x, y) on top of `target`'s children; a
    /// class that is not cached places a bitmap that shows nothing.
    void CacheShit(std::string_view artClass, double x, double y, engine::Clip& target);
    /// As CacheShit, at double scale (the art is stored at half size).
    void CacheShitMIP(std::string_view artClass, double x, double y, engine::Clip& target);
    /// As CacheShit, caching the art transparent first when it has no entry yet.
    void DeadCache(std::string_view artClass, double x, double y, engine::Clip& target);

    // ---- Control settings: scale / fade the controls, save the setting, flush ----
    void setBig(int n);
    void setAlpha(int n);
    void setBig01() { setBig(1); }
    void setBig02() { setBig(2); }
    void setBig03() { setBig(3); }
    void setBig04() { setBig(4); }
    void setBig05() { setBig(5); }
    void setAlpha01() { setAlpha(1); }
    void setAlpha02() { setAlpha(2); }
    void setAlpha03() { setAlpha(3); }
    void setAlpha04() { setAlpha(4); }
    void setAlpha05() { setAlpha(5); }

    // ---- Medals ----
    static constexpr int kMedalCount = 20;
    /// Unlocks medal `n` (1 to 20): the first time (its saved key is 0) the popup plays and shows the
    /// medal's badge; every time the key is set to 1 and flushed, the copy set and the board's lock
    /// hidden. A key that is missing altogether is not 0: no popup, but the medal is saved.
    void unlockMedal(int n);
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

    // ---- Device events (registered on ARM devices only) ----
    void handleActivate();
    void handleDeactivate();
    void handleKeys(engine::KeyCode key);

    /// The clip at `path` below the root; a missing one is a fault of the layout and stops the game
    /// with the full path.
    engine::Clip& need(std::string_view path) const;
    template <class T> T& need(std::string_view path) const;

protected:
    void frameScript(int frame) override;

private:
    void openStore();
    void resetFlags();
    void bindPlayer();
    void fadeStep(int frame);
    void placeControls();
};

/// The root of the clip's stage, as the game's root class.
GameRoot& rootOf(const engine::Clip& clip);

} // namespace game
