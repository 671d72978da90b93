// The animation clip's idle stand and tablet (frames 750-1019): "idle" with its full reset, the idle
// loop with its timer, the partial reset "idlea", the tablet coming out ("ipad"), its loop with the input
// check and the tablet timer ("ipadloop"), and putting it away ("ipadout").
#include "body/PhysicsBody.h"
#include "player/AnimationClip.h"
#include "player/PlayerHead.h"
#include "state/GameState.h"

namespace game {

namespace {

constexpr int kIdleTimerFrame = 752;
constexpr int kTabletTimerFrame = 918;
constexpr int kTabletCheckFirst = 917;
constexpr int kTabletCheckLast = 992;

} // namespace

void AnimationClip::idleScript(int frame) {
    GameState& root = rootOf(*this);
    PhysicsBody* b = body();
    if (frame >= kTabletCheckFirst && frame <= kTabletCheckLast) {
        if (frame == kTabletCheckFirst) {
            findOn = 0;
        }
        if (tabletPressed()) {
            gotoAndPlay("ipadout");
        }
        if (frame == kTabletTimerFrame) {
            ++timer;
            if (timer > 1 && root.tweetmove == 1) {
                gotoAndPlay("tweet1");
                timer = 0;
            } else if (timer > 1 && root.tweetmove == 2) {
                gotoAndPlay("porn1");
                timer = 0;
            }
        }
        if (frame == kTabletCheckLast) {
            gotoAndPlay("ipadloop");
        }
        return;
    }
    switch (frame) {
    case 750: // the full reset
        findOn = 1;
        handsRelease();
        hangCheck = 0;
        blockCheck = 0;
        idleReset(false);
        break;
    case kIdleTimerFrame:
        if (root.gamestarted == 1 && dead != 1 && root.tweetmove != 10) {
            ++timer;
        }
        if (timer > 1) {
            timer = 0;
            gotoAndPlay("ipad");
        }
        break;
    case 824: // the partial reset, on every pass of the loop
        findOn = 1;
        jumpstate = JumpState::Standing;
        movestate = MoveState::Idle;
        turningleft = 0;
        turningright = 0;
        onestep = 0;
        break;
    case 899:
        gotoAndPlay("idleloop");
        break;
    case 907: // the tablet comes out
        findOn = 0;
        jumpstate = JumpState::None;
        movestate = MoveState::Locked;
        if (b) {
            b->DONTMOOF = 1;
        }
        turningleft = 0;
        turningright = 0;
        break;
    case 916:
        if (PlayerHead* h = head()) {
            h->playwag1 = 1;
        }
        break;
    case 993: // the tablet goes away
        findOn = 0;
        if (PlayerHead* h = head(); h && h->idle == 1) {
            h->gotoAndPlay("wag1");
        }
        break;
    case 1015:
        if (b) {
            b->DONTMOOF = 0;
        }
        gotoAndPlay("idle");
        break;
    default:
        break;
    }
}

} // namespace game
