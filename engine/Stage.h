// Stage: the frame loop, the display tree's root and the services every clip reaches.
//
// One Stage runs one game. It owns the root clip (and through it the whole tree), the table behind
// ClipHandle, the per-frame handlers, the touch fingers and the random source, and refers to the
// backend's services (Audio, Platform) and to the loaded symbols and art. All of it runs on one thread.
//
// THE FRAME (one call of tick()):
//   1. Advance. Every playing clip moves one frame on, in display order (a parent before its children,
//      children bottom to top); a playing clip on its last frame goes to frame 1; a playing clip of one
//      frame stays and does not re-enter it. Entering a frame creates the children whose span begins
//      and destroys those whose span ended, applies the keyframes of the others, and starts the
//      frame's sounds. No script runs in this phase; each frame entered is queued. Clips created in
//      this tick (by the advance or earlier) do not advance until the next tick; their frame 1 is
//      queued after their parent's entry instead.
//   2. Per-frame handlers run, in the order they were attached (the camera attaches its step on its
//      first frame, before the world's clips attach theirs, so it runs first). A handler attached
//      during a tick first runs on the next tick; one removed during the loop does not run again.
//   3. The queued frame scripts run, in the queue's order: display order, parent before children,
//      bottom to top (so the world's clips, below the on-screen controls, run first). A queued script
//      is dropped when its clip has been destroyed or has changed frame since it was queued (a
//      handler or an earlier script jumped it).
//   Then the backend draws, and dispatches touches and device events before the next tick.
//
// JUMPS of a timeline (gotoAndPlay, gotoAndStop, nextFrame, prevFrame):
//   - A jump to the frame the clip already shows sets playing or stopped and runs no script.
//   - A jump made by anyone but the clip's own running frame script (another clip's script, any
//     per-frame or touch handler, the clip's own handlers included) runs the arrived frame's script at
//     once, before the statement after the jump, including any jump that script makes.
//   - A jump made by a clip's own frame script lets the rest of that script run; the target frame's
//     script runs right after it, in the same tick. Two such jumps in one script run only the final
//     target's script.
//   - Children created by a jump exist when the jump returns; their frame-1 scripts run inside the
//     jump, after the target frame's own script (for a self-jump: after the final target's script),
//     parent before children. A child whose span goes on is the same object, with its playhead,
//     fields, visibility and code-placed bitmaps.
//   - A stop does not end the script that makes it. Frame numbers count from 1; a jump outside
//     1..totalFrames clamps to the nearer end; a jump to an unknown label changes nothing and is
//     reported once per class and label.
//   - A destroyed clip leaves the tree at once (handles to it resolve to nothing) but its memory lives
//     until the end of the tick, so a script that destroys its own clip may finish safely.
//
// SOUND COMPLETIONS are events between ticks: tick() first runs the completion handlers of channels
// that ended since the last tick (see onSoundComplete), then the three phases.
//
// START-UP: start() creates the root on its frame 1 (and the children of frame 1) and runs their
// frame-1 scripts, root first. The first tick() then advances the root to frame 2.
//
// TOUCH: a touch goes to the topmost visible clip under the finger that has touch handlers and is not
// touch-disabled (nor inside a touch-disabled or hidden clip); the test uses the clip's stage box.
// Begin goes to the clip under the finger; moving onto another clip sends roll out to the old one and
// roll over to the new one; end goes to the clip under the finger where it lifts. No roll over is sent
// at a begin, nor a roll out at an end. Several fingers are tracked apart.
#pragma once

#include "engine/Audio.h"
#include "engine/Clip.h"
#include "engine/ClipRegistry.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/SymbolLibrary.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class ArtLibrary;

/// A typed, generation-checked reference to a clip: empty, or the clip it was bound to for as long as
/// that clip lives. Bind it once (GameRoot binds its references on a frame script), test before use.
template <class T> class ClipRef {
public:
    ClipRef() = default;
    void bind(T& clip) {
        stage_ = &clip.stage();
        handle_ = clip.handle();
    }
    void reset() { *this = ClipRef(); }
    T* get() const;
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    /// True while the clip lives. Needs no complete T, so a header may test a reference to a clip it
    /// only declares.
    explicit operator bool() const;

private:
    Stage* stage_ = nullptr;
    ClipHandle handle_;
};

/// Device and application events that the backend forwards to the game.
enum class AppEvent { Activate, Deactivate, Key };

/// Key codes the game knows about.
enum class KeyCode { Back = 1, Other = 2 };

struct StageServices {
    const SymbolLibrary& symbols;
    const ClipRegistry& registry;
    ArtLibrary& art;
    Audio& audio;
    Platform& platform;
    std::ostream& log;
};

class Stage {
public:
    explicit Stage(StageServices services);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// Creates the root from `rootSymbol` and runs the frame-1 scripts. Returns false (and logs) when
    /// the symbol does not exist.
    bool start(std::string_view rootSymbol);

    /// The art that start(`rootSymbol`) places from the timelines alone: the art layers of the root's
    /// frame 1, and of its clip layers' frame 1 in turn, each name once, in the order start() makes
    /// them. Clip classes that place or move their children in code may add more; none of it is missed,
    /// only not known ahead. For a launch that rasterises the opening art while it opens its window.
    static std::vector<std::string> openingArt(const SymbolLibrary& symbols, std::string_view rootSymbol);

    /// Runs one frame: advance, per-frame handlers, frame scripts (see the top of this file).
    void tick();

    /// The root clip; start() must have succeeded.
    Clip& root() const { return *root_; }

    /// Ticks run so far.
    std::uint64_t tickCount() const { return tick_; }

    /// The frame rate the game asks for (ticks per second); the backend paces ticks by it.
    int frameRate() const { return frameRate_; }
    void setFrameRate(int fps) { frameRate_ = fps > 0 ? fps : frameRate_; }

    /// The game's design size (the area its layout is made for), in stage units.
    double designWidth() const { return designWidth_; }
    double designHeight() const { return designHeight_; }
    void setDesignSize(double width, double height) {
        designWidth_ = width;
        designHeight_ = height;
    }

    // ---- Input, called by the backend between ticks ---------------------------------------------

    void touchBegin(int finger, Point stagePoint);
    void touchMove(int finger, Point stagePoint);
    void touchEnd(int finger, Point stagePoint);
    /// The clip a touch at `stagePoint` would go to, or nullptr.
    Clip* touchTargetAt(Point stagePoint) const;

    /// Application handlers (activation, deactivation, keys): named like clip handlers; adding a name
    /// twice adds nothing.
    void addAppHandler(AppEvent event, std::string_view id, std::function<void(KeyCode)> handler);
    bool hasAppHandler(AppEvent event, std::string_view id) const;
    void dispatchAppEvent(AppEvent event, KeyCode key = KeyCode::Other);

    /// Runs `handler` once when `channel` ends by itself (a stopped channel never completes). The
    /// handler goes with `owner` if that clip is destroyed first. Completions are taken from the audio
    /// backend at the start of each tick, before the advance, in the order the channels ended.
    void onSoundComplete(Clip& owner, ChannelId channel, std::function<void()> handler);

    // ---- Services -------------------------------------------------------------------------------

    Random& random() { return random_; }
    Audio& audio() const { return services_.audio; }
    Platform& platform() const { return services_.platform; }
    ArtLibrary& art() const { return services_.art; }
    const SymbolLibrary& symbols() const { return services_.symbols; }
    std::ostream& log() const { return services_.log; }

    /// The clip behind a handle, or nullptr when it has been destroyed.
    Clip* resolve(ClipHandle handle) const;

    /// Reports a fault once per distinct message (unknown labels and the like).
    void reportOnce(const std::string& message);

    /// Number of live clips (for tests and benchmarks).
    std::size_t clipCount() const { return liveClips_; }

    /// Counts the clips created and destroyed so far (it starts at 1). A lookup by name that found
    /// nothing cannot find anything else until this has changed; PathRef relies on it.
    std::uint64_t treeVersion() const { return treeVersion_; }

private:
    friend class Clip;

    struct FrameHandler {
        ClipHandle owner;
        std::string id;
        std::function<void()> fn;
        bool removed = false;
    };
    /// A handler's owner and name; `id` views the FrameHandler's own string (or the caller's, to look up).
    struct HandlerKey {
        ClipHandle owner;
        std::string_view id;
        bool operator==(const HandlerKey&) const = default;
    };
    struct HandlerKeyHash {
        std::size_t operator()(const HandlerKey& key) const;
    };
    struct QueuedScript {
        ClipHandle clip;
        int frame;
        std::uint64_t serial;
    };
    struct Finger {
        ClipHandle over;
    };
    struct AppHandler {
        AppEvent event;
        std::string id;
        std::function<void(KeyCode)> fn;
    };
    struct CompletionHandler {
        ClipHandle owner;
        ChannelId channel;
        std::function<void()> fn;
    };
    struct PlayingSound {
        ClipHandle owner;
        ChannelId channel;
        const FrameSound* sound;
    };

    std::unique_ptr<Clip> makeClip(const Layer& layer, Clip* parent, int layerIndex,
                                   std::vector<ClipHandle>& created);
    void initClip(Clip& clip, Clip* parent, std::vector<ClipHandle>& created);
    void release(std::unique_ptr<Clip> clip);
    void releaseTree(Clip& clip);
    void advance(Clip& clip);
    void queueNew(Clip& clip);
    void runScript(Clip& clip, int frame);
    void runCreated(const std::vector<ClipHandle>& created);
    bool isRunningOwnScript(const Clip& clip) const;
    void startSounds(Clip& clip);
    void stopStreamsLeaving(Clip& clip);
    void updateSounds();
    void sweep();
    Clip* topmostTarget(Clip& clip, Point p) const;

    void addFrameHandler(Clip& owner, std::string_view id, std::function<void()> fn);
    void removeFrameHandler(const Clip& owner, std::string_view id);
    bool hasFrameHandler(const Clip& owner, std::string_view id) const;

    StageServices services_;
    Random random_;
    std::unique_ptr<Clip> root_;
    std::uint64_t tick_ = 0;
    int frameRate_ = 30;
    double designWidth_ = 800;
    double designHeight_ = 480;

    struct Slot {
        Clip* clip = nullptr;
        std::uint32_t generation = 0;
    };
    std::vector<Slot> slots_{Slot{}};
    std::vector<std::uint32_t> freeSlots_;
    std::size_t liveClips_ = 0;
    std::uint64_t treeVersion_ = 1;
    /// Changes with every write that can move a clip's stage matrix or box (a transform, a clip created
    /// or destroyed, keyframes applied); the clips' cached matrices and boxes hold while it is unchanged.
    std::uint64_t layoutVersion_ = 1;

    /// Attached handlers in the order they run; each is its own allocation, so one can run while the
    /// list grows. Removed ones, and those of destroyed clips, leave at the next sweep.
    std::vector<std::unique_ptr<FrameHandler>> handlers_;
    /// The attached handlers that are not removed, by owner and name: finding one costs the same with
    /// ten handlers or ten thousand.
    std::unordered_map<HandlerKey, FrameHandler*, HandlerKeyHash> handlerIndex_;
    bool handlersDirty_ = false;
    bool runningHandlers_ = false; ///< no handler leaves the list while the handlers run
    std::vector<QueuedScript> queue_;
    std::vector<const Clip*> scriptStack_; ///< nullptr marks a handler
    std::vector<std::unique_ptr<Clip>> graveyard_;
    std::map<int, Finger> fingers_;
    std::vector<AppHandler> appHandlers_;
    std::vector<PlayingSound> sounds_;
    std::vector<CompletionHandler> completions_;
    std::set<std::string> reported_;
};

template <class T> T* ClipRef<T>::get() const {
    return stage_ ? static_cast<T*>(stage_->resolve(handle_)) : nullptr;
}

template <class T> ClipRef<T>::operator bool() const {
    return stage_ && stage_->resolve(handle_) != nullptr;
}

} // namespace engine
