// The animation clip's nine scripted scenes (frames 2128-5960): the three items the player takes and
// wears or carries ("getglasses", "getmoustache", "getspraycan"), the beer can ("pabst01"), the three
// visits to the billboard ("billboard1", "billboard2" with its wait on the painting, "billboard3" with
// its run of tweet cards), the tantrum ("tantrum1") and the polaroid on the party roof ("strave1").
//
// Every scene has one form: an entry that locks the player, a framing that takes the camera
// (`cinematic` 1), acting on fixed frames, `cinematic` 0 some time before the end, and a last frame
// that jumps to "idle" (which gives control back). A jump elsewhere in mid-scene abandons the rest.
#include "body/Camera.h"
#include "body/PhysicsBody.h"
#include "player/AnimationClip.h"
#include "player/DuckedSound.h"
#include "player/Hand.h"
#include "player/PlayerHead.h"
#include "player/PlayerMouth.h"
#include "player/SoundBank.h"
#include "state/GameState.h"

#include <array>
#include <string_view>

namespace game {

namespace {

/// The world's clip at `path` (the world is the body's parent), or nullptr.
engine::Clip* worldClip(const PhysicsBody* body, std::string_view path) {
    // Two lookups can come up empty here, a null body or a body without a parent, and both give
    // nullptr, as a null world must not be searched. The scenes test the result before they touch
    // the clip.
    engine::Clip* world = body != nullptr ? body->parent() : nullptr;
    return world != nullptr ? world->find(path) : nullptr;
}

// Changes visibility alone. A scene that also wants the clip halted calls stop or gotoAndStop on
// it first, as the glasses and the spray can do.
void hide(engine::Clip* c) {
    if (c != nullptr) {
        c->setVisible(false);
    }
}

// Raises a flag on the head and leaves its playhead where it is, unlike headPlay, which jumps the
// head to a label at once. A missing head is skipped.
void wag(PlayerHead* h) {
    if (h != nullptr) {
        h->playwag1 = 1;
    }
}

void brows(PlayerHead* h, const char* label) {
    if (h != nullptr) {
        h->raiseBrows(label);
    }
}

/// One hand to a pose label.
void pose(Hand* hand, const char* label) {
    if (hand != nullptr) {
        hand->pose(label);
    }
}

/// One hand stopped on a label.
void still(Hand* hand, const char* label) {
    if (hand != nullptr) {
        hand->gotoAndStop(label);
    }
}

// Volume cut added on each frame of the duck span and taken off on each frame of the return span.
// Both spans include their ends and are 32 frames long (5408 to 5439 and 5891 to 5922), so the cut
// grows by 32 * 2 = 64 and then shrinks by the same 64. Changing the length of one span without
// the other would leave the song with a lasting offset.
constexpr double kDuck = 2;
constexpr int kStraveDuckFirst = 5408;
constexpr int kStraveDuckLast = 5439;
constexpr int kStraveBackFirst = 5891;
constexpr int kStraveBackLast = 5922;

} // namespace

// ---- The shared form --------------------------------------------------------------------------------

void AnimationClip::sceneEntry(bool releaseHands) {
    // The common first step of the scenes: it stops the player's own movement before any acting
    // starts. It doesn't touch the camera, which a later sceneFraming takes, so a scene can begin
    // some frames before its first shot.
    findOn = 0;
    // False leaves the hands as they are, which "billboard3" needs: it poses them itself on frame
    // 3980, seven frames after its entry.
    if (releaseHands) {
        handsRelease();
    }
    jumpstate = JumpState::None;
    movestate = MoveState::Locked;
    freeze(1);
    // Both turn flags are dropped so that a turn in progress when the scene starts isn't carried
    // through it.
    turningleft = 0;
    turningright = 0;
}

// Sets a whole shot. The flag is raised even when there is no camera, since the null test sits in
// the two setters. To change one value within a running shot, scenes call sceneScale or
// sceneVadjust alone, and the other value then stays as the last shot left it.
void AnimationClip::sceneFraming(double scale, double vadjust) {
    cinematic = 1;
    sceneScale(scale);
    sceneVadjust(vadjust);
}

void AnimationClip::sceneScale(double scale) {
    if (Camera* cam = camera()) {
        cam->SETSCALE = scale;
    }
}

void AnimationClip::sceneVadjust(double vadjust) {
    if (Camera* cam = camera()) {
        cam->SETVADJUST = vadjust;
    }
}

void AnimationClip::headPlay(const char* label) {
    if (PlayerHead* h = head()) {
        h->gotoAndPlay(label);
    }
}

void AnimationClip::speakLine(const char* line) {
    if (SoundBank* b = bank()) {
        b->startLine(line);
    }
}

void AnimationClip::playBank(const char* name) {
    if (SoundBank* b = bank()) {
        b->playChild(name);
    }
}

// The card is a frame number on the overlay, the same overlay that the tweet scene shows and
// hides. Moving to a card doesn't make the overlay visible.
void AnimationClip::tweeterTo(int card) {
    if (engine::Clip* t = tweeter_.get(rootOf(*this))) {
        t->gotoAndStop(card);
    }
}

void AnimationClip::playOn(std::string_view path) {
    if (engine::Clip* c = worldClip(body(), path)) {
        c->play();
    }
}

// A positive delta deepens the cut and a negative one takes it back. The change is relative, so
// the calls of a fade have to add up to zero for the song to return to its level.
void AnimationClip::pilkfadeBy(double delta) {
    if (DuckedSound* pilk = pilk_.get(rootOf(*this))) {
        pilk->addVolumeCut(delta);
    }
}

// ---- The scenes ---------------------------------------------------------------------------------------

/// Who acts in a scene, found once for its frame.
struct AnimationClip::SceneCast {
    // A reference member stays writable through the const cast, which is how scenes set
    // balldropstopper and unlock medals. The three pointers can be null, so scenes go through the
    // null-testing helpers or test them directly.
    GameState& root;
    PlayerHead* h;
    Hand* front;
    Hand* back;
};

void AnimationClip::sceneScript(int frame) {
    struct Scene {
        std::string_view label; ///< its first frame
        void (AnimationClip::*script)(int, const SceneCast&);
    };
    // The rows must stay in ascending order of their labels' frames, because the search below
    // relies on it. A new scene goes in at the place its first frame gives it, not simply at the
    // end.
    static constexpr std::array<Scene, 9> kScenes{{
        {"getglasses", &AnimationClip::glassesScene},
        {"getmoustache", &AnimationClip::moustacheScene},
        {"getspraycan", &AnimationClip::sprayCanScene},
        {"pabst01", &AnimationClip::beerScene},
        {"billboard1", &AnimationClip::billboard1Scene},
        {"billboard2", &AnimationClip::billboard2Scene},
        {"tantrum1", &AnimationClip::tantrumScene},
        {"billboard3", &AnimationClip::billboard3Scene},
        {"strave1", &AnimationClip::polaroidScene},
    }};
    const SceneCast cast{rootOf(*this), head(), frontHand(), backHand()};
    // Searching from the last row finds the latest scene that starts at or before the frame. Frame
    // 3400, for example, lies before "billboard3" (entry on 3973) and past "tantrum1" (entry on
    // 3328), so tantrumScene gets it.
    for (auto it = kScenes.rbegin(); it != kScenes.rend(); ++it) {
        if (frame >= frameOf(it->label)) {
            (this->*(it->script))(frame, cast);
            // Without this return the earlier rows would match too, since a frame past one scene's
            // start is also past the starts before it. A frame ahead of the first row matches
            // nothing and runs no scene.
            return;
        }
    }
}

// "getglasses"
void AnimationClip::glassesScene(int frame, const SceneCast& cast) {
    // The bindings refer to the members of the cast and copy nothing. They are marked maybe_unused
    // because a scene names the full cast but may act with just part of it.
    [[maybe_unused]] const auto& [root, h, front, back] = cast;
    switch (frame) {
    case 2128:
        sceneEntry(true);
        speakLine("glasses");
        wag(h);
        break;
    case 2129:
        headPlay("ham1");
        break;
    case 2137:
        sceneFraming(200, 345);
        break;
    case 2156:
        sceneFraming(300, 145);
        break;
    case 2157:
        handsPose("open");
        break;
    case 2160:
        // The first pair is stopped as well as hidden, because hide below leaves a clip's playback
        // alone.
        if (engine::Clip* g = worldClip(body(), "deathroof2.glasses1")) {
            g->stop();
        }
        for (const char* name : {"deathroof2.glasses1", "deathroof2.glasses2", "deathroof2.glasses3"}) {
            hide(worldClip(body(), name));
        }
        break;
    case 2167:
        // The head puts the glasses on seven frames after the pickups vanish from the world, which
        // leaves time for the hand to travel. Moving either frame alone changes that gap.
        if (h != nullptr) {
            h->wearGlasses(true);
        }
        break;
    case 2264:
        cinematic = 0;
        break;
    case 2281:
        // The medal comes on the last frame, just before the jump to "idle", so leaving the scene
        // earlier skips this unlock.
        root.unlockMedal04();
        gotoAndPlay("idle");
        break;
    default:
        break;
    }
}

// "getmoustache"
void AnimationClip::moustacheScene(int frame, const SceneCast& cast) {
    [[maybe_unused]] const auto& [root, h, front, back] = cast;
    switch (frame) {
    case 2295:
        sceneEntry(true);
        speakLine("moustache");
        break;
    case 2296:
        brows(h, "up1");
        break;
    case 2316:
        sceneFraming(150, 255);
        break;
    case 2335:
        // Shifts the shot without naming a scale, so the 150 from frame 2316 holds until frame
        // 2355 raises it to 200.
        cinematic = 1;
        sceneVadjust(320);
        break;
    case 2336:
        handsPose("open");
        break;
    case 2339:
        hide(worldClip(body(), "section2.moustache"));
        break;
    case 2345:
        // The worn moustache is a clip nested in the head, so a missing head has to be ruled out
        // before the search.
        if (engine::Clip* worn = h != nullptr ? h->find("mouth.moustache") : nullptr) {
            worn->gotoAndStop(1);
        }
        break;
    case 2355:
        sceneScale(200);
        break;
    case 2413:
        headPlay("ham5");
        break;
    case 2427:
    case 2437:
    case 2445:
        playBank("footsteps");
        break;
    case 2443:
        cinematic = 0;
        break;
    case 2460:
        root.unlockMedal07();
        gotoAndPlay("idle");
        break;
    default:
        break;
    }
}

// "getspraycan"
void AnimationClip::sprayCanScene(int frame, const SceneCast& cast) {
    [[maybe_unused]] const auto& [root, h, front, back] = cast;
    switch (frame) {
    case 2473:
        sceneEntry(true);
        speakLine("spraycan");
        break;
    case 2474:
        headPlay("ham1");
        break;
    case 2478:
        sceneFraming(125, 500);
        break;
    case 2484:
        handsPose("open");
        break;
    case 2487:
        // The inner clip is stopped on its own, while hiding acts on the outer clip that holds it.
        if (engine::Clip* inner = worldClip(body(), "gentrybillboard.spraycan.spraycan")) {
            inner->stop();
        }
        hide(worldClip(body(), "gentrybillboard.spraycan"));
        break;
    case 2556:
        sceneFraming(200, 400);
        break;
    case 2613:
        headPlay("evil1");
        cinematic = 0;
        break;
    case 2655:
        root.unlockMedal08();
        gotoAndPlay("idle");
        break;
    default:
        break;
    }
}

// "pabst01"
void AnimationClip::beerScene(int frame, const SceneCast& cast) {
    [[maybe_unused]] const auto& [root, h, front, back] = cast;
    switch (frame) {
    case 2661:
        sceneEntry(true);
        break;
    case 2666:
        sceneFraming(150, 435);
        break;
    case 2672:
        handsPose("open");
        break;
    case 2675:
        if (engine::Clip* can = worldClip(body(), "tutroad2.pabst")) {
            // Parks the can on "picked" while it is out of sight. Frame 2841 shows it again and
            // plays on from the same label, so the two steps belong together: without the later
            // one the can would stay hidden.
            can->gotoAndStop("picked");
            can->setVisible(false);
        }
        break;
    case 2720:
        speakLine("pabst01");
        brows(h, "up1");
        break;
    case 2744:
        sceneFraming(135, 505);
        break;
    case 2792:
        sceneFraming(120, 550);
        break;
    case 2799:
        brows(h, "up1");
        break;
    case 2818:
        // Only the vertical value moves here; the scale stays at the 120 of frame 2792. Frame 2832
        // then sets 550 again, which restores that earlier shot exactly.
        sceneVadjust(700);
        break;
    case 2832:
        sceneVadjust(550);
        break;
    case 2841:
        if (engine::Clip* can = worldClip(body(), "tutroad2.pabst")) {
            can->setVisible(true);
            can->gotoAndPlay("picked");
        }
        break;
    case 2842:
        cinematic = 0;
        break;
    case 2848:
        gotoAndPlay("idle");
        break;
    default:
        break;
    }
}

// "billboard1"
void AnimationClip::billboard1Scene(int frame, const SceneCast& cast) {
    [[maybe_unused]] const auto& [root, h, front, back] = cast;
    switch (frame) {
    case 2860:
        sceneEntry(true);
        speakLine("billboard1");
        break;
    case 2863:
        sceneFraming(150, 420);
        break;
    case 2868:
        handsPose("lookingup1");
        break;
    case 2869:
    case 3045:
        wag(h);
        break;
    case 2915:
        // From here the hands act separately: the back one opens, the front one follows on 2963,
        // and the back one goes up again on 2972 until 3056.
        pose(back, "open");
        headPlay("ham4");
        break;
    case 2963:
        pose(front, "open");
        break;
    case 2972:
        pose(back, "lookingup1");
        break;
    case 3056:
        pose(back, "open");
        cinematic = 0;
        playOn("xbillboard");
        break;
    case 3081:
        gotoAndPlay("idle");
        break;
    default:
        break;
    }
}

// "billboard2": waits on the billboard's painting, which plays this clip on from its last frame
void AnimationClip::billboard2Scene(int frame, const SceneCast& cast) {
    [[maybe_unused]] const auto& [root, h, front, back] = cast;
    switch (frame) {
    case 3093:
        sceneEntry(true);
        break;
    case 3103:
        if (engine::Clip* cut = worldClip(body(), "gentrybillboard.billboard")) {
            cut->gotoAndPlay(2);
        }
        // Halts this clip on 3103, so the landing on 3106 and everything after it wait until
        // something plays the clip on. The player was locked on 3093 and stays so during the wait.
        stop();
        break;
    case 3106:
        playBank("landing");
        break;
    case 3129:
        handsPose("lookingup1");
        speakLine("billboard2");
        sceneFraming(150, 420);
        break;
    case 3130:
        headPlay("ham2");
        break;
    case 3176:
        pose(back, "open");
        // The camera is given up 139 frames before the scene ends, but the player remains locked
        // until the jump to "idle" on 3315.
        cinematic = 0;
        break;
    case 3307:
        headPlay("sad1");
        playOn("xbillboard");
        break;
    case 3314:
        wag(h);
        break;
    case 3315:
        gotoAndPlay("idle");
        break;
    default:
        break;
    }
}

// "tantrum1"
void AnimationClip::tantrumScene(int frame, const SceneCast& cast) {
    [[maybe_unused]] const auto& [root, h, front, back] = cast;
    switch (frame) {
    case 3328:
        sceneEntry(true);
        speakLine("tantrum1");
        // Stays at 1 for the whole tantrum and goes back to 0 on 3968, right before the jump to
        // "idle". Any exit added in between has to clear it too.
        root.balldropstopper = 1;
        break;
    case 3330:
        sceneFraming(200, 300);
        break;
    case 3360:
        headPlay("ham2");
        break;
    case 3364:
        sceneFraming(150, 370);
        break;
    // The switch matches by value, so this case runs after 3614 in spite of its place in the list.
    // It ends the close shot of 3518 (250, 275) by going back to the 150 and 370 of frame 3364,
    // with cinematic still 1 from the earlier framing.
    case 3653:
        still(front, "idle");
        still(back, "idle");
        headPlay("evil1");
        sceneScale(150);
        sceneVadjust(370);
        break;
    case 3397:
        handsPose("lookingup1");
        wag(h);
        break;
    case 3440:
        pose(back, "open");
        break;
    case 3448:
    case 3666:
        still(front, "palm");
        break;
    case 3479:
        sceneScale(100);
        sceneVadjust(550);
        break;
    case 3518:
        playBank("landing");
        sceneScale(250);
        sceneVadjust(275);
        break;
    case 3531:
    case 3665:
        playBank("landing");
        break;
    case 3614:
    case 3899:
        headPlay("wag1");
        break;
    case 3684:
        still(front, "idle");
        still(back, "idle");
        break;
    case 3691:
    case 3699:
    case 3709:
    case 3719:
        playBank("footsteps");
        break;
    case 3754:
        headPlay("sad1");
        break;
    case 3948:
        cinematic = 0;
        playOn("jetpack");
        break;
    case 3968:
        root.balldropstopper = 0;
        gotoAndPlay("idle");
        break;
    default:
        break;
    }
}

// "billboard3": the hands keep what they hold until they get their pose
void AnimationClip::billboard3Scene(int frame, const SceneCast& cast) {
    [[maybe_unused]] const auto& [root, h, front, back] = cast;
    switch (frame) {
    case 3973:
        sceneEntry(false);
        speakLine("billboard3");
        break;
    case 3980:
        handsPose("lookingup1");
        break;
    case 4009:
        sceneFraming(150, 420);
        break;
    case 4010:
        headPlay("ham2");
        break;
    case 4029:
    case 4037:
    case 4045:
        playBank("ipad");
        break;
    case 4056:
        pose(back, "open");
        break;
    case 4120:
        // The overlay is moved to its first card before it is shown, so the card it was left on
        // doesn't flash up. Each later call moves it one card on, from 100 up to 110, and a card
        // stays until the next call: card 100 stands from 4120 to 4178.
        tweeterTo(100);
        if (engine::Clip* t = tweeter_.get(root)) {
            t->setVisible(true);
        }
        break;
    case 4178:
        tweeterTo(101);
        break;
    case 4237:
        tweeterTo(102);
        break;
    case 4304:
        tweeterTo(103);
        break;
    case 4373:
    case 4940:
        headPlay("ham5");
        break;
    case 4389:
        tweeterTo(104);
        break;
    case 4486:
        tweeterTo(105);
        wag(h);
        break;
    case 4608:
        tweeterTo(106);
        break;
    case 4699:
        tweeterTo(107);
        break;
    case 4766:
        tweeterTo(108);
        break;
    case 4814:
        headPlay("sad1");
        break;
    case 4884:
        tweeterTo(109);
        break;
    case 5010:
        tweeterTo(110);
        break;
    case 5049:
        headPlay("ham6");
        break;
    case 5124:
        hide(tweeter_.get(root));
        break;
    // The cards are gone by now, hidden on 5124, and the camera closes in from the 150 set on 4009
    // to 175 and then 225. The two setters suffice because cinematic is still 1.
    case 5236:
        sceneScale(175);
        sceneVadjust(345);
        break;
    case 5240:
        brows(h, "up1");
        break;
    case 5270:
        headPlay("ham6");
        sceneScale(225);
        sceneVadjust(260);
        break;
    case 5327:
        brows(h, "up2");
        break;
    case 5366:
        cinematic = 0;
        break;
    case 5382:
        wag(h);
        break;
    case 5390:
        playOn("xbillboard");
        break;
    case 5398:
        gotoAndPlay("idle");
        break;
    default:
        break;
    }
}

// "strave1": the song of the party roof ducks under the speech and comes back
void AnimationClip::polaroidScene(int frame, const SceneCast& cast) {
    [[maybe_unused]] const auto& [root, h, front, back] = cast;
    // The song of the party roof ducks under the speech over whole stretches of frames.
    if (frame >= kStraveDuckFirst && frame <= kStraveDuckLast) {
        // These tests stand outside the switch so that a frame can fade and act at once: 5408
        // makes the first cut and also enters the scene, and 5905 lifts the cut while the head
        // plays "sad1". Each pass changes the cut once, so the total depends on every frame of a
        // span being run a single time.
        pilkfadeBy(kDuck);
    } else if (frame >= kStraveBackFirst && frame <= kStraveBackLast) {
        pilkfadeBy(-kDuck);
    }
    switch (frame) {
    case 5408:
        sceneEntry(true);
        speakLine("strave1");
        break;
    case 5409:
        sceneFraming(180, 300);
        break;
    case 5415:
        handsPose("lookingup1");
        break;
    case 5445:
        headPlay("ham2");
        break;
    case 5451:
        sceneScale(200);
        break;
    case 5511:
        pose(back, "open");
        break;
    case 5556:
        sceneScale(120);
        sceneVadjust(330);
        break;
    case 5608:
        // Scale alone, so the vertical value remains the 330 of frame 5556.
        sceneScale(160);
        break;
    case 5673:
    case 5687:
    case 5695:
    case 5703:
        playBank("ipad");
        break;
    case 5675:
        sceneScale(180);
        sceneVadjust(330);
        break;
    case 5849:
        headPlay("fart1");
        sceneScale(240);
        sceneVadjust(200);
        break;
    case 5905:
        headPlay("sad1");
        break;
    // The camera is released six frames after the last step of the fade on 5922, when the song's
    // cut has been taken back in full.
    case 5928:
        cinematic = 0;
        break;
    case 5960:
        root.unlockMedal03();
        gotoAndPlay("idle");
        break;
    default:
        break;
    }
}

} // namespace game
