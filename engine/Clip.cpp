/*
 * Moves a clip along its timeline and keeps its children, layout and handlers in step. A frame
 * change goes through jump() and enterFrame(), which bring streams, children and sounds to the new
 * frame before its script runs. Children come from timeline layers (layer_ set) or from code
 * (layer_ null), and their order in children_ is their depth. A property set by code gets a bit in
 * owned_ that keeps keyframes off it. Matrices and bounds are cached against a version counter on
 * the stage.
 */
#include "engine/Clip.h"

#include "engine/Stage.h"

#include <algorithm>

namespace engine {

Clip::Clip() = default;
Clip::~Clip() = default;

// ---- Tree ---------------------------------------------------------------------------------------

Clip* Clip::child(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name && !name.empty()) {
            return c.get();
        }
    }
    return nullptr;
}

// Takes one dotted step at a time and gives null once a step has no match; an empty path gives
// this clip. "menu.(Button)" is the child menu, then its first unnamed child of class Button.
Clip* Clip::find(std::string_view path) const {
    const Clip* at = this;
    while (!path.empty() && at) {
        const auto dot = path.find('.');
        const std::string_view step = path.substr(0, dot);
        if (step.size() > 2 && step.front() == '(' && step.back() == ')') {
            // An unnamed step, written as path() writes it: the first child of that class.
            const std::string_view cls = step.substr(1, step.size() - 2);
            const Clip* match = nullptr;
            for (const auto& c : at->children_) {
                if (c->name_.empty() && c->className_ == cls) {
                    match = c.get();
                    break;
                }
            }
            at = match;
        } else {
            at = at->child(step);
        }
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    }
    return const_cast<Clip*>(at);
}

// The clip without a parent adds no step, so paths start below it. Unnamed siblings of one class
// share a path, for which find() returns the first.
std::string Clip::path() const {
    if (!parent_) {
        return "";
    }
    std::string own = name_.empty() ? "(" + className_ + ")" : name_;
    std::string up = parent_->path();
    return up.empty() ? own : up + "." + own;
}

// ---- Timeline -----------------------------------------------------------------------------------

int Clip::totalFrames() const {
    return symbol_ ? symbol_->frames : 1;
}

std::string_view Clip::currentLabel() const {
    return symbol_ ? symbol_->currentLabel(frame_) : std::string_view{};
}

// 0 means no such label; frames count from 1, so callers can test the result directly.
int Clip::frameOfLabel(std::string_view label) const {
    if (!symbol_) {
        return 0;
    }
    return symbol_->frameOf(label).value_or(0);
}

void Clip::gotoAndPlay(int frame) {
    jump(frame, true);
}
void Clip::gotoAndStop(int frame) {
    jump(frame, false);
}

void Clip::gotoAndPlay(std::string_view label) {
    if (int f = frameOfLabel(label)) {
        jump(f, true);
    } else if (stage_) {
        stage_->reportOnce("no label \"" + std::string(label) + "\" in " + className_ + " (" + path() + ")");
    }
}

void Clip::gotoAndStop(std::string_view label) {
    if (int f = frameOfLabel(label)) {
        jump(f, false);
    } else if (stage_) {
        stage_->reportOnce("no label \"" + std::string(label) + "\" in " + className_ + " (" + path() + ")");
    }
}

void Clip::nextFrame() {
    // Set here because jump() is not reached on the last frame, where the clip must still stop.
    playing_ = false;
    if (frame_ < totalFrames()) {
        jump(frame_ + 1, false);
    }
}

void Clip::prevFrame() {
    playing_ = false;
    if (frame_ > 1) {
        jump(frame_ - 1, false);
    }
}

void Clip::jump(int frame, bool play) {
    if (destroyed_ || !stage_) {
        return;
    }
    frame = std::clamp(frame, 1, totalFrames());
    playing_ = play;
    // A jump to the current frame changes just the playing flag; children, sounds and script are
    // left as they are.
    if (frame == frame_) {
        return;
    }
    std::vector<ClipHandle> created;
    enterFrame(frame, created);
    // When the clip jumps from its own script, the new children are in place at once, but the new
    // frame's script is not run here, so it does not nest inside the running one. Created clips
    // are appended, since one script may jump several times.
    if (stage_->isRunningOwnScript(*this)) {
        pendingSelfJump_ = true;
        pendingCreated_.insert(pendingCreated_.end(), created.begin(), created.end());
        return;
    }
    stage_->runScript(*this, frame);
    stage_->runCreated(created);
}

void Clip::enterFrame(int frame, std::vector<ClipHandle>& created) {
    // Set before syncChildren(), which reads it to choose layers and keyframes. Streams stop
    // before the children change; sounds start after.
    frame_ = frame;
    ++serial_;
    stage_->stopStreamsLeaving(*this);
    syncChildren(created);
    stage_->startSounds(*this);
}

void Clip::syncChildren(std::vector<ClipHandle>& created) {
    if (!symbol_) {
        return;
    }
    // Children whose span ended leave the tree.
    for (size_t i = 0; i < children_.size();) {
        Clip& c = *children_[i];
        // Code-placed children have no layer_ and stay. After an erase the next child slides into
        // slot i, so i does not advance.
        if (c.layer_ && !c.layer_->spans(frame_)) {
            auto gone = std::move(children_[i]);
            children_.erase(children_.begin() + long(i));
            stage_->release(std::move(gone));
        } else {
            ++i;
        }
    }
    // Layers whose span holds this frame and have no instance yet get one, at their depth: below every
    // later layer's instance and below every code-placed child.
    const auto& layers = symbol_->layers;
    for (size_t li = 0; li < layers.size(); ++li) {
        const Layer& layer = layers[li];
        if (!layer.spans(frame_)) {
            continue;
        }
        // Layers are matched by address: an instance whose span goes on is kept with its state,
        // and the symbol's layers must not move meanwhile.
        auto existing = std::find_if(children_.begin(), children_.end(),
                                     [&](const auto& c) { return c->layer_ == &layer; });
        if (existing != children_.end()) {
            continue;
        }
        auto fresh = stage_->makeClip(layer, this, int(li), created);
        if (!fresh) {
            continue;
        }
        // With children from layers 0 and 2 and one from code, a new layer 1 instance goes in at
        // index 1, below the other two.
        auto pos = std::find_if(children_.begin(), children_.end(),
                                [&](const auto& c) { return !c->layer_ || c->layerIndex_ > int(li); });
        children_.insert(pos, std::move(fresh));
    }
    for (auto& c : children_) {
        c->applyKeyframes();
    }
}

void Clip::applyKeyframes() {
    if (!layer_ || owned_ == 0x7f) {
        return;
    }
    layoutChanged();
    // The parent's frame, not the clip's own, since the layer belongs to the parent's timeline.
    const Transform t = layer_->transformAt(parent_->frame_);
    if (!(owned_ & kOwnX)) {
        transform_.x = t.x;
    }
    if (!(owned_ & kOwnY)) {
        transform_.y = t.y;
    }
    if (!(owned_ & kOwnScaleX)) {
        transform_.scaleX = t.scaleX;
    }
    if (!(owned_ & kOwnScaleY)) {
        transform_.scaleY = t.scaleY;
    }
    if (!(owned_ & kOwnRotation)) {
        transform_.rotation = t.rotation;
    }
    if (!(owned_ & kOwnAlpha)) {
        transform_.alpha = t.alpha;
    }
    if (!(owned_ & kOwnVisible)) {
        transform_.visible = t.visible;
    }
}

// ---- Display ------------------------------------------------------------------------------------

void Clip::setX(double v) {
    transform_.x = v;
    owned_ |= kOwnX;
    layoutChanged();
}
void Clip::setY(double v) {
    transform_.y = v;
    owned_ |= kOwnY;
    layoutChanged();
}
void Clip::setScaleX(double v) {
    transform_.scaleX = v;
    owned_ |= kOwnScaleX;
    layoutChanged();
}
void Clip::setScaleY(double v) {
    transform_.scaleY = v;
    owned_ |= kOwnScaleY;
    layoutChanged();
}
void Clip::setRotation(double degrees) {
    transform_.rotation = degrees;
    owned_ |= kOwnRotation;
    layoutChanged();
}
// Alpha and visibility change neither matrices nor bounds, so the layout version stays as it is.
void Clip::setAlpha(double v) {
    transform_.alpha = v;
    owned_ |= kOwnAlpha;
}
void Clip::setVisible(bool v) {
    transform_.visible = v;
    owned_ |= kOwnVisible;
}

Matrix Clip::localMatrix() const {
    return Matrix::fromTransform(transform_.x, transform_.y, transform_.scaleX, transform_.scaleY,
                                 transform_.rotation);
}

// One counter serves the stage because a moved clip changes its descendants' matrices and its
// ancestors' bounds; raising it outdates both without a tree walk.
void Clip::layoutChanged() {
    if (stage_) {
        ++stage_->layoutVersion_;
    }
}

std::uint64_t Clip::layoutVersion() const {
    return stage_ ? stage_->layoutVersion_ : 0;
}

Matrix Clip::stageMatrix() const {
    const std::uint64_t version = layoutVersion();
    // Without a stage the version is 0 and changes are not counted, so the cache is bypassed.
    if (version != 0 && matrixVersion_ == version) {
        return stageMatrix_;
    }
    const Matrix m = parent_ ? parent_->stageMatrix() * localMatrix() : localMatrix();
    stageMatrix_ = m;
    matrixVersion_ = version;
    return m;
}

Rect Clip::contentBounds() const {
    switch (content_) {
    case ContentKind::Bitmap:
        return bitmap_ ? Rect::fromSize(0, 0, bitmap_->width, bitmap_->height) : Rect{};
    case ContentKind::Rect:
    case ContentKind::Text:
        return box_;
    case ContentKind::None:
        break;
    }
    return Rect{};
}

// Joins the clip's own content with its whole subtree, passing the combined matrix down. Hidden
// children count too, as visible is not consulted.
Rect Clip::boundsIn(const Matrix& outer) const {
    const Matrix m = outer * localMatrix();
    Rect r = m.map(contentBounds());
    for (const auto& c : children_) {
        r.unite(c->boundsIn(m));
    }
    return r;
}

Rect Clip::stageBounds() const {
    const std::uint64_t version = layoutVersion();
    if (version != 0 && boundsVersion_ == version) {
        return stageBounds_;
    }
    const Rect r = boundsIn(parent_ ? parent_->stageMatrix() : Matrix{});
    stageBounds_ = r;
    boundsVersion_ = version;
    return r;
}

Rect Clip::parentBounds() const {
    return boundsIn(Matrix{});
}

// Swaps the owning pointers, so the two clips trade depth and stay at their addresses. Does
// nothing unless both are children here.
void Clip::swapChildren(Clip& a, Clip& b) {
    auto ia = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &a; });
    auto ib = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &b; });
    if (ia != children_.end() && ib != children_.end()) {
        std::iter_swap(ia, ib);
    }
}

// Needs a stage. The store is kept by pointer, so it must outlive its use by the clip. With no
// layer_, the new child is untouched by keyframes and stays above timeline children inserted
// later.
Clip& Clip::addBitmap(const PixelStore* store, double x, double y, double scale) {
    auto bmp = std::make_unique<Clip>();
    bmp->content_ = ContentKind::Bitmap;
    bmp->bitmap_ = store;
    bmp->transform_.x = x;
    bmp->transform_.y = y;
    bmp->transform_.scaleX = scale;
    bmp->transform_.scaleY = scale;
    bmp->playing_ = false;
    Clip& ref = *bmp;
    std::vector<ClipHandle> created;
    children_.push_back(std::move(bmp));
    stage_->initClip(ref, this, created);
    return ref;
}

// ---- Handlers -----------------------------------------------------------------------------------

void Clip::addFrameHandler(std::string_view id, std::function<void()> handler) {
    if (!destroyed_) {
        stage_->addFrameHandler(*this, id, std::move(handler));
    }
}
void Clip::removeFrameHandler(std::string_view id) {
    stage_->removeFrameHandler(*this, id);
}
bool Clip::hasFrameHandler(std::string_view id) const {
    return stage_->hasFrameHandler(*this, id);
}

// The first handler for an event and id stays; remove it before adding a replacement.
void Clip::addTouchHandler(TouchEvent event, std::string_view id, std::function<void()> handler) {
    for (const auto& h : touchHandlers_) {
        if (h.event == event && h.id == id) {
            return;
        }
    }
    touchHandlers_.push_back({event, std::string(id), std::move(handler)});
}

void Clip::removeTouchHandler(TouchEvent event, std::string_view id) {
    std::erase_if(touchHandlers_, [&](const TouchHandler& h) { return h.event == event && h.id == id; });
}

void Clip::dispatchTouch(TouchEvent event) {
    // A handler may remove itself (or others) while running: run from a snapshot of the names.
    std::vector<std::string> ids;
    for (const auto& h : touchHandlers_) {
        if (h.event == event) {
            ids.push_back(h.id);
        }
    }
    // Each id is looked up again, so a handler removed by an earlier one is skipped, and one added
    // under a new id waits for the next dispatch. Once the clip is destroyed, the rest do not run.
    for (const auto& id : ids) {
        auto it = std::find_if(touchHandlers_.begin(), touchHandlers_.end(),
                               [&](const TouchHandler& h) { return h.event == event && h.id == id; });
        if (it != touchHandlers_.end() && !destroyed_) {
            auto fn = it->fn; // keep the handler alive even if it removes itself
            fn();
        }
    }
}

void Clip::setSoundTransform(double volume, double pan) {
    soundVolume_ = std::clamp(volume, 0.0, 1.0);
    soundPan_ = std::clamp(pan, -1.0, 1.0);
    if (stage_) {
        stage_->updateSounds();
    }
}

} // namespace engine
