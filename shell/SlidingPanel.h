// SlidingPanel: the family of the two screens that slide in over the running game, the medals panel
// (`medalsnest_1134`, GameRoot's `medals`) and the settings panel (`settingsnest_1122`, `settings`).
//
// Frames: 1 exists only when the panel comes into being; 2 is closed (hidden); 3 to 29 are the slide;
// 30 is open. The per-frame handler `updown` follows the panel's flag on GameRoot: while it is 1 the
// panel shows and steps one frame on (staying on 30), otherwise it steps back down to 2. So opening
// and closing each take 28 frames and can turn at any frame. While it opens the camera's zoom factor
// `SETSCALEADJUST` takes the panel's own value (when the player is within the camera's follow bounds),
// while it closes 1.2; the panel writes nothing while the other screen is wanted, which keeps the two
// exclusive without a fight over the zoom. The opening sound sounds on frame 3 of an opening, the
// closing sound on frame 29 of a closing, so only full slides sound. The panel's content takes
// touches only on frame 30. Nothing pauses under the panel.
#pragma once

#include "engine/Clip.h"
#include "engine/PathRef.h"
#include "state/GameState.h"

#include <array>

namespace game {

class Camera;

/// One member of the family.
struct SlidingPanelRow {
    const char* symbol;
    int GameState::*flag;      ///< 1 while this screen is wanted open
    int GameState::*otherFlag; ///< the other screen's flag
    double openScaleAdjust;    ///< the camera's zoom factor while this panel opens or is open
    const char* content;       ///< the child that takes touches only while the panel is open
    bool holdsMedalBoard;      ///< frame 2 also resets the info page and arms the board
};

inline constexpr std::array<SlidingPanelRow, 2> kSlidingPanels = {{
    {"medalsnest_1134", &GameState::medalshow, &GameState::settingsShow, 1.0, "medals", true},
    {"settingsnest_1122", &GameState::settingsShow, &GameState::medalshow, 1.1, "settings", false},
}};

class SlidingPanel : public engine::Clip {
public:
    static constexpr int kClosedFrame = 2;
    static constexpr int kOpeningSoundFrame = 3;
    static constexpr int kClosingSoundFrame = 29;
    static constexpr int kOpenFrame = 30;
    /// The zoom factor while no panel is open.
    static constexpr double kClosedScaleAdjust = 1.2;
    /// Beyond these body x the camera stops following the player, and the zoom factor is not lowered.
    static constexpr double kFollowLeft = -2900;
    static constexpr double kFollowRight = 5910;

    explicit SlidingPanel(const SlidingPanelRow& row) : row_(row), content_(row.content) {}

    const SlidingPanelRow& row() const { return row_; }

    /// The per-frame step (see the top of this file).
    void updown();
    /// The close button's handler: the screen is no longer wanted.
    void goAway();

protected:
    void frameScript(int frame) override;

private:
    void setScaleAdjust(double value) const;
    bool playerWithinFollowBounds() const;
    void sendEffects(int frame) const;

    const SlidingPanelRow& row_;
    engine::PathRef<> content_;              ///< the child `row_.content`
    engine::PathRef<> medalsInfo_{"medals"}; ///< below the content
    engine::PathRef<> closeButton_{"buttOut"};
    engine::PathRef<Camera> camera_{"cam"};                ///< below the root
    engine::PathRef<> effects_{"soundbankmedals.effects"}; ///< below the root
};

} // namespace game
