// FacingClip (`facing_155`): the body's flip clip `nugget`, GameRoot's `facing`. Frame 1 shows the
// player facing left, frame 2 facing right; it never plays by itself. The player starts facing right,
// as the credits' restart leaves him: the clip's very first frame moves it on to frame 2.
#pragma once

#include "engine/Clip.h"

namespace game {

class FacingClip : public engine::Clip {
public:
    static constexpr const char* kSymbol = "facing_155";
    static constexpr int kFacesLeft = 1;
    static constexpr int kFacesRight = 2;

protected:
    void frameScript(int frame) override;

private:
    bool started_ = false;
};

} // namespace game
