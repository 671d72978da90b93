/*
 * Runs God's walk, turns, attacks and talk from frame scripts: arriving on a given frame triggers
 * a step, and a jump to a label picks what follows. The walker moves along x from a frame handler,
 * while its child, the body, tests the player and sets `hold` to suspend that movement. A change
 * of direction has two halves: `flipped` changes first and steers the movement, then the walker's
 * own frame changes near the end of the turn and gives the facing. Body and voice tracks share
 * `speaking` and `spoke1` through the effects holder.
 */
#include "characters/God.h"

#include "body/AnimationState.h"
#include "body/PhysicsBody.h"
#include "state/GameState.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

// clang-format off
constexpr std::array<GodLine, 5> kAttackLines{{
    {2, "attack1", 49}, {50, "attack2", 83}, {84, "attack3", 120}, {121, "attack4", 167}, {168, "attack5", 0}}};
constexpr std::array<GodLine, 4> kLightningLines{{
    {2, "lightning1", 61}, {62, "lightning2", 99}, {100, "lightning3", 146}, {147, "lightning4", 0}}};
constexpr std::array<GodLine, 9> kTalkLines{{
    {2, "talk1", 392}, {393, "talk2", 563}, {564, "talk3", 791}, {792, "talk4", 1089}, {1090, "talk5", 1332},
    {1333, "talk6", 1455}, {1456, "talk7", 1539}, {1540, "talk8", 0}, {1630, "talk9", 0}}};
// clang-format on

} // namespace

// The rows hold spans over the tables above and each track keeps a reference to its row, so both
// must outlive the clips; static storage ensures that.
const std::array<GodTrackRow, 3> kGodTracks{{
    {"godsoundattack_1047", 215, kAttackLines, false},
    {"godsoundlightning_1046", 195, kLightningLines, false},
    {"godsoundtalking_1050", 2014, kTalkLines, true},
}};

// ---- Walker -----------------------------------------------------------------------------------------

void GodHorse::frameScript(int frame) {
    if (frame != kMouthFrame) {
        return;
    }
    if (engine::Clip* head = child("godhead")) {
        head->gotoAndPlay("mouth");
    }
}

void GodWalker::frameScript(int frame) {
    if (frame == 1) {
        steps = 1;
        flipped = 0;
        hold = 0;
        playing = 1;
        // A second pass over frame 1 must not add the handler again: two movers would double his
        // speed.
        if (!hasFrameHandler("godMover")) {
            addFrameHandler("godMover", [this] { godMover(); });
        }
        return;
    }
    if (engine::Clip* golf = golf_.get(*this)) {
        golf->gotoAndStop(frame == 3 ? 2 : 1);
    }
    stop();
}

// Movement and turning happen only in the high view; below it the method just waits for a frame on
// which the body may be stopped.
void GodWalker::godMover() {
    GodBody* body = body_.get(*this);
    const engine::Clip* world = parent();
    if (body == nullptr || world == nullptr) {
        return;
    }
    if (world->y() >= kHighView) {
        // `steps` goes 1, 3, 5 up to 401, which passes 400 and starts the turn; on the way back -1
        // does the same. Testing `flipped` as well keeps the turn from restarting while `steps`
        // still stands beyond the end.
        if (steps > 400 && flipped == 0) {
            flipped = 1;
            body->gotoAndPlay("turn");
        } else if (steps < 0 && flipped == 1) {
            flipped = 0;
            body->gotoAndPlay("turn");
        }
        // `steps` and x change together, so the path ends stay at fixed places; moving one without
        // the other would shift the whole path.
        if (hold != 1) {
            const int step = flipped == 1 ? -kStep : kStep;
            setX(x() + step);
            steps += step;
        }
        if (playing == 0) {
            // A God who has recognized the player does not resume where he was stopped: when the
            // view returns he is seated at a fixed x. Only x is set here, and `newRun` later puts
            // x and `steps` back in agreement.
            if (body->recognized == 1) {
                setX(kSeatX);
                body->gotoAndPlay("sitting1");
            }
            body->play();
            playing = 1;
        }
    } else if (playing == 1 &&
               (body->currentFrame() <= GodBody::kWalkEnd || body->currentFrame() >= GodBody::kStanding)) {
        // A turn or an attack under way plays out first; he stops on his next walk frame.
        body->stop();
        if (engine::Clip* golf = golf_.get(*this)) {
            golf->stop();
        }
        playing = 0;
    }
}

void GodWalker::newRun() {
    if (GodBody* body = body_.get(*this)) {
        // The jump to "walk" bypasses the body's frame 1, which otherwise clears this, so it is
        // cleared by hand.
        body->recognized = 0;
        body->gotoAndPlay("walk");
        if (engine::Clip* head = body->child("godhead")) {
            head->gotoAndPlay(1);
        }
    }
    GodEffects* fx = effects_.get(rootOf(*this));
    if (engine::Clip* talk = fx != nullptr ? fx->child("talk") : nullptr) {
        // From frame 1 the next play arrives on frame 2, the first line; this also releases a
        // track that had parked.
        talk->gotoAndStop(1);
    }
    setX(kStartX);
    gotoAndStop(2);
    // Frame 2 sets his `golf` only when he comes from frame 3; a reset in mid-turn leaves it turned.
    if (engine::Clip* golf = golf_.get(*this)) {
        golf->gotoAndStop(1);
    }
    steps = 1;
    flipped = 0;
    hold = 0;
    playing = 1;
    if (fx != nullptr) {
        // Left at 1, this would send his next turn into the standing loop instead of the walk.
        fx->spoke1 = 0;
    }
}

void GodWalker::dumpFields(nlohmann::json& out) const {
    out["steps"] = steps;
    out["flipped"] = flipped;
    out["hold"] = hold;
    out["playing"] = playing;
}

// ---- Effects and voice ------------------------------------------------------------------------------

void GodEffects::frameScript(int frame) {
    PositionalSound::frameScript(frame);
    if (frame == 1) {
        speaking = 0;
        spoke1 = 0;
    }
}

void GodEffects::dumpFields(nlohmann::json& out) const {
    PositionalSound::dumpFields(out);
    out["speaking"] = speaking;
    out["spoke1"] = spoke1;
}

// One play speaks one line: the track starts from the frame where the last line stopped and halts
// at the end of the next. An attack track stopped on 49 thus arrives on 50, starts "attack2" and
// stops on 83. A line whose `last` is 0 matches no stopping frame, so `speaking` stays 1 until
// frame 1 or the parking frames clear it.
void GodTrack::frameScript(int frame) {
    GodEffects* effects = effects_.get(*this);
    auto setSpeaking = [effects](int value) {
        if (effects != nullptr) {
            effects->speaking = value;
        }
    };
    if (frame == 1) {
        setSpeaking(0);
        stop();
        return;
    }
    if (row_.parks && frame >= kTalkEnd) {
        // The talk is over: the track parks here for good.
        if (frame == kTalkEnd) {
            setSpeaking(0);
            gotoAndStop(kGodLoop);
            return;
        }
        // A later play can only carry the parked track one frame on, to 2012; stepping back
        // returns it to 2011, so no line starts again.
        if (frame > kGodLoop) {
            prevFrame();
        }
        setSpeaking(0);
        stop();
        return;
    }
    for (const GodLine& line : row_.lines) {
        if (frame == line.first) {
            setSpeaking(1);
            ++lines;
            // Only the talk track's first line marks the talk as begun; from then on the body's
            // turns end in standing.
            if (row_.parks && frame == 2 && effects != nullptr) {
                effects->spoke1 = 1;
            }
            if (engine::Clip* head = head_.get(rootOf(*this))) {
                head->gotoAndPlay(line.head);
            }
        } else if (frame == line.last) {
            setSpeaking(0);
            stop();
        }
    }
}

void GodTrack::dumpFields(nlohmann::json& out) const {
    out["lines"] = lines;
}

// ---- Body -------------------------------------------------------------------------------------------

GodWalker* GodBody::walker() const {
    return dynamic_cast<GodWalker*>(parent());
}

GodEffects* GodBody::effects() const {
    return effects_.get(rootOf(*this));
}

void GodBody::setHold(int value) const {
    if (GodWalker* w = walker()) {
        w->hold = value;
    }
}

void GodBody::playEffect(const char* name) const {
    if (GodEffects* fx = effects()) {
        if (engine::Clip* clip = fx->child(name)) {
            clip->play();
        }
    }
}

// When another line is playing the track is left where it stands, so the skipped line is not lost
// but comes with a later attack.
void GodBody::playTrackUnlessSpeaking(const char* track) const {
    GodEffects* fx = effects();
    if (fx != nullptr && fx->speaking != 1) {
        if (engine::Clip* t = fx->child(track)) {
            t->play();
        }
    }
}

// y grows downwards, so higher means smaller: -2200 passes, -2000 does not. Without a body the
// answer is no.
bool GodBody::playerHigh() const {
    const PhysicsBody* body = rootOf(*this).stats.get();
    return body != nullptr && body->y() < kHighUp;
}

// A missing body, sensor or box counts as no overlap, so callers need no checks of their own.
bool GodBody::coreIn(const char* box) const {
    const PhysicsBody* body = rootOf(*this).stats.get();
    const engine::Clip* core = body != nullptr ? body->coreSensor() : nullptr;
    const engine::Clip* b = child(box);
    return core != nullptr && b != nullptr && core->hitTest(*b);
}

void GodBody::frameScript(int frame) {
    if (frame == 1) {
        recognized = 0;
        for (const char* zone : {"backhit", "hit1", "hit2", "hit3"}) {
            if (engine::Clip* z = child(zone)) {
                z->setVisible(false);
            }
        }
        return;
    }
    // The walk.
    if (frame <= kWalkEnd) {
        // Attacks and ordinary turns come back through "walk", so this is where the `hold` they
        // set is released.
        if (frame == 2) {
            // The bound of 35 matters because 37 is odd too: a choice made there would be
            // overridden at once by the jump back to "walk".
            setHold(0);
        } else if (frame % 2 == 1 && frame <= 35) {
            hitGod();
        } else if (frame == 10 || frame == 20 || frame == 30) {
            turnGod("backhit");
        }
        if (frame == kWalkEnd) {
            gotoAndPlay("walk");
        }
        return;
    }
    // The turn.
    if (frame == 38) {
        setHold(1);
    } else if (frame == 46) {
        // The walker still has its old facing here, so frame 2 (right) asks for the left-hand
        // `golf`, the same frame the walker's script sets when it turns on 52.
        if (engine::Clip* golf = child("golf")) {
            const GodWalker* w = walker();
            golf->gotoAndStop(w != nullptr && w->currentFrame() == 2 ? 2 : 1);
        }
    } else if (frame == 52) {
        if (GodWalker* w = walker()) {
            w->gotoAndStop(w->currentFrame() == 2 ? 3 : 2);
        }
        const GodEffects* fx = effects();
        // Going to the standing loop skips the walk's frame 2, so `hold` stays 1 and he remains in
        // place.
        gotoAndPlay(fx != nullptr && fx->spoke1 == 1 ? "standing1loop" : "walk");
        return;
    }
    // The attacks.
    for (const Attack& a : kAttacks) {
        if (frame < a.first || frame > a.last) {
            continue;
        }
        if (frame == a.first) {
            playTrackUnlessSpeaking(a.track);
            setHold(1);
        }
        // Rows are recognized by address, here and in `hitAttack`, so an attack must be passed as
        // a reference into `kAttacks`, never as a copy.
        if (frame == 60 && &a == &kAttacks[2]) {
            playEffect("lightningsound");
        }
        if (frame >= a.hitFrom && frame <= a.hitTo && (!a.evenOnly || frame % 2 == 0)) {
            hitAttack(a);
        }
        if (frame == a.last) {
            if (engine::Clip* timer = child(a.timer)) {
                timer->play();
            }
            gotoAndPlay("walk");
        }
        return;
    }
    // Standing and seated.
    if (frame == kStanding || frame == 255) {
        setHold(1);
    } else if (frame == 228) {
        turnGod("standinghitter");
    } else if (frame == 254) {
        gotoAndPlay("standing1loop");
    } else if (frame == 314) {
        if (playerHigh() && playerAlive(rootOf(*this)) && coreIn("sittinghitter")) {
            if (GodEffects* fx = effects()) {
                if (engine::Clip* talk = fx->child("talk")) {
                    talk->play();
                }
            }
        }
    } else if (frame == 374 || frame == 380 || frame == 389 || frame == 398) {
        playEffect("ipad");
    } else if (frame == kFrames) {
        gotoAndPlay("sitting1");
    }
}

// Until both items are done he attacks. With `core` in both `hit1` and `hit2` the kick wins, but
// if `kicktimer` stands on frame 5 the sign is taken instead, provided its own clip is on frame 1.
// An attack without a timer clip counts as ready.
void GodBody::hitGod() {
    GameState& root = rootOf(*this);
    if (!playerHigh() || !playerAlive(root)) {
        return;
    }
    if (root.donemoustache != 1 || root.doneglasses != 1) {
        for (const Attack& a : kAttacks) {
            const engine::Clip* timer = child(a.timer);
            if (coreIn(a.zone) && (timer == nullptr || timer->currentFrame() == 1)) {
                gotoAndPlay(a.label);
                return;
            }
        }
        return;
    }
    if (coreIn("hit3") || coreIn("hit2")) {
        recognized = 1;
        if (GodEffects* fx = effects()) {
            if (engine::Clip* talk = fx->child("talk")) {
                talk->play();
            }
        }
        gotoAndPlay("standing1");
    }
}

// Only the direction changes, not `steps`: turned at 201 on the way out, he walks back down to -1
// before the path end turns him again.
void GodBody::turnGod(const char* zone) {
    if (!playerHigh() || !playerAlive(rootOf(*this)) || !coreIn(zone)) {
        return;
    }
    if (GodWalker* w = walker()) {
        w->flipped = w->flipped == 1 ? 0 : 1;
    }
    gotoAndPlay("turn");
}

void GodBody::hitAttack(const Attack& a) {
    GameState& root = rootOf(*this);
    // The test repeats over several frames of one attack; the check for a reaction keeps a later
    // frame from knocking a player who is still reacting to an earlier one.
    if (!coreIn(a.hitter) || playerReacting(root) || playerFreeFalling(root)) {
        return;
    }
    const GodWalker* w = walker();
    knocks.note(root, knockPlayer(root, a.reaction, w != nullptr ? w->facing() : Push::Right));
    if (&a == &kAttacks[1]) {
        if (engine::Clip* sign = god1_.get(root)) {
            sign->play();
        }
    }
}

void GodBody::dumpFields(nlohmann::json& out) const {
    out["recognized"] = recognized;
    knocks.dump(out);
}

} // namespace game
