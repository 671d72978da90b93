/*
 * Looks up, once on frame 1, the clips a corpse slot works with, and keeps references to them for
 * the two services its corpse asks for. The depth swaps use the anchors found among the parent's
 * children; the parallax step reads the body and the world each frame and writes the slot's x.
 * `startShifter` has to run while the slot stands at its placed x, since each later step is
 * measured from there.
 */
#include "death/CorpseSlot.h"

#include "death/CorpseBody.h"
#include "world/World.h"

#include <nlohmann/json.hpp>
#include <string>

namespace game {

void CorpseSlot::frameScript(int frame) {
    if (frame == 1) {
        startx = 0;
        stop();
        bind();
    }
}

void CorpseSlot::bind() {
    if (auto* b = dynamic_cast<CorpseBody*>(child("body"))) {
        body_.bind(*b);
    }
    if (engine::Clip* manager = parent()) {
        // Slot 3 looks for `swap3a` to `swap3d`; an anchor that is not found stays unbound.
        const std::string stem = "swap" + std::to_string(member_.number);
        for (std::size_t k = 0; k < anchors_.size(); ++k) {
            if (engine::Clip* anchor = manager->child(stem + char('a' + k))) {
                anchors_[k].bind(*anchor);
            }
        }
    }
    for (engine::Clip* p = parent(); p != nullptr; p = p->parent()) {
        if (auto* w = dynamic_cast<World*>(p)) {
            world_.bind(*w);
            break;
        }
    }
}

CorpseBody* CorpseSlot::body() const {
    return body_.get();
}

World* CorpseSlot::world() const {
    return world_.get();
}

void CorpseSlot::swapper(int k) {
    if (k < 1 || k > 4) {
        return;
    }
    if (engine::Clip* anchor = anchors_[static_cast<std::size_t>(k - 1)].get(); anchor && parent()) {
        parent()->swapChildren(*this, *anchor);
    }
    if (CorpseBody* b = body()) {
        b->swapDone(k) = 1;
    }
}

void CorpseSlot::startShifter() {
    startx = x();
    addFrameHandler("bodyShifter", [this] { bodyShifter(); });
}

void CorpseSlot::stopShifter() {
    removeFrameHandler("bodyShifter");
}

void CorpseSlot::bodyShifter() {
    const CorpseBody* b = body();
    const World* w = world();
    if (b == nullptr || w == nullptr || b->shiftspeed == 0) {
        return;
    }
    // With `tracker` 100 and `shiftspeed` 10 the offset is 20 / 1 = 20; with `shiftspeed` 20 it is
    // 10.
    setX(startx - (kTrackerAtRest - w->tracker) / (b->shiftspeed / 10));
}

void CorpseSlot::dumpFields(nlohmann::json& j) const {
    j["slot"] = member_.number;
    j["visible"] = visible();
    j["x"] = x();
    j["scaleX"] = scaleX();
    j["startx"] = startx;
    j["shifting"] = shifterRunning();
    if (const CorpseBody* b = body()) {
        nlohmann::json corpse;
        b->dumpFields(corpse);
        j["body"] = std::move(corpse);
    }
}

} // namespace game
