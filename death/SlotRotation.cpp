/*
 * Turns the current frame into a choice of slot: a stop binds `YO`, and the frame before a stop
 * warns the corpse that lies in the next slot.
 */
#include "death/SlotRotation.h"

#include "death/CorpseBody.h"
#include "death/CorpseManager.h"
#include "death/CorpseSlot.h"

namespace game {

void SlotRotation::frameScript(int frame) {
    if (!manager_) {
        if (auto* m = dynamic_cast<CorpseManager*>(parent())) {
            manager_.bind(*m);
        }
    }
    CorpseManager* manager = manager_.get();
    if (manager == nullptr) {
        return;
    }
    if (frame == kFrames) {
        gotoAndStop(1);
        return;
    }
    for (int n = 1; n <= CorpseManager::kSlots; ++n) {
        // After slot 13 the count wraps: for n = 13, `next` is 1 and `nextStop` is 325, so frame
        // 324 warns the corpse in slot 1.
        const int next = n % CorpseManager::kSlots + 1;
        const int nextStop = n == CorpseManager::kSlots ? kFrames : stopFrame(next);
        if (frame == stopFrame(n)) {
            if (CorpseSlot* s = manager->slot(n)) {
                manager->YO.bind(*s);
            }
            stop();
            return;
        }
        if (frame == nextStop - 1) {
            if (CorpseSlot* s = manager->slot(next); s != nullptr && s->body() != nullptr) {
                s->body()->vulturetime();
            }
            return;
        }
    }
}

} // namespace game
