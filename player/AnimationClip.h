// AnimationClip (`TMP3gfn9co5qo`): the player's animation clip, `nugget`'s child `char`, bound by
// GameRoot as `guts`. Its frame labels are the interface through which the body, the controls and the
// rest of the town drive the player; its public fields (AnimationState, body/AnimationState.h) are the
// player's state.
//
// Children: the head `head`, the hands `FrontHand` and `BackHand`, the sensors `finder` (tested against
// the hotspots), `hanger`, `hangerIN`, `hangerOUT` (the hand zones the hang points test), `blocker`
// (the head, tested by the ceilings), the drop shadow `shadow`, and the posed rig pieces.
//
// Frames 1 to 4 are the start-up; the segments follow, each family in its own source file:
//   5-41, 86-369      ground locomotion      AnimLocomotion.cpp
//   42-85, 370-569    jumps, falls, free fall AnimJumps.cpp
//   570-749           hit reactions          AnimHits.cpp
//   750-1019          idle loop and tablet   AnimIdle.cpp
//   1370-1785         ledge hangs and climb  AnimHangs.cpp
//   1020-1369         tweets, second tablet  AnimTweets.cpp
//   1786-2127         rebirth and death      AnimDeath.cpp
//   2128-5960         the scripted scenes    AnimScenes.cpp
// frameScript dispatches on the frame number; frames without a script are plain frames. Every segment
// is drawn facing left; the flip clip mirrors it for the other facing.
#pragma once

#include "body/AnimationState.h"
#include "engine/Clip.h"
#include "engine/PathRef.h"
#include "engine/Stage.h"
#include "player/SoundBank.h"

#include <array>
#include <optional>
#include <string_view>

namespace game {

class ButtonCluster;
class Camera;
class DuckedSound;
class Hand;
class PhysicsBody;
class PlayerHead;
class TouchPad;

class AnimationClip : public AnimationState {
public:
    static constexpr const char* kSymbol = "TMP3gfn9co5qo";
    static constexpr int kFrames = 5961;
    /// The frames whose rotation the steerable free fall steps.
    static constexpr int kFreeFallFirst = 515;
    static constexpr int kFreeFallLast = 560;
    /// The rotation cycle of the free fall and the frames on which the body-angle class is 2.
    static constexpr int kSpinFirst = 518;
    static constexpr int kSpinLast = 558;
    static constexpr int kAngle2First = 531;
    static constexpr int kAngle2Last = 548;
    /// Sideways step of the free fall per frame of steering.
    static constexpr double kSteer = 16;

    /// A label and the frame it stands on, as the segments' scripts rely on them.
    struct LabelFrame {
        std::string_view label;
        int frame;
    };
    // clang-format off
    static constexpr std::array<LabelFrame, 95> kLabels{{
        // ground locomotion
        {"run", 5}, {"runback", 14}, {"jumpreturn1", 16}, {"runloop", 17}, {"onestep", 86},
        {"runturn", 106}, {"runturnidle", 126}, {"idleturn", 145}, {"idleturnrun", 173},
        {"stopping2", 188}, {"stopping3a", 212}, {"stopping4a", 261}, {"idleb", 283}, {"stopping5a", 285},
        {"runup1", 313}, {"runup2", 323}, {"runup3", 333}, {"runup4", 343}, {"runup5", 353},
        {"idlec", 360}, {"runup6", 363},
        // jumps, falls and the free fall
        {"jump3", 42}, {"jump3hold", 66}, {"jump1", 370}, {"comingdown1", 392}, {"jump1hold", 393},
        {"comingdown0", 414}, {"comingdown0hold", 420}, {"comingdown2", 434}, {"comingdown2hold", 436},
        {"comingdown3", 451}, {"comingdown3hold", 455}, {"idled", 469}, {"jump2", 472},
        {"jump2switch1", 477}, {"jump2switch2", 478}, {"jump2switch3", 479}, {"jump2hold", 500},
        {"freefall3a", 518}, {"freefall3", 527}, {"freefall3b", 558}, {"cd0land", 566}, {"idledd", 568},
        // hit reactions
        {"knock1", 571}, {"knock2", 590}, {"godkick1", 609}, {"godkick2", 628}, {"godswat1", 647},
        {"godswat2", 666}, {"godlightning1", 685}, {"godlightning2", 700}, {"moosehit1", 715},
        {"moosehit2", 731},
        // idle and tablet, and the two scenes the tablet leads on to
        {"idle", 750}, {"idleloop", 751}, {"idlea", 824}, {"ipad", 907}, {"ipadloop", 917},
        {"ipadout", 993}, {"tweet1", 1020}, {"typeloop", 1080}, {"typeout", 1117},
        {"tweet1loop", 1130}, {"tweet1out", 1206}, {"porn1", 1231}, {"porn1loop", 1269}, {"porn1out", 1345},
        // ledge hangs and climb
        {"hang1", 1375}, {"hang1hanging", 1500}, {"hang2", 1547}, {"hang2return", 1560},
        {"hang2IN", 1591}, {"hang2OUT", 1635}, {"hang3", 1672}, {"hang3IN", 1711}, {"hang1IN", 1713},
        {"hang3OUT", 1727}, {"hang1OUT", 1729}, {"climb1", 1745},
        // rebirth, death, the scenes and the end pose (their segments come with their own issues)
        {"alive1", 1786}, {"alive1hold", 1920}, {"alive1go", 1936}, {"splathold", 1984}, {"dead1", 1988},
        {"dead2", 2059}, {"getglasses", 2128}, {"getmoustache", 2295}, {"getspraycan", 2473},
        {"pabst01", 2661}, {"billboard1", 2860}, {"billboard2", 3093}, {"tantrum1", 3328},
        {"billboard3", 3973}, {"strave1", 5408}, {"endnest", 5961},
    }};
    // clang-format on
    /// The frame of `label` in kLabels, or 0.
    static constexpr int frameOf(std::string_view label) {
        for (const LabelFrame& l : kLabels) {
            if (l.label == label) {
                return l.frame;
            }
        }
        return 0;
    }

    // ---- References (frame 3) ----
    engine::ClipRef<engine::Clip> soundbank;
    engine::ClipRef<PhysicsBody> stats;
    engine::ClipRef<engine::Clip> facing;

    /// The per-frame handler that steers the free fall.
    void freefallControl();

protected:
    void frameScript(int frame) override;

private:
    // ---- Segment families (one source file each) ----
    void startUp();
    void locomotionScript(int frame);
    // ---- The ground segments, one function per table (AnimLocomotion.cpp) ----
    void runFrame(int frame);
    void oneStepFrame(int frame);
    void runTurnFrame(int frame);
    void idleTurnFrame(int frame);
    void stoppingFrame(int frame);
    void runUpFrame(int frame);
    /// The last frame of both turns that run on: flip, running, the cap 4, fists, into the run loop.
    void turnIntoRun();
    /// The first frame of a stopping variant or a run-up: stopping, the cap 2.
    void stopEntry();
    void jumpScript(int frame);
    // ---- The airborne segments, one function per jump (AnimJumps.cpp) ----
    bool settleFrame(int frame);
    /// A fall's first frame: the hands open, the catches to `catches` (where given), airborne, off any ledge.
    void enterFall(std::optional<int> catches);
    void raiseBrows();
    void leapFrame(int frame);
    /// The standing jump's crouch, which a direction held turns into the hop at `hopLabel`.
    void standingCrouch(int frame, const char* hopLabel);
    void standingJumpFrame(int frame);
    void walkOffFrame(int frame);
    void ledgeDropFrame(int frame);
    void hopFrame(int frame);
    void freeFallSpin(int frame);
    void freeFallWrap(int frame);
    void ghostLandingFrame(int frame);
    void hitScript(int frame);
    void idleScript(int frame);
    void hangScript(int frame);
    void tweetScript(int frame);
    // ---- The tweet scene and the second tablet scene (AnimTweets.cpp) ----
    /// The watching loop from `loop` to the frame before `out`: the tablet input check on each frame; `shown`
    /// is made visible on the loop's first frame. False outside the loop.
    bool tabletLoop(int frame, std::string_view loop, std::string_view out, engine::Clip* shown);
    /// The tweet's first frame: the framing, the card of the floor's `SETtweet` or one from the random feed.
    void chooseCard(engine::Clip* tweeter);
    void typingFrame(int frame, engine::Clip* tweeter);
    void secondTabletFrame(int frame);
    void deathScript(int frame);
    /// The tablet's input check: a press of a direction, of up or down, or of the jump button.
    bool tabletPressed() const;
    /// The sound bank's volume, and GameRoot's `deadfade` and `hellfade` moved by these steps.
    void ghostFade(double bankVolume, double deadStep, double hellStep);
    void sceneScript(int frame);
    // ---- The scripted scenes, one function each (AnimScenes.cpp) ----
    struct SceneCast;
    void glassesScene(int frame, const SceneCast& cast);
    void moustacheScene(int frame, const SceneCast& cast);
    void sprayCanScene(int frame, const SceneCast& cast);
    void beerScene(int frame, const SceneCast& cast);
    void billboard1Scene(int frame, const SceneCast& cast);
    void billboard2Scene(int frame, const SceneCast& cast);
    void tantrumScene(int frame, const SceneCast& cast);
    void billboard3Scene(int frame, const SceneCast& cast);
    void polaroidScene(int frame, const SceneCast& cast);
    // ---- The scripted scenes' shared form (AnimScenes.cpp) ----
    void sceneEntry(bool releaseHands);
    void sceneFraming(double scale, double vadjust);
    void sceneScale(double scale);
    void sceneVadjust(double vadjust);
    void headPlay(const char* label);
    void speakLine(const char* line);
    void playBank(const char* name);
    /// The tweet feed `tweeter` to card `card`.
    void tweeterTo(int card);
    /// Plays the world's clip at `path`.
    void playOn(std::string_view path);
    void pilkfadeBy(double delta);

    // ---- Conventions shared by the segments (AnimationClip.cpp) ----
    PhysicsBody* body() const;
    SoundBank* bank() const;
    Hand* frontHand() const;
    Hand* backHand() const;
    PlayerHead* head() const;
    Camera* camera() const;
    bool facesLeft() const;
    /// +1 facing right, -1 facing left: the sign of a step toward the facing.
    double facingSign() const { return facesLeft() ? -1 : 1; }
    /// The body's `leftpressed` or `rightpressed` is 1.
    bool directionHeld() const;
    /// The body is blocked on the side it faces.
    bool wallAhead() const;
    /// Both hands to a pose label, or played on (released).
    void handsPose(const char* label);
    void handsRelease();
    /// Both hands to "fist"; unless `always`, only while the front hand is not already a fist.
    void handsFist(bool always);
    /// The step (or landing) sound of the body's `footsound`; `plainOnly` plays it only on plain floors.
    void footstep(bool plainOnly = false);
    void landingSound();
    void voice(SoundBank::EventVoice v);
    /// The three jumps' takeoff: the jump height, the rise unless the body falls fast, the camera.
    void takeoff(double height);
    /// The last frame of a turn: face the other way.
    void flip();
    /// Both turn flags, `turningleft` and `turningright`, to 0.
    void turnFlagsOff();
    /// The reset of the idle holds; `finderToo` also switches the finder on.
    void idleReset(bool finderToo);
    /// The body's `DONTMOOF` and `topspeed`; a negative cap leaves the cap alone.
    void freeze(int dontmoof, double cap = -1);
    void setCap(double cap);
    /// Sets the camera's `Yoverride`.
    void cameraYoverride(int value);
    /// Both motors' `speed` to 1.
    void motorsRest();
    /// The landing test of a fall: landed when the body's `gravity` is at most `limit` (and, with
    /// `waitWhileHanging`, `hanging` is not 1): freezes the motors; otherwise back to `holdLabel`.
    bool landingTest(double limit, bool waitWhileHanging, bool freezeOnLanding, std::string_view holdLabel);

    // Parts and neighbours the segments use on many frames, found by name once and followed from then on.
    engine::ClipRef<SoundBank> bank_;
    engine::PathRef<Hand> frontHand_{"FrontHand"};
    engine::PathRef<Hand> backHand_{"BackHand"};
    engine::PathRef<PlayerHead> head_{"head"};
    // Below the root:
    engine::PathRef<Camera> camera_{"cam"};
    engine::PathRef<TouchPad> pad_{"control"};
    engine::PathRef<ButtonCluster> buttons_{"Faction"};
    engine::PathRef<> tweeter_{"tweeter"};
    engine::PathRef<> tint_{"deadtint"};
    engine::PathRef<DuckedSound> pilk_{"cam.main.pilk"};
    // Below the world:
    engine::PathRef<> hellSound_{"hellsound"};
    engine::PathRef<> signSound_{"godeffects.signsound"};
    // Below the tweeter:
    engine::PathRef<> tweetFeed_{"biggie"};
};

} // namespace game
