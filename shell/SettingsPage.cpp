/*
 * Serves ten buttons with one handler that splits the step number into a choice of setting and a
 * level from 1 to 5. The level drives previews, highlight and root setter alike, so the three stay
 * in agreement.
 */
#include "shell/SettingsPage.h"

#include "shell/ControlSettings.h"
#include "shell/GameRoot.h"

#include <string>

namespace game {

namespace {

// Pads to two digits to match the child names: 9 gives butt09, 10 gives butt10.
std::string numbered(const char* stem, int n) {
    return stem + std::string(n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

void SettingsPage::go(int step) {
    GameRoot& root = gameRootOf(*this);
    const bool size = step <= 5;
    // Step 7 is opacity level 2 and reads index 1 of kControlAlphas; step 5 is still size, level
    // 5. A step outside 1 to 10 would index outside the tables.
    const int n = size ? step : step - 5;
    for (const char* name : {"hollownav", "hollownav2"}) {
        if (engine::Clip* preview = child(name)) {
            if (size) {
                preview->setScale(kControlScales[size_t(n - 1)]);
            } else {
                preview->setAlpha(kControlAlphas[size_t(n - 1)]);
            }
        }
    }
    if (engine::Clip* highlight = child(size ? "highlights01" : "highlights02")) {
        highlight->gotoAndStop(n);
    }
    if (size) {
        root.setBig(n);
    } else {
        root.setAlpha(n);
    }
}

void SettingsPage::frameScript(int frame) {
    if (frame != 1) {
        return;
    }
    for (int step = 1; step <= kSteps; ++step) {
        if (engine::Clip* butt = child(numbered("butt", step))) {
            butt->addTouchHandler(engine::TouchEvent::Begin, numbered("go", step),
                                  [this, step] { go(step); });
        }
    }
    const GameRoot& root = gameRootOf(*this);
    if (engine::Clip* h = child("highlights01")) {
        h->gotoAndStop(root.setnav);
    }
    if (engine::Clip* h = child("highlights02")) {
        h->gotoAndStop(root.setalpha);
    }
}

} // namespace game
