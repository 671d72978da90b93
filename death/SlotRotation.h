// SlotRotation (`setbodies_781`): the corpse manager's `setBody`, which picks the slot of the next death.
// Its 325 frames rest on a stop frame per slot (1, 25, 50, ... 300), each of which makes that slot the
// manager's `YO`. Played by a slot death, it runs on and, on the frame before the next stop, asks the
// corpse in the slot that comes next to leave (`vulturetime`); frame 325 goes back to frame 1, so the
// fourteenth death uses `jumper1` again.
#pragma once

#include "engine/Clip.h"
#include "engine/Stage.h"

namespace game {

class CorpseManager;

class SlotRotation : public engine::Clip {
public:
    static constexpr const char* kSymbol = "setbodies_781";
    static constexpr int kFrames = 325;

    /// The stop frame that makes slot `n` (1 to 13) current: 1, 25, 50, ... 300.
    static constexpr int stopFrame(int n) { return n == 1 ? 1 : 25 * (n - 1); }

protected:
    void frameScript(int frame) override;

private:
    engine::ClipRef<CorpseManager> manager_;
};

} // namespace game
