/*
 * Gathers the clips a press needs into one `Scene` and runs the tests on it. A test that passes
 * usually marks a done flag on the root, moves some display clips and sends the animation clip to
 * a label. Nothing returns after a hit, so the order of the tests matters: a flag set by one is
 * already visible to the next. Display clips are looked up by path, and one that isn't found is
 * skipped while the flags and the scene still go ahead.
 */
#include "body/ActionButton.h"

#include "body/AnimationState.h"
#include "body/PhysicsBody.h"
#include "body/WorldAreas.h"
#include "state/GameState.h"

#include <string_view>

namespace game {

namespace {

constexpr int kFacingLeft = 1;
constexpr int kFacingRight = 2;
constexpr int kDoneFrame = 2;

// Holds references only, so it must not outlive the press that builds it; `press` rules out null
// before filling it in.
struct Scene {
    GameState& root;
    WorldAreas& world;
    PhysicsBody& body;
    AnimationState& guts;
    engine::Clip& facing;

    engine::Clip* at(std::string_view path) const { return world.find(path); }

    /// The animation clip's `finder` over the hotspot, while the player is alive.
    bool finds(std::string_view hotspot) const {
        const engine::Clip* spot = world.child(hotspot);
        const engine::Clip* finder = guts.child("finder");
        return spot != nullptr && finder != nullptr && guts.dead != 1 && finder->hitTest(*spot);
    }

    // Leaves life and death to the caller: the elevator refuses a dead player, while the rebirth
    // requires one.
    bool coreOn(const engine::Clip* spot) const {
        const engine::Clip* core = body.child("core");
        return spot != nullptr && core != nullptr && core->hitTest(*spot);
    }

    // A flagged turn outranks the frame shown: frame 1 with `turningright` 1 gives false, frame 2
    // with only `turningleft` 1 gives true.
    bool facingLeftOrTurningLeft() const {
        return (facing.currentFrame() == kFacingLeft || guts.turningleft == 1) && guts.turningright != 1;
    }

    // Settles the facing clip before a scene label cuts in. Right wins if both flags are set,
    // neither leaves the frame alone, and the flags themselves aren't cleared.
    void faceThePendingTurn() const {
        if (guts.turningright == 1) {
            facing.gotoAndStop(kFacingRight);
        } else if (guts.turningleft == 1) {
            facing.gotoAndStop(kFacingLeft);
        }
    }

    void showDone(std::string_view path) const {
        if (engine::Clip* display = at(path)) {
            display->gotoAndStop(kDoneFrame);
        }
    }

    void stepForward(std::string_view path) const {
        if (engine::Clip* c = at(path)) {
            c->nextFrame();
        }
    }

    /// One step of the deed plaque and one of the scoreboard's trophies.
    void deedSteps() const {
        stepForward("hoh8.plaque");
        stepForward("hohArch.scoreboard.trophies");
    }

    void startScene(std::string_view label) const { guts.gotoAndPlay(label); }
};

void hotspots(const Scene& s) {
    GameState& root = s.root;
    AnimationState& guts = s.guts;
    if (s.finds("xglasses") && root.doneglasses != 1) {
        s.faceThePendingTurn();
        // Set before the scene starts, because the label's first frame runs inside that call and
        // may already read it.
        root.doneglasses = 1;
        s.showDone("hoh3.statue");
        s.deedSteps();
        s.startScene("getglasses");
    }
    // The facing clip may still be on frame 1 here if a right turn is flagged; the step below then
    // puts it on frame 2.
    if (s.finds("xmoustache") && (s.facing.currentFrame() == kFacingRight || guts.turningright == 1) &&
        guts.turningleft != 1 && guts.movestate == MoveState::Idle && root.donemoustache != 1) {
        if (guts.turningright == 1) {
            s.facing.gotoAndStop(kFacingRight);
        }
        root.donemoustache = 1;
        s.showDone("hoh6.statue");
        s.showDone("hoh6.tarp");
        s.deedSteps();
        s.startScene("getmoustache");
    }
    if (s.finds("xspraycan") && root.donespraycan != 1) {
        s.faceThePendingTurn();
        // The billboard test further down reads this flag in the same press.
        root.donespraycan = 1;
        s.showDone("hohCan.front");
        s.deedSteps();
        if (engine::Clip* gleam = s.at("gentrybillboard.billboard.billboardgleam")) {
            gleam->play();
        }
        s.startScene("getspraycan");
    }
    // Takes no deed steps, so the plaque and trophies stay where they are.
    if (s.finds("xpabst01") && root.donepabst01 != 1) {
        s.faceThePendingTurn();
        root.donepabst01 = 1;
        s.startScene("pabst01");
    }
    // With no spray can and no billboard deed the label is "billboard1"; with the can it is
    // "billboard2", which also sets `donebillboard`; from then on it is "billboard3".
    if (s.finds("xbillboard") && s.facingLeftOrTurningLeft()) {
        std::string_view label;
        if (root.donespraycan == 1 && root.donebillboard != 1) {
            s.facing.gotoAndStop(kFacingLeft);
            root.donebillboard = 1;
            s.showDone("hoh5.oyvey");
            s.deedSteps();
            label = "billboard2";
        } else if (root.donebillboard == 1) {
            s.facing.gotoAndStop(kFacingLeft);
            label = "billboard3";
        } else {
            s.facing.gotoAndStop(kFacingLeft);
            label = "billboard1";
        }
        s.stepForward("xbillboard");
        s.startScene(label);
    }
    // Has neither a done flag nor a scene, so it replays on every press that finds it.
    if (s.finds("xblackonblonde")) {
        if (engine::Clip* remark = s.world.child("xblackonblonde")) {
            remark->play();
        }
        if (engine::Clip* speak = root.find("soundbank.speak")) {
            speak->gotoAndPlay("blackonblonde");
        }
    }
    // Stricter than the billboard: the clip must already show frame 1, so a left turn flagged on
    // frame 2 doesn't count.
    if (s.finds("xstrave") && s.facing.currentFrame() == kFacingLeft && guts.turningright != 1 &&
        root.donepolaroid != 1) {
        root.donepolaroid = 1;
        s.showDone("hoh4.polaroid");
        s.deedSteps();
        if (engine::Clip* gleam = s.at("gentryroof.pilkgleam")) {
            gleam->setVisible(false);
        }
        s.startScene("strave1");
    }
}

void elevator(const Scene& s) {
    GameState& root = s.root;
    engine::Clip* mover = s.world.child("elevatormover");
    if (mover == nullptr || !s.coreOn(mover->child("xelevator")) || s.guts.dead == 1 ||
        s.guts.jumpstate == JumpState::None || root.elevatoropen != 1 || root.elevatorgoing == 1) {
        return;
    }
    root.elevatorUP = 1;
    // Refuses a second boarding, and also switches off the floors that need an idle elevator.
    root.elevatorgoing = 1;
    mover->play();
    if (engine::Clip* sfx = mover->child("elevatorsfx")) {
        sfx->gotoAndPlay("elevatorup");
    }
    engine::Clip* thrower = s.at("section3.brisko");
    const engine::Clip* ball = s.at("ballNest.ball1");
    if (thrower != nullptr && ball != nullptr) {
        // Uses the ball's frame number as the thrower's target: a ball on frame 7 sends the
        // thrower to frame 7.
        thrower->gotoAndPlay(ball->currentFrame());
    }
}

void rebirth(const Scene& s) {
    engine::Clip* maidenSpot = s.world.child("xmaiden");
    // `coreOn` is false for a null spot, so `maidenSpot` can be used without a further check
    // below.
    if (!s.coreOn(maidenSpot) || s.guts.dead != 1 || s.guts.findOn != 1) {
        return;
    }
    maidenSpot->play();
    s.root.reborn = 1;
    if (engine::Clip* gleam = s.at("hohMaiden.maid.gleam")) {
        gleam->gotoAndStop(100);
    }
    if (engine::Clip* maiden = s.at("hohMaiden.maid.maid")) {
        maiden->gotoAndPlay("rise");
    }
    s.startScene("alive1");
}

} // namespace

void ActionButton::press(GameState& root) {
    PhysicsBody* body = root.stats.get();
    AnimationState* guts = root.guts.get();
    engine::Clip* facing = root.facing.get();
    // The cast gives null when the body's parent isn't a world, and the press then does nothing.
    WorldAreas* world = body != nullptr ? dynamic_cast<WorldAreas*>(body->parent()) : nullptr;
    if (body == nullptr || guts == nullptr || facing == nullptr || world == nullptr) {
        return;
    }
    const Scene scene{root, *world, *body, *guts, *facing};
    // Read once for the whole group: a scene that changes `findOn` doesn't stop the later
    // hotspots, but `rebirth` reads it again.
    if (guts->findOn == 1) {
        hotspots(scene);
    }
    elevator(scene);
    rebirth(scene);
}

} // namespace game
