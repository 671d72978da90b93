/*
 * Drives a tree of timeline clips one tick at a time: playheads move first, then per-frame
 * handlers run, then the scripts of the frames entered. Clips are reached through slot handles
 * that are resolved again before each use, because any script or handler may destroy any clip. A
 * destroyed clip loses its slot at once but waits in graveyard_ until sweep(), which ends a tick,
 * a touch or an application event. scriptStack_ records whose code is running, and that decides
 * whether a jump runs its script at once or waits.
 */
#include "engine/Stage.h"

#include "engine/ArtLibrary.h"

#include <algorithm>
#include <cassert>
#include <ostream>

namespace engine {

Stage::Stage(StageServices services) : services_(services) {}

// The tree is released before it is freed, so every slot is empty and the stream sounds are
// stopped by the time clip destructors run. This calls the audio service, which is held by
// reference and so must outlive the Stage.
Stage::~Stage() {
    if (root_) {
        releaseTree(*root_);
        root_.reset();
    }
    graveyard_.clear();
}

bool Stage::start(std::string_view rootSymbol) {
    const Symbol* symbol = services_.symbols.find(rootSymbol);
    if (!symbol) {
        services_.log << "stage: no timeline for the root symbol \"" << rootSymbol << "\"\n";
        return false;
    }
    // root_ is set before any script runs, so frame-1 scripts can already use root().
    root_ = services_.registry.make(rootSymbol);
    root_->symbol_ = symbol;
    root_->className_ = std::string(rootSymbol);
    std::vector<ClipHandle> created;
    initClip(*root_, nullptr, created);
    // initClip queued the root and its frame-1 children; run them in that order now.
    runCreated(created);
    sweep();
    return true;
}

std::vector<std::string> Stage::openingArt(const SymbolLibrary& symbols, std::string_view rootSymbol) {
    std::vector<std::string> art;
    std::set<std::string, std::less<>> seenArt;
    // Marking a symbol before its layers are walked also ends the walk when symbols place each
    // other in a circle.
    std::set<const Symbol*> seenSymbols;
    // Depth first, each clip's layers in order before the next layer, as syncChildren makes them; a
    // symbol placed twice places the same art again, so it is walked once.
    std::vector<std::pair<const Symbol*, std::size_t>> path;
    if (const Symbol* root = symbols.find(rootSymbol)) {
        seenSymbols.insert(root);
        path.emplace_back(root, 0);
    }
    while (!path.empty()) {
        // These are references into path, and the emplace_back below may move its storage. That is
        // why next is advanced before the push and neither name is used after it.
        auto& [symbol, next] = path.back();
        if (next == symbol->layers.size()) {
            path.pop_back();
            continue;
        }
        const Layer& layer = symbol->layers[next++];
        if (!layer.spans(1)) {
            continue;
        }
        if (layer.kind == LayerKind::Art && seenArt.insert(layer.symbol).second) {
            art.push_back(layer.symbol);
        } else if (layer.kind == LayerKind::Clip) {
            const Symbol* child = symbols.find(layer.symbol);
            if (child && seenSymbols.insert(child).second) {
                path.emplace_back(child, 0);
            }
        }
    }
    return art;
}

// ---- Clip creation and destruction --------------------------------------------------------------

std::unique_ptr<Clip> Stage::makeClip(const Layer& layer, Clip* parent, int layerIndex,
                                      std::vector<ClipHandle>& created) {
    std::unique_ptr<Clip> clip;
    switch (layer.kind) {
    case LayerKind::Clip: {
        const Symbol* symbol = services_.symbols.find(layer.symbol);
        if (!symbol) {
            // A clip layer without a timeline yields no clip, so callers must accept a null
            // result. The report is made once, since a looping parent would otherwise repeat it on
            // each pass.
            reportOnce("no timeline for symbol \"" + layer.symbol + "\" placed in " + parent->className_);
            return nullptr;
        }
        clip = services_.registry.make(layer.symbol);
        clip->symbol_ = symbol;
        clip->className_ = layer.symbol;
        break;
    }
    case LayerKind::Art:
        clip = std::make_unique<Clip>();
        clip->className_ = layer.symbol;
        clip->content_ = ContentKind::Bitmap;
        clip->bitmap_ = services_.art.shared(layer.symbol);
        break;
    case LayerKind::Rect:
    case LayerKind::Text:
        clip = std::make_unique<Clip>();
        clip->content_ = layer.kind == LayerKind::Rect ? ContentKind::Rect : ContentKind::Text;
        clip->box_ = Rect::fromSize(layer.left, layer.top, layer.width, layer.height);
        clip->color_ = layer.color;
        clip->text_ = layer.text;
        clip->textSize_ = layer.textSize;
        clip->align_ = layer.align;
        break;
    }
    // Only the address is kept, so the symbol's layer list must stay in place for as long as the
    // clip lives.
    clip->layer_ = &layer;
    clip->layerIndex_ = layerIndex;
    clip->name_ = layer.name;
    clip->parent_ = parent;
    clip->stage_ = this;
    // The parent's frame_ must already be the frame being entered, or the clip would start with
    // the keyframe of the old one.
    clip->transform_ = layer.transformAt(parent->frame_);
    initClip(*clip, parent, created);
    return clip;
}

void Stage::initClip(Clip& clip, Clip* parent, std::vector<ClipHandle>& created) {
    clip.stage_ = this;
    clip.parent_ = parent;
    clip.bornTick_ = tick_;
    clip.frame_ = 1;
    // Slot 0 is filled at construction and never enters the free list, so the first clip gets
    // index 1 with generation 0. When that clip dies the slot moves to generation 1, and the next
    // clip to take it gets {1, 1}; the old handle {1, 0} no longer matches.
    if (freeSlots_.empty()) {
        slots_.push_back(Slot{});
        freeSlots_.push_back(std::uint32_t(slots_.size() - 1));
    }
    const std::uint32_t index = freeSlots_.back();
    freeSlots_.pop_back();
    slots_[index].clip = &clip;
    clip.handle_ = {index, slots_[index].generation};
    ++liveClips_;
    ++treeVersion_;
    ++layoutVersion_;
    created.push_back(clip.handle_);
    // The children of frame 1 come with it, after it in the created list (parent before children).
    clip.syncChildren(created);
    startSounds(clip);
}

// Works from the leaves up and frees no memory. handle_ keeps its old value, so handlers and
// sounds that stored it can still be matched to this clip. Event sounds play on after their clip;
// only streams are stopped.
void Stage::releaseTree(Clip& clip) {
    for (auto& c : clip.children_) {
        releaseTree(*c);
    }
    clip.destroyed_ = true;
    Slot& slot = slots_[clip.handle_.index];
    slot.clip = nullptr;
    ++slot.generation;
    freeSlots_.push_back(clip.handle_.index);
    --liveClips_;
    ++treeVersion_;
    ++layoutVersion_;
    handlersDirty_ = true;
    for (auto& s : sounds_) {
        if (s.owner == clip.handle_ && s.sound && s.sound->sync == SoundSync::Stream) {
            services_.audio.stop(s.channel);
        }
    }
}

void Stage::release(std::unique_ptr<Clip> clip) {
    releaseTree(*clip);
    // Fingers over a destroyed clip are over nothing now; handlers go at the next sweep.
    graveyard_.push_back(std::move(clip));
}

// The generation check is what makes early reuse of a slot harmless: a stale handle finds a higher
// generation and gives nullptr, even when another clip now lives at the same index.
Clip* Stage::resolve(ClipHandle handle) const {
    if (!handle || handle.index >= slots_.size()) {
        return nullptr;
    }
    const Slot& slot = slots_[handle.index];
    return slot.generation == handle.generation ? slot.clip : nullptr;
}

// ---- The frame ----------------------------------------------------------------------------------

void Stage::tick() {
    if (!root_) {
        return;
    }
    // Counting up before the advance separates old clips from new. start() makes the root with
    // bornTick_ 0, so the first tick, number 1, moves it on, while a clip created during tick 1
    // waits for tick 2.
    ++tick_;
    queue_.clear();

    // Sound completions, as events before the frame.
    for (ChannelId done : services_.audio.takeCompleted()) {
        auto it = std::find_if(completions_.begin(), completions_.end(),
                               [&](const CompletionHandler& h) { return h.channel == done; });
        if (it == completions_.end()) {
            continue;
        }
        // The handler is moved out and erased before it runs, because it may register another
        // completion and so move the storage that `it` points into. If its owner is gone it is
        // dropped without a call.
        CompletionHandler h = std::move(*it);
        completions_.erase(it);
        if (resolve(h.owner)) {
            // The null entry hides any clip script further down the stack, so a jump made by this
            // handler is never taken for a clip's jump of itself.
            scriptStack_.push_back(nullptr);
            h.fn();
            scriptStack_.pop_back();
        }
    }

    // 1. Advance.
    advance(*root_);

    // 2. Per-frame handlers, in the order attached; those attached from here on wait for the next tick.
    const size_t count = handlers_.size();
    runningHandlers_ = true;
    for (size_t i = 0; i < count; ++i) {
        FrameHandler& h = *handlers_[i]; // stays put while the list grows
        // Both tests are needed on each pass, as an earlier handler in this same loop may have
        // removed this one or destroyed its owner.
        if (h.removed || !resolve(h.owner)) {
            continue;
        }
        scriptStack_.push_back(nullptr);
        h.fn();
        scriptStack_.pop_back();
    }
    runningHandlers_ = false;

    // 3. Frame scripts of the frames entered in phase 1.
    auto queue = std::move(queue_);
    queue_.clear();
    for (const QueuedScript& q : queue) {
        Clip* clip = resolve(q.clip);
        // The frame number alone would miss a clip queued on frame 5 that a handler sent to 8 and
        // back to 5: that script has run already, and the serial tells the two entries apart.
        if (clip && clip->serial_ == q.serial && clip->frame_ == q.frame) {
            runScript(*clip, q.frame);
        }
    }
    // Comes after the scripts, so volumes and pans they set are heard from this tick on.
    updateSounds();
    sweep();
}

void Stage::advance(Clip& clip) {
    if (clip.bornTick_ == tick_) {
        queueNew(clip);
        return;
    }
    if (clip.playing_ && clip.totalFrames() > 1) {
        // With 10 frames, frame 3 leads to 4 and frame 10 back to 1.
        const int next = clip.frame_ >= clip.totalFrames() ? 1 : clip.frame_ + 1;
        std::vector<ClipHandle> created; // new children are queued by the walk below, in display order
        clip.enterFrame(next, created);
        queue_.push_back({clip.handle_, clip.frame_, clip.serial_});
    }
    // The list can only change by this clip's own advance, which is done.
    for (size_t i = 0; i < clip.children_.size(); ++i) {
        advance(*clip.children_[i]);
    }
}

void Stage::queueNew(Clip& clip) {
    queue_.push_back({clip.handle_, clip.frame_, clip.serial_});
    for (auto& c : clip.children_) {
        queueNew(*c);
    }
}

// Only the top entry counts. If A's script jumps B and B's script then jumps A, the top is B, so
// A's jump runs at once although A's own script is still unfinished below.
bool Stage::isRunningOwnScript(const Clip& clip) const {
    return !scriptStack_.empty() && scriptStack_.back() == &clip;
}

void Stage::runScript(Clip& clip, int frame) {
    scriptStack_.push_back(&clip);
    clip.frameScript(frame);
    // Jumps the script made to its own clip: the final target's script runs now, then the frame-1
    // scripts of the children those jumps created.
    while (!clip.destroyed_ && clip.pendingSelfJump_) {
        // Cleared before the call, so a further jump made by the target's script sets it again and
        // gets another round. A script on frame 3 that jumps to 7 and then 9 causes one round,
        // with frame_ at 9.
        clip.pendingSelfJump_ = false;
        clip.frameScript(clip.frame_);
    }
    scriptStack_.pop_back();
    if (!clip.pendingCreated_.empty()) {
        // The list is taken out first, because a child's script may jump this clip again and come
        // back here; the same children would otherwise be started twice.
        auto created = std::move(clip.pendingCreated_);
        clip.pendingCreated_.clear();
        runCreated(created);
    }
}

void Stage::runCreated(const std::vector<ClipHandle>& created) {
    for (const ClipHandle& h : created) {
        // Resolved one at a time, since an earlier script in the list may have destroyed a later
        // clip.
        Clip* c = resolve(h);
        // A child jumped by an earlier script has run the script of the frame it went to already.
        if (c && c->serial_ == 0) {
            runScript(*c, c->frame_);
        }
    }
}

// Frees the clips in the graveyard, so it must not run while a script or handler of one of them is
// still on the call stack.
void Stage::sweep() {
    if (handlersDirty_ && !runningHandlers_) {
        std::erase_if(handlers_, [&](const std::unique_ptr<FrameHandler>& h) {
            // A removed handler must not be erased from the index by its key: the same owner may
            // have attached a new handler under that name, and the key would now find the new one.
            if (h->removed) {
                return true; // already out of the index
            }
            if (!resolve(h->owner)) {
                // The index entry goes before the handler does, because its key views the
                // handler's own string.
                handlerIndex_.erase(HandlerKey{h->owner, h->id});
                return true;
            }
            return false;
        });
        handlersDirty_ = false;
    }
    for (auto it = fingers_.begin(); it != fingers_.end(); ++it) {
        if (!resolve(it->second.over)) {
            // The entry itself stays, as the finger is still down and may yet roll over another
            // clip.
            it->second.over = {};
        }
    }
    graveyard_.clear();
}

// ---- Handlers -----------------------------------------------------------------------------------

std::size_t Stage::HandlerKeyHash::operator()(const HandlerKey& key) const {
    // Index and generation fill separate halves: index 3 with generation 2 gives
    // 0x0000000300000002.
    const std::uint64_t clip = (std::uint64_t(key.owner.index) << 32) | key.owner.generation;
    return std::hash<std::string_view>{}(key.id) ^ std::size_t(clip * 0x9E3779B97F4A7C15ull);
}

void Stage::addFrameHandler(Clip& owner, std::string_view id, std::function<void()> fn) {
    // The first handler under a name wins; a second function is discarded, not swapped in.
    if (handlerIndex_.contains(HandlerKey{owner.handle_, id})) {
        return;
    }
    auto h =
        std::make_unique<FrameHandler>(FrameHandler{owner.handle_, std::string(id), std::move(fn), false});
    // The key must view h->id and not the argument, whose text may be gone after this call. The
    // handler is a heap object, so moving the pointer into the list leaves that string where it
    // is.
    handlerIndex_.emplace(HandlerKey{h->owner, h->id}, h.get());
    handlers_.push_back(std::move(h));
}

void Stage::removeFrameHandler(const Clip& owner, std::string_view id) {
    auto it = handlerIndex_.find(HandlerKey{owner.handle_, id});
    if (it != handlerIndex_.end()) {
        // Only marked here, since a handler may remove itself while its function is running.
        // Leaving the index at once lets the name be attached again straight away.
        it->second->removed = true;
        handlerIndex_.erase(it);
        handlersDirty_ = true;
    }
}

bool Stage::hasFrameHandler(const Clip& owner, std::string_view id) const {
    return handlerIndex_.contains(HandlerKey{owner.handle_, id});
}

void Stage::addAppHandler(AppEvent event, std::string_view id, std::function<void(KeyCode)> handler) {
    if (!hasAppHandler(event, id)) {
        appHandlers_.push_back({event, std::string(id), std::move(handler)});
    }
}

bool Stage::hasAppHandler(AppEvent event, std::string_view id) const {
    return std::any_of(appHandlers_.begin(), appHandlers_.end(),
                       [&](const AppHandler& h) { return h.event == event && h.id == id; });
}

void Stage::onSoundComplete(Clip& owner, ChannelId channel, std::function<void()> handler) {
    // Channel 0 is never waited on; the handler is dropped without being called.
    if (channel != 0) {
        completions_.push_back({owner.handle_, channel, std::move(handler)});
    }
}

void Stage::dispatchAppEvent(AppEvent event, KeyCode key) {
    // Runs over a copy, because a handler may add others and move the list's storage. Those added
    // now first hear the next event.
    auto handlers = appHandlers_;
    for (const auto& h : handlers) {
        if (h.event == event) {
            scriptStack_.push_back(nullptr);
            h.fn(key);
            scriptStack_.pop_back();
        }
    }
    sweep();
}

// ---- Touch --------------------------------------------------------------------------------------

Clip* Stage::topmostTarget(Clip& clip, Point p) const {
    if (!clip.transform_.visible || !clip.touchEnabled_) {
        return nullptr;
    }
    // Children are stored bottom to top, so the reverse walk meets the topmost first, and all of
    // them come before the clip itself. The clip's own box is not tested beforehand, so a child
    // lying outside it can still be hit.
    for (auto it = clip.children_.rbegin(); it != clip.children_.rend(); ++it) {
        if (Clip* hit = topmostTarget(**it, p)) {
            return hit;
        }
    }
    if (clip.hasTouchHandlers() && clip.stageBounds().contains(p)) {
        return &clip;
    }
    return nullptr;
}

Clip* Stage::touchTargetAt(Point stagePoint) const {
    return root_ ? topmostTarget(*root_, stagePoint) : nullptr;
}

void Stage::touchBegin(int finger, Point stagePoint) {
    Clip* target = touchTargetAt(stagePoint);
    // Recorded even when nothing was hit, since touchMove ignores fingers it does not know. A
    // handle is kept because the handler may destroy the clip.
    fingers_[finger] = Finger{target ? target->handle_ : ClipHandle{}};
    if (target) {
        scriptStack_.push_back(nullptr);
        target->dispatchTouch(TouchEvent::Begin);
        scriptStack_.pop_back();
    }
    sweep();
}

void Stage::touchMove(int finger, Point stagePoint) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) {
        return;
    }
    Clip* target = touchTargetAt(stagePoint);
    Clip* over = resolve(it->second.over);
    if (target != over) {
        it->second.over = target ? target->handle_ : ClipHandle{};
        scriptStack_.push_back(nullptr);
        if (over) {
            over->dispatchTouch(TouchEvent::RollOut);
        }
        // Resolved afresh, as the roll-out handler may just have destroyed the clip that the
        // finger moved onto.
        if (Clip* now = resolve(it->second.over)) {
            now->dispatchTouch(TouchEvent::RollOver);
        }
        scriptStack_.pop_back();
    }
    sweep();
}

void Stage::touchEnd(int finger, Point stagePoint) {
    if (fingers_.erase(finger) == 0) {
        return;
    }
    if (Clip* target = touchTargetAt(stagePoint)) {
        scriptStack_.push_back(nullptr);
        target->dispatchTouch(TouchEvent::End);
        scriptStack_.pop_back();
    }
    sweep();
}

// ---- Sounds -------------------------------------------------------------------------------------

namespace {

/// The clip's composed sound transform: volumes multiply down the tree, pans add (clamped).
std::pair<double, double> composedSound(const Clip& clip) {
    double volume = 1;
    double pan = 0;
    for (const Clip* c = &clip; c; c = c->parent()) {
        volume *= c->soundVolume();
        pan += c->soundPan();
    }
    // Clamped only once, at the end: pans of 0.8, 0.7 and -0.6 give 0.9, where clamping at every
    // step would give 0.4.
    return {volume, std::clamp(pan, -1.0, 1.0)};
}

} // namespace

void Stage::startSounds(Clip& clip) {
    if (!clip.symbol_ || clip.symbol_->sounds.empty()) {
        return;
    }
    for (const FrameSound& s : clip.symbol_->sounds) {
        if (s.frame != clip.frame_) {
            continue;
        }
        const ChannelId ch = services_.audio.play(s.file, 0, s.loop, SoundKind::Effect);
        auto [volume, pan] = composedSound(clip);
        services_.audio.setVolume(ch, volume, pan);
        // Keeps a pointer into the symbol's sound list, which must outlive the playing sound.
        sounds_.push_back({clip.handle_, ch, &s});
    }
}

void Stage::stopStreamsLeaving(Clip& clip) {
    for (auto& s : sounds_) {
        // Both ends of the span count as inside: a stream from frame 5 until 9 is stopped on 4 or
        // 10. frame_ must already hold the new frame. The entry stays until updateSounds() finds
        // its channel silent.
        if (s.owner == clip.handle_ && s.sound->sync == SoundSync::Stream &&
            (clip.frame_ < s.sound->frame || clip.frame_ > s.sound->until)) {
            services_.audio.stop(s.channel);
        }
    }
}

void Stage::updateSounds() {
    // Ended channels leave first, so no volume is set on them below. A sound whose owner is gone
    // stays listed while it plays and keeps its last volume.
    std::erase_if(sounds_, [&](const PlayingSound& s) { return !services_.audio.playing(s.channel); });
    for (auto& s : sounds_) {
        if (Clip* owner = resolve(s.owner)) {
            auto [volume, pan] = composedSound(*owner);
            services_.audio.setVolume(s.channel, volume, pan);
        }
    }
}

void Stage::reportOnce(const std::string& message) {
    if (reported_.insert(message).second) {
        services_.log << "stage: " << message << "\n";
    }
}

} // namespace engine
