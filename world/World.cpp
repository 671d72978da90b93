#include "world/World.h"

#include <array>

namespace game {

namespace {

/// What each scripted frame of the world hides (the clips keep working hidden: the pickup zones and
/// the elevator's floor still take part in hit tests, the sound clips still sound).
struct HideRow {
    int frame;
    std::array<const char*, 9> names;
};

// clang-format off
constexpr HideRow kHides[] = {
    {1, {"speaker1", "xglasses", "xmoustache", "xspraycan", "xpabst01", "xbillboard", "xblackonblonde", "xstrave", "xmaiden"}},
    {1, {"gentry", "citysound"}},
    {2, {"elevatormover", "pigeonsound", "mooseheadsound", "briskovoice", "vesk"}},
    {4, {"dromacousticsound", "goblintrendlessound", "pilk", "party"}},
    {6, {"seventhdeathvoice"}},
    {10, {"jetpack", "gorv"}},
    {28, {"herosound", "porno"}},
    {30, {"ball1sound", "godeffects", "maidensound", "elephonesound", "krebsound", "hellsound"}},
};
// clang-format on

} // namespace

void World::frameScript(int frame) {
    if (frame == 1) {
        footlocker = 0;
        hohOn = 0;
        hohenterOn = 0;
        mainOn = 0;
        tutOn = 1;
        upfloorsOn = 0;
    } else if (frame == 4) {
        tracker = 0;
    }
    for (const HideRow& row : kHides) {
        if (row.frame != frame) {
            continue;
        }
        for (const char* name : row.names) {
            if (Clip* c = name ? child(name) : nullptr) {
                c->setVisible(false);
            }
        }
    }
    if (frame == kFrames) {
        stop();
    }
}

} // namespace game
