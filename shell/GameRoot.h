// GameRoot: the outermost clip of the game. Its 30 frames are the start-up sequence; its fields are
// the game's global state (GameState, state/GameState.h) and the bitmap cache; its methods are the
// bitmap cache, the control setters, medal unlocking and the device-event handlers.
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
//
// This header includes the classes the player's references name, so that the code above the player
// (shell/, game/, the tests) follows them at once; the folders below include state/GameState.h.
#pragma once

#include "body/PhysicsBody.h"
#include "engine/Clip.h"
#include "engine/PathRef.h"
#include "engine/Stage.h"
#include "player/AnimationClip.h"
#include "player/PlayerHead.h"
#include "player/PlayerMouth.h"
#include "shell/BitmapCache.h"
#include "shell/PreCacheLoader.h"
#include "state/GameState.h"

#include <optional>
#include <string_view>

namespace game {

class TitleSong;

class GameRoot : public GameState {
public:
    static constexpr int kFrames = 30;

    // ---- Bitmap cache ----
    std::optional<BitmapCache> cachedData;
    /// The art that clips rasterise into the cache themselves as they are created (the world's
    /// self-caching art pieces); the loader prepares it ahead (BitmapCache::prepare), so that the
    /// world's creation takes ready pixels. The game's assembly fills it before the first tick.
    std::vector<PreCacheEntry> artCachedOnCreation;

    void PreCache(std::string_view artClass) override;
    void PreCacheFLAT(std::string_view artClass) override;
    void CacheShit(std::string_view artClass, double x, double y, engine::Clip& target) override;
    void CacheShitMIP(std::string_view artClass, double x, double y, engine::Clip& target) override;
    void DeadCache(std::string_view artClass, double x, double y, engine::Clip& target) override;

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
    /// Unlocks medal `n` (1 to 20): the first time (its saved key is 0) the popup plays and shows the
    /// medal's badge; every time the key is set to 1 and flushed, the copy set and the board's lock
    /// hidden. A key that is missing altogether is not 0: no popup, but the medal is saved.
    void unlockMedal(int n) override;

    // ---- Device events (registered on ARM devices only) ----
    void handleActivate();
    void handleDeactivate();
    void handleKeys(engine::KeyCode key);

    /// The clip at `path` below the root; a missing one is a fault of the layout and stops the game
    /// with the full path (engine::need).
    engine::Clip& need(std::string_view path) const { return engine::need(*this, path); }
    template <class T> T& need(std::string_view path) const { return engine::need<T>(*this, path); }

    void dumpFields(nlohmann::json& out) const override;

    /// What each key of the saved store may hold, and what replaces a bad value.
    static engine::SavedStore::Rules storeRules();
    /// A first run's values, put into `store` when it holds no game yet (`newgame` 0 or missing); not
    /// flushed. When they replace other saved values, the file as it was is kept first (keepCopy).
    static void putDefaults(engine::SavedStore& store);
    /// The values a first run starts with, by key.
    static engine::SavedStore::Values firstRunValues();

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
GameRoot& gameRootOf(const engine::Clip& clip);

} // namespace game
