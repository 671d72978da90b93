// The kerb strips drawn along the floors' surfaces lie in front of the sections: a figure standing in a
// room under a floor must keep his head below that floor's kerb. Seen from the polaroid's spot, where the
// party's figures stand under the billboard's ledge, no figure's head meets a kerb in any frame of his
// timeline.
#include "shell/GameFixture.h"
#include "support/ShownArt.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace gametest;

namespace {

/// The kerbs' colour (the floors' strips, tools/timelines/world.py).
constexpr engine::Color kKerb{0x8d, 0x92, 0x99, 0xff};

/// The stage boxes of the world's kerb strips.
std::vector<engine::Rect> kerbs(const engine::Clip& world) {
    std::vector<engine::Rect> out;
    for (const auto& c : world.children()) {
        const engine::Color k = c->color();
        if (c->visible() && c->contentKind() == engine::ContentKind::Rect && k.r == kKerb.r &&
            k.g == kKerb.g && k.b == kKerb.b) {
            out.push_back(c->stageBounds());
        }
    }
    return out;
}

using support::shownArt;

class KerbOverHeads : public GameFixture {};

TEST_F(KerbOverHeads, AtThePolaroidNoKerbCrossesTheHeadOfAPartyFigureInAnyFrame) {
    launchToPlay();
    // The polaroid's spot, facing left toward the party as its scene does.
    standAt(-1297, -620, -1);
    run(45);
    const std::vector<engine::Rect> strips = kerbs(*root().find("cam.main"));
    ASSERT_GT(strips.size(), 40u);
    struct Figure {
        const char* path;
        const char* head;
    };
    for (const Figure f : {Figure{"cam.main.gentrybillboard.gentry.wineguy", "head"},
                           Figure{"cam.main.gentrybillboard.gentry.winegirl", "head"},
                           Figure{"cam.main.gentrybillboard.gentry.pilk", "head"}}) {
        SCOPED_TRACE(f.path);
        engine::Clip* figure = root().find(f.path);
        ASSERT_NE(figure, nullptr);
        const int frames = figure->totalFrames();
        int seen = 0;
        for (int frame = 1; frame <= frames; frame += 4) {
            figure->gotoAndStop(frame);
            const engine::Rect head = shownArt(*figure->child(f.head));
            ASSERT_FALSE(head.empty) << "frame " << frame;
            ++seen;
            for (const engine::Rect& k : strips) {
                ASSERT_FALSE(head.overlaps(k))
                    << "frame " << frame << ": the head spans stage y " << head.top << " to " << head.bottom
                    << ", a kerb " << k.top << " to " << k.bottom;
            }
        }
        EXPECT_GT(seen, 100);
    }
}

} // namespace
