// The medals screen's content, inside the medals panel (see SlidingPanel.h):
//
// MedalBoard (`achievementsnest_1135`, the panel's `medals`): twenty medal buttons `butt01` ..
// `butt20`, a lock `lock01` .. `lock20` over every medal not yet won, the info page `medals` and the
// highlight `highlights`. Frame 1 (its start) stops it and takes the locks off the medals GameRoot
// holds as won; frame 2 (its working frame, sent by the panel) arms the buttons. Button N shows medal N
// on the info page.
//
// MedalInfo (`medalinfo_1136`, the board's `medals`): frame 1 shows no medal, frame N + 1 medal N with
// its picture, name and text. Every frame first moves the board's highlight to the same frame; the
// page's `lock` is drawn over medal N unless the saved store holds medal N as won.
//
// MedalHighlights (`medalhighlights_1138`, the board's `highlights`): frame 1 hidden, frame N + 1
// marks button N.
#pragma once

#include "engine/Clip.h"

namespace game {

class MedalBoard : public engine::Clip {
public:
    static constexpr const char* kSymbol = "achievementsnest_1135";
    static constexpr int kMedals = 20;

    /// The press on button `n` (1 to 20): the info page shows medal n.
    void go(int n);

protected:
    void frameScript(int frame) override;
};

class MedalInfo : public engine::Clip {
public:
    static constexpr const char* kSymbol = "medalinfo_1136";

protected:
    void frameScript(int frame) override;
};

class MedalHighlights : public engine::Clip {
public:
    static constexpr const char* kSymbol = "medalhighlights_1138";

protected:
    void frameScript(int frame) override;
};

} // namespace game
