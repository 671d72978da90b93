/*
 * Drives the credits by frame number. Credits::frameScript first writes the fade for the frame,
 * then a switch picks the step due on it, calling resetRun, resetHall and handBack in that order
 * as the playhead moves on. These share no state of their own: they change the GameState root and
 * clips found by name under it, and a clip that is absent is passed over. The smaller classes
 * script pieces of the credits' art in the same way, with some sending others to a label.
 */
#include "feed/Credits.h"

#include "body/AnimationState.h"
#include "body/Camera.h"
#include "body/PhysicsBody.h"
#include "body/WorldAreas.h"
#include "characters/God.h"
#include "feed/Tweeter.h"
#include "player/PlayerHead.h"
#include "player/SoundBank.h"
#include "player/WornOverlay.h"
#include "state/GameState.h"
#include "world/PerspectiveScrubber.h"

#include <initializer_list>
#include <string_view>

namespace game {

namespace {

/// The player starts the town here.
constexpr double kStartX = -2882;
constexpr double kStartY = -12.1;

/// Shows or hides `clip` and switches touch on it and on everything below it.
void setLive(engine::Clip* clip, bool live) {
    // Accepts null, so the result of a child lookup can be passed straight in.
    if (clip == nullptr) {
        return;
    }
    // Visibility is set on the top clip alone, so descendants keep their own flag. Touch is
    // written on every descendant, so a later call with true turns it on throughout the subtree,
    // whatever each clip had before.
    clip->setVisible(live);
    struct Walk {
        static void touch(engine::Clip& c, bool on) {
            c.setTouchEnabled(on);
            for (const auto& child : c.children()) {
                touch(*child, on);
            }
        }
    };
    Walk::touch(*clip, live);
}

// Puts a clip on frame 1 and holds it there; null is ignored, so callers can pass find() results
// unchecked.
void restOnFirst(engine::Clip* clip) {
    if (clip != nullptr) {
        clip->gotoAndStop(1);
    }
}

void show(engine::Clip* clip) {
    if (clip != nullptr) {
        clip->setVisible(true);
    }
}

// Null both when there is no such child and when it is of another type, since dynamic_cast yields
// null for either.
SoundBank* bankOf(GameState& root) {
    return dynamic_cast<SoundBank*>(root.child("soundbank"));
}

PlayerHead* headOf(GameState& root) {
    // guts has to be tested before its child is looked up; callers still check the result, as the
    // head itself may be absent.
    AnimationState* guts = root.guts.get();
    return guts != nullptr ? dynamic_cast<PlayerHead*>(guts->child("head")) : nullptr;
}

} // namespace

void Credits::frameScript(int frame) {
    GameState& root = rootOf(*this);
    // A negative value means the frame leaves creditsfade as it is. Frame 50 writes 50 and frame
    // 103 writes 100; frame 104 gives -1, so 100 holds until frame 4970 writes 5 * 19 = 95, and
    // frame 4989 writes 0.
    if (const double fade = fadeOn(frame); fade >= 0) {
        root.creditsfade = fade;
    }
    auto* cam = dynamic_cast<Camera*>(root.child("cam"));
    AnimationState* guts = root.guts.get();
    switch (frame) {
    case 1:
        // Holds the credits at rest here until something plays them; the last frame sends them
        // back to this one.
        stop();
        break;
    case 3:
        stage().platform().setKeepAwake(true);
        break;
    case kResetRun:
        resetRun();
        break;
    case 1556:
        if (guts != nullptr) {
            guts->cinematic = 1;
        }
        // The camera is still hidden here. Its scale values are set three frames before kTownShown
        // makes it visible.
        if (cam != nullptr) {
            cam->SETSCALE = 100;
            cam->slowscale = 250;
        }
        if (engine::Clip* tweeter = root.child("tweeter")) {
            tweeter->gotoAndStop(Tweeter::kCreditsFirst);
        }
        break;
    case kTownShown:
        show(cam);
        if (PlayerHead* head = headOf(root)) {
            head->gotoAndPlay("ham3");
        }
        break;
    case kTownHidden:
        if (guts != nullptr) {
            guts->cinematic = 0;
        }
        if (cam != nullptr) {
            cam->slowscale = 0;
            // Stays hidden from here until handBack shows it again on frame 4951.
            cam->setVisible(false);
        }
        break;
    case kResetHall:
        resetHall();
        break;
    case kHandBack:
        handBack();
        break;
    case kSoundsBack:
        if (SoundBank* bank = bankOf(root)) {
            bank->setBankVolume(1);
        }
        break;
    case kMedal:
        root.unlockMedal06();
        break;
    default:
        // Frame 4868's two requests for a garbage collection have nothing to collect here.
        if (frame == totalFrames()) {
            // Tested only for frames without a case of their own, so the last frame must not be
            // given one, or the credits would not return to rest.
            gotoAndStop(1);
        }
        break;
    }
}

// Undone in part by handBack, which makes the controls and the camera live again; the sounds muted
// here wait for kSoundsBack. Each object is tested separately, so one that is absent does not stop
// the rest of the reset.
void Credits::resetRun() {
    GameState& root = rootOf(*this);
    auto* cam = dynamic_cast<Camera*>(root.child("cam"));
    if (cam != nullptr) {
        cam->setVisible(false);
    }
    setLive(root.child("control"), false);
    setLive(root.child("Faction"), false);
    if (auto* world = dynamic_cast<WorldAreas*>(root.find("cam.main"))) {
        world->hohOn = 0;
        world->hohenterOn = 0;
        world->mainOn = 0;
        world->tutOn = 1;
        world->upfloorsOn = 0;
    }
    AnimationState* guts = root.guts.get();
    if (guts != nullptr) {
        guts->gotoAndPlay("idle");
    }
    if (PhysicsBody* body = root.stats.get()) {
        body->setX(kStartX);
        body->setY(kStartY);
    }
    if (engine::Clip* facing = root.facing.get()) {
        facing->gotoAndStop(2);
    }
    // Pointers to the members, so that one loop can clear them all. A new int deed flag that
    // should not outlast the run belongs in this list.
    for (int* deed : {&root.doneglasses, &root.donepolaroid, &root.donespraycan, &root.donebillboard,
                      &root.donemoustache, &root.donehitmen, &root.donespike, &root.donepabst01}) {
        *deed = 0;
    }
    if (cam != nullptr) {
        cam->Yoverride = 0;
        cam->lockjump = 0;
    }
    if (guts != nullptr) {
        guts->cinematic = 0;
    }
    if (PlayerHead* head = headOf(root)) {
        head->wearGlasses(false);
        if (engine::Clip* moustache = head->find("mouth.moustache")) {
            moustache->gotoAndStop(WornOverlay::kOff);
        }
    }
    if (SoundBank* bank = bankOf(root)) {
        bank->setBankVolume(0);
    }
}

// Works in two passes: first every listed clip is stopped on frame 1, then the pickups are shown
// and some set playing. The order matters, because the first pass would stop a clip that the
// second had already started.
void Credits::resetHall() {
    engine::Clip* world = rootOf(*this).find("cam.main");
    if (world == nullptr) {
        return;
    }
    // Paths are relative to cam.main, with dots between nested clips; one that finds nothing is
    // skipped by restOnFirst.
    for (std::string_view path :
         {"hohArch.scoreboard.trophies", "hoh3.statue", "hoh6.statue", "hoh6.tarp", "hohCan.front",
          "hoh4.polaroid", "hoh5.oyvey", "hoh8.plaque", "hoh7.tarp", "hoh8.tarp",
          "deathspike.deathspike.main", "deathspike.deathspike.trendles.dropper",
          "deathspike.deathspike.trendles.vorp1", "deathspike.deathspike.trendles.vorp2",
          "gentrybillboard.spraycan", "gentrybillboard.billboard", "deathroof2.glasses1",
          "section2.moustache"}) {
        restOnFirst(world->find(path));
    }
    // The pickups the item scenes took away are back where they were.
    if (engine::Clip* can = world->find("gentrybillboard.spraycan")) {
        show(can);
        // The outer can stays stopped on frame 1 and only the clip inside it plays, unlike
        // glasses1 below, which is itself restarted.
        if (engine::Clip* inner = can->child("spraycan")) {
            inner->play();
        }
    }
    if (engine::Clip* glasses = world->find("deathroof2.glasses1")) {
        glasses->play();
        show(glasses);
    }
    show(world->find("deathroof2.glasses2"));
    show(world->find("deathroof2.glasses3"));
    show(world->find("section2.moustache"));
}

// Clears the root's flags and restores the controls before looking for the world, so those steps
// are done even when cam.main is absent and the function returns early.
void Credits::handBack() {
    GameState& root = rootOf(*this);
    setLive(root.child("control"), true);
    setLive(root.child("Faction"), true);
    show(root.child("cam"));
    root.endtime = 0;
    if (AnimationState* guts = root.guts.get()) {
        guts->cinematic = 0;
    }
    root.banana = 0;
    if (engine::Clip* tweeter = root.child("tweeter")) {
        tweeter->gotoAndStop(Tweeter::kCreditsLast);
    }
    if (PlayerHead* head = headOf(root)) {
        head->gotoAndPlay("ham4");
    }
    engine::Clip* world = root.find("cam.main");
    if (world == nullptr) {
        return;
    }
    if (auto* god = dynamic_cast<GodWalker*>(world->child("god"))) {
        god->newRun();
    }
    if (auto* room = dynamic_cast<PerspectiveScrubber*>(world->child("hoh9"))) {
        room->playing1 = 0;
        room->playing2 = 0;
    }
    for (std::string_view path :
         {"hoh9.kreb", "hoh9.kreb.krebhead", "hoh9.elephone.elephone", "hoh9.elephone.elephone.elephoneface",
          "hoh9.pulley.pulley", "tutroad2.pabst"}) {
        restOnFirst(world->find(path));
    }
}

// ---- The credits' scripted pieces -------------------------------------------------------------------

void CreditsFigure::frameScript(int frame) {
    // Looked up on each frame, but used on two only: frame 198 sends the head to "sad1", and frame
    // 205 starts the mouth inside it, whose own script then moves the brows.
    engine::Clip* head = find("head.head");
    if (frame == 198 && head != nullptr) {
        head->gotoAndPlay("sad1");
    } else if (frame == 205 && head != nullptr) {
        if (engine::Clip* mouth = head->child("mouf")) {
            mouth->gotoAndPlay("elephonereact1");
        }
    }
}

void CreditsHead::frameScript(int frame) {
    if (frame == kIdleLast) {
        gotoAndPlay("idle");
        return;
    }
    // Further frames that lead back to "idle", so a stretch reaching one of them does not run on
    // into the frames after it.
    for (int last : {1576, 1654, 2173, 2297}) {
        if (frame == last) {
            gotoAndPlay("idle");
            return;
        }
    }
}

void CreditsMouth::frameScript(int frame) {
    // Rests on frame 1 until another clip plays it, as CreditsFigure does, and stops again at the
    // end of the reaction.
    if (frame == 1 || frame == kReactLast) {
        stop();
    } else if (frame == 3 && parent() != nullptr) {
        // The brows are siblings of the mouth, so they are reached through its parent; either one
        // may be absent.
        for (const char* brow : {"Lbrow", "Rbrow"}) {
            if (engine::Clip* b = parent()->child(brow)) {
                b->gotoAndPlay("up3");
            }
        }
    }
}

void CreditsGod::frameScript(int frame) {
    // Played straight through, the walk never passes this frame. It takes a jump to another label,
    // such as the "turn" sent by CreditsGuitaristEntrance, to reach the eyebrows and the final
    // stop.
    if (frame == kWalkLast) {
        gotoAndPlay("walk");
    } else if (frame == kEyebrows) {
        if (engine::Clip* head = child("head")) {
            head->gotoAndPlay("eyebrows");
        }
    } else if (frame == totalFrames()) {
        stop();
    }
}

void CreditsGuitaristEntrance::frameScript(int frame) {
    if (frame == kGodTurns) {
        if (engine::Clip* god = find("god.god")) {
            god->gotoAndPlay("turn");
        }
    }
}

void CreditsDance::frameScript(int frame) {
    // On the first arrival at frame 30 looped is 0, so the dance restarts from frame 1 and looped
    // becomes 1; on the second the test fails and frame 31 follows. Without the flag it would
    // repeat forever.
    if (frame == kRepeatLast && looped != 1) {
        gotoAndPlay(1);
        looped = 1;
    }
}

void ScreenDimmer::frameScript(int frame) {
    if (frame == kLetDim) {
        // Releases the keep-awake request that Credits makes on its frame 3. The stop keeps this
        // clip from coming round to frame 300 again by itself.
        stage().platform().setKeepAwake(false);
        stop();
    }
}

} // namespace game
