// Clip: one instance of a symbol in the display tree: a timeline with a playhead, a transform, content
// (nothing, a bitmap, a rectangle or a text field) and children.
//
// Ownership: the display tree owns clips. A parent holds its children (std::unique_ptr); a child comes
// into being when its parent's playhead enters the child's frame span and is destroyed when the
// playhead leaves it (then a later return creates a new instance on its frame 1). The only clips that
// code creates are display bitmaps, placed with addBitmap(). Everything else refers to clips through
// ClipRef (generation-checked; see Stage.h), never through raw pointers kept across frames.
//
// Behaviour: a game class derives from Clip, is registered under its symbol's class name
// (ClipRegistry.h), and overrides frameScript() for the frames that carry a script. Fields are plain
// typed members of the derived class.
//
// When to call what: every method may be called from frame scripts, per-frame handlers and touch
// handlers, that is at any time during Stage::tick() or touch dispatch, in the order of the frame loop
// described in Stage.h. The rules of timeline jumps (when scripts run, which children exist) are
// written there, once.
#pragma once

#include "engine/Bitmap.h"
#include "engine/Geometry.h"
#include "engine/Timeline.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Stage;

/// A clip's slot in the stage's table and the generation it had when the handle was made; a handle
/// to a destroyed clip resolves to nothing. The zero handle is null.
struct ClipHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return index != 0; }
    bool operator==(const ClipHandle&) const = default;
};

enum class TouchEvent { Begin, End, RollOver, RollOut };

/// What a clip draws of its own, below its children.
enum class ContentKind { None, Bitmap, Rect, Text };

class Clip {
public:
    Clip();
    virtual ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // ---- Identity and the tree ------------------------------------------------------------------

    /// The instance name given by the parent's timeline ("" for unnamed instances and bitmaps).
    const std::string& name() const { return name_; }
    /// The symbol's class name ("" for rectangles, texts and code-placed bitmaps; the art class for art).
    const std::string& className() const { return className_; }
    Clip* parent() const { return parent_; }
    Stage& stage() const { return *stage_; }
    ClipHandle handle() const { return handle_; }
    /// False once the clip has left the tree; a destroyed clip ignores jumps and plays nothing.
    bool alive() const { return !destroyed_; }

    /// Children in display order, bottom first. The list changes when this clip's frame changes.
    const std::vector<std::unique_ptr<Clip>>& children() const { return children_; }

    /// The first child with this instance name, or nullptr.
    Clip* child(std::string_view name) const;

    /// The clip at a dotted path of instance names below this one ("cam.main.trendle"), or nullptr. An
    /// unnamed step is written "(ClassName)": the first unnamed child of that class.
    Clip* find(std::string_view path) const;

    /// The instance path from the root ("cam.main.trendle"); unnamed steps show as "(ClassName)".
    std::string path() const;

    // ---- Timeline -------------------------------------------------------------------------------

    /// The frame shown, from 1 to totalFrames().
    int currentFrame() const { return frame_; }
    int totalFrames() const;
    /// The label in force on the current frame (the last label at or before it), or "".
    std::string_view currentLabel() const;
    /// The frame of `label`, or 0 when this clip's timeline has no such label.
    int frameOfLabel(std::string_view label) const;
    bool playing() const { return playing_; }

    /// Starts advancing from the next tick on. Runs no script now.
    void play() { playing_ = true; }
    /// Stops advancing. A stop does not end the script that calls it.
    void stop() { playing_ = false; }

    /// Jumps to `frame` (clamped to 1..totalFrames()) and plays on / stops there; see Stage.h for when
    /// the arrived frame's script runs. A jump to an unknown label changes nothing and is reported once.
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);

    /// Stops, then moves one frame on (back) like a jump. On the last (first) frame it stays and runs
    /// nothing.
    void nextFrame();
    void prevFrame();

    // ---- Display --------------------------------------------------------------------------------
    // Writing a property takes it over from the parent's keyframes for this instance, for good.

    double x() const { return transform_.x; }
    double y() const { return transform_.y; }
    double scaleX() const { return transform_.scaleX; }
    double scaleY() const { return transform_.scaleY; }
    double rotation() const { return transform_.rotation; }
    double alpha() const { return transform_.alpha; }
    bool visible() const { return transform_.visible; }
    void setX(double v);
    void setY(double v);
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v) {
        setScaleX(v);
        setScaleY(v);
    }
    void setRotation(double degrees);
    void setAlpha(double v);
    void setVisible(bool v);

    /// The matrix from this clip's space into its parent's.
    Matrix localMatrix() const;
    /// The matrix from this clip's space into the stage's (the root's parent space). Kept until a
    /// transform anywhere in the tree changes or a clip comes or goes, so asking again is cheap.
    Matrix stageMatrix() const;

    /// The axis-aligned box of all content of this clip and its descendants (hidden ones included),
    /// after their full transforms, in stage space. Empty when there is no content. Kept like
    /// stageMatrix(), so the many hit tests of one tick against one clip compute it once.
    Rect stageBounds() const;
    /// The same box in this clip's parent's space; width() and height() are its size.
    Rect parentBounds() const;
    double width() const { return parentBounds().width(); }
    double height() const { return parentBounds().height(); }

    /// True when the stage boxes of the two clips share an area (touching edges do not count).
    bool hitTest(const Clip& other) const { return stageBounds().overlaps(other.stageBounds()); }

    /// Swaps the display positions of two children of this clip. Does nothing if either is not a child.
    void swapChildren(Clip& a, Clip& b);

    /// A touch-disabled clip takes no touches, and neither do its children.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool touchEnabled() const { return touchEnabled_; }

    // ---- Content --------------------------------------------------------------------------------

    ContentKind contentKind() const { return content_; }
    /// Bitmap content: the pixel store shown with its top-left at the origin (nullptr: shows nothing).
    const PixelStore* bitmap() const { return bitmap_; }
    /// Rect content: the box in the clip's own space and its colour. Text content uses the box too.
    const Rect& box() const { return box_; }
    const Color& color() const { return color_; }
    const std::string& text() const { return text_; }
    double textSize() const { return textSize_; }
    TextAlign textAlign() const { return align_; }
    /// Replaces a text field's text.
    void setText(std::string text) { text_ = std::move(text); }

    /// Adds a display bitmap of `store` as this clip's topmost child, its top-left at (x, y) in this
    /// clip's space, at `scale` on both axes. `store` must outlive the clip (the caller's cache owns it);
    /// nullptr places a bitmap that shows nothing. Returns the new bitmap clip.
    Clip& addBitmap(const PixelStore* store, double x, double y, double scale = 1.0);

    // ---- Handlers -------------------------------------------------------------------------------
    // Handlers are named: attaching a name already attached to this clip adds nothing. They go with the
    // clip when it is destroyed.

    /// Attaches a per-frame handler; it first runs on the tick after the one it was attached in.
    void addFrameHandler(std::string_view id, std::function<void()> handler);
    void removeFrameHandler(std::string_view id);
    bool hasFrameHandler(std::string_view id) const;

    /// Attaches a handler for one touch event on this clip.
    void addTouchHandler(TouchEvent event, std::string_view id, std::function<void()> handler);
    void removeTouchHandler(TouchEvent event, std::string_view id);
    bool hasTouchHandlers() const { return !touchHandlers_.empty(); }
    /// Runs this clip's handlers for `event` (the stage's touch dispatch calls it).
    void dispatchTouch(TouchEvent event);

    // ---- Sound ----------------------------------------------------------------------------------

    /// The volume (0..1) and pan (-1..1) applied to the sounds of this clip's timeline and of all its
    /// descendants, composed down the tree; applied at once to sounds already playing.
    void setSoundTransform(double volume, double pan);
    double soundVolume() const { return soundVolume_; }
    double soundPan() const { return soundPan_; }

    // ---- State dump -----------------------------------------------------------------------------

    /// Writes the fields of this clip that a dump of the game's state shows into `out` (a JSON object),
    /// one key per field under the field's own name. The default writes nothing; a class with state
    /// worth seeing overrides it (calling its base's first).
    virtual void dumpFields(nlohmann::json& out) const { (void)out; }

protected:
    /// The script of `frame`, run when the clip enters that frame. The default does nothing.
    virtual void frameScript(int frame) { (void)frame; }

private:
    friend class Stage;

    void jump(int frame, bool play);
    void enterFrame(int frame, std::vector<ClipHandle>& created);
    void syncChildren(std::vector<ClipHandle>& created);
    void applyKeyframes();
    Rect boundsIn(const Matrix& outer) const;
    Rect contentBounds() const;
    /// Marks the stage's cached matrices and boxes stale after a write that moves this clip.
    void layoutChanged();
    /// The stage's layout version, or 0 (nothing cached) outside a stage.
    std::uint64_t layoutVersion() const;

    enum Owned : std::uint8_t {
        kOwnX = 1,
        kOwnY = 2,
        kOwnScaleX = 4,
        kOwnScaleY = 8,
        kOwnRotation = 16,
        kOwnAlpha = 32,
        kOwnVisible = 64
    };

    Stage* stage_ = nullptr;
    Clip* parent_ = nullptr;
    const Symbol* symbol_ = nullptr;
    const Layer* layer_ =
        nullptr; ///< the parent's layer that made this clip; nullptr for the root and bitmaps
    int layerIndex_ = -1;
    ClipHandle handle_;
    std::string name_;
    std::string className_;
    std::vector<std::unique_ptr<Clip>> children_;

    int frame_ = 1;
    bool playing_ = true;
    bool destroyed_ = false;
    std::uint64_t serial_ = 0;     ///< counts frame changes; a queued script runs only if it is unchanged
    std::uint64_t bornTick_ = 0;   ///< the tick in which the clip was created
    bool pendingSelfJump_ = false; ///< a jump made by this clip's own running script
    std::vector<ClipHandle> pendingCreated_;

    Transform transform_;
    std::uint8_t owned_ = 0;
    mutable Matrix stageMatrix_; ///< valid while matrixVersion_ is the layout version
    mutable std::uint64_t matrixVersion_ = 0;
    mutable Rect stageBounds_; ///< valid while boundsVersion_ is the layout version
    mutable std::uint64_t boundsVersion_ = 0;
    bool touchEnabled_ = true;

    ContentKind content_ = ContentKind::None;
    const PixelStore* bitmap_ = nullptr;
    Rect box_;
    Color color_;
    std::string text_;
    double textSize_ = 16;
    TextAlign align_ = TextAlign::Left;

    double soundVolume_ = 1;
    double soundPan_ = 0;

    struct TouchHandler {
        TouchEvent event;
        std::string id;
        std::function<void()> fn;
    };
    std::vector<TouchHandler> touchHandlers_;
};

} // namespace engine
