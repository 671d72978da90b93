// MarkerHolder: a synced sibling of a section that holds figures and their markers (the building front
// with the street singer, the main building's content). Its set-up hides its markers and stops; after
// that only its section moves it, keeping it on the section's own frame.
#pragma once

#include "engine/Clip.h"

#include <array>
#include <string_view>

namespace game {

class MarkerHolder : public engine::Clip {
public:
    /// The holders and their markers.
    static constexpr std::array<std::string_view, 2> kSymbols = {"rightbuildingfrontdrom_790",
                                                                 "supercapsule_220"};

protected:
    void frameScript(int frame) override {
        if (frame != 1) {
            return;
        }
        for (std::string_view marker : {"aniFlip", "aniFlip2"}) {
            if (engine::Clip* m = child(marker)) {
                m->setVisible(false);
            }
        }
        stop();
    }
};

} // namespace game
