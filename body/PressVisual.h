// PressVisual: the press look of one pad button (`buttvisualup_1165`, `buttvisualdown_1168`,
// `buttvisualleft_1169`, `buttvisualright_1170`), the pad's `upG`, `downG`, `leftG`, `rightG`.
//
// Frame 2 is the released look, frame 15 the fully pressed one; its rim `edge` shows from frame 3 on.
// Its per-frame handler `updown` steps one frame toward 15 while its flag is 1 and back toward 2 while
// it is 0. Up and down follow the pad's own flags, left and right the body's.
#pragma once

#include "engine/Clip.h"
#include "engine/PathRef.h"

namespace game {

class TouchPad;

class PressVisual : public engine::Clip {
public:
    enum class Follows { Up, Down, Left, Right };

    static constexpr int kReleasedFrame = 2;
    static constexpr int kPressedFrame = 15;

    explicit PressVisual(Follows follows) : follows_(follows) {}

    void updown();

protected:
    void frameScript(int frame) override;

private:
    int flag() const;
    void showEdge(bool shown);

    Follows follows_;
    engine::ParentRef<TouchPad> pad_;
    engine::PathRef<> edge_{"edge"};
};

} // namespace game
