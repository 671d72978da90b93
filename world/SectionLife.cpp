/*
 * Drives the figures inside a perspective section from constant tables keyed by the section's
 * kind. Set-up hides markers, stops figures and sets the playing flags, then resolves the table
 * paths into bound clips, so that the per-frame pass does no searching. That pass updates the
 * parallax value and the elevator picture, steps the demons if the player is dead, and then tests
 * each group's marker against the screen box to start or stop its clips. The playing flags live in
 * the section itself, and the groups point at them.
 */
#include "world/SectionLife.h"

#include "body/AnimationState.h"
#include "body/Camera.h"
#include "body/PhysicsBody.h"
#include "player/SongChannel.h"
#include "state/GameState.h"
#include "world/PerspectiveScrubber.h"
#include "world/World.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

namespace game {

namespace {

using X = SectionExtra;
using Paths3 = std::array<std::string_view, 3>;
using Paths9 = std::array<std::string_view, 9>;

/// What a section does at its set-up besides the frame choice's own set-up.
struct SetUpRow {
    SectionExtra extra;
    Paths3 hide;                ///< markers
    Paths9 stop;                ///< figures
    std::array<int, 5> playing; ///< playing1 .. playing5
};

using When = SectionLife::When;

// The driven clip takes its frame from the song's play position, and the followers then copy the
// driven clip's frame.
struct LipRow {
    std::string_view driven; ///< "" for no lip-sync
    std::string_view song;   ///< a song clip of the world
    std::array<std::string_view, 2> followers;
};

struct GroupRow {
    SectionExtra extra;
    std::string_view marker;
    int flag; ///< playing1 .. playing5
    When when;
    std::array<std::string_view, 6> clips;
    // A name here must match an entry of clips exactly, because it is compared as text.
    std::array<std::string_view, 1> runOn; ///< clips of the list that leaving the screen does not stop
    LipRow lip;
    std::string_view landing; ///< When::GuitaristLanded: the figure asked
};

struct DemonRow {
    SectionExtra extra;
    std::string_view holder;
    bool needsDarkScreen; ///< goes forward only while the death tint is fully dark
};

// clang-format off
constexpr SetUpRow kSetUps[] = {
    {X::PhoneRoom, {"aniFlip", "aniFlip2"}, {"kreb", "kreb.krebhead", "elephone.elephone", "elephone.elephone.elephoneface", "pulley.poster"}, {0, 0, 0, 0, 0}},
    {X::EntranceStairs, {}, {"/hohDeath.death"}, {0, 0, 0, 0, 0}},
    {X::MaidenSeat, {"aniFlip"}, {"maid.maid", "maid.maid.legs", "maid.maid.legshadow"}, {0, 0, 0, 0, 0}},
    {X::HotTub, {"aniFlip"}, {}, {0, 0, 0, 0, 0}},
    {X::DeathSpike, {"aniFlip", "aniFlip2"}, {"deathspike.trendles.vorp1", "deathspike.trendles.vorp2", "rave.strobe", "rave.raver1", "rave.raver1.head", "rave.raver2", "rave.raver3", "rave.raver4", "/drom.drom.legs"}, {0, 0, 0, 0, 0}},
    {X::Party, {"aniFlip", "aniFlip2"}, {}, {1, 1, 0, 0, 0}},
    {X::MainBuilding, {}, {"/section1.peeps.gorv", "/section1.peeps.cuckold", "/section1.peeps.cuckold.whiteguy", "/pigeon", "/pigeon.main", "/moosehead", "/moosehead.main"}, {0, 0, 0, 0, 0}},
    {X::UpperStreet, {"aniFlip", "aniFlip2", "aniFlip4"}, {"vesk.vesk", "talvo", "talvo.talvo", "dinersign.blip1", "dinersign.blip2", "/section3front.bendyflag.flag"}, {0, 0, 0, 0, 0}},
    {X::TutorialRoad, {}, {}, {0, 0, 0, 0, 0}},
};

// The demons, stepped in this order before the groups.
constexpr DemonRow kDemons[] = {
    {X::DeathSpike, "rave", false},
    {X::DeathSpike, "/deathroof2.dromdemon", false},
    {X::Party, "pilkdemon", false},
    {X::Party, "gentry", false},
    {X::MainBuilding, "/section1.kreb", false},
    {X::MainBuilding, "dumpster", true},
    {X::MainBuilding, "/blackdemon", false},
    {X::UpperStreet, "god", false},
    {X::UpperStreet, "vesk", false},
    {X::UpperStreet, "grumset.grumset", false},
    {X::UpperStreet, "/section3front.bendyflag.demon", false},
    {X::TutorialRoad, "iphone", false},
};

// The on-screen groups, tested in this order after the demons.
constexpr GroupRow kGroups[] = {
    {X::PhoneRoom, "aniFlip", 1, When::WorldMovedLeft, {"kreb", "kreb.krebhead", "elephone.elephone", "elephone.elephone.elephoneface"}, {"kreb.krebhead"}, {}, ""},
    {X::PhoneRoom, "aniFlip2", 2, When::WorldMovedLeft, {"pulley.poster"}, {}, {}, ""},
    {X::EntranceStairs, "/hohDeath.aniFlip", 1, When::Always, {"/hohDeath.death"}, {}, {}, ""},
    {X::MaidenSeat, "aniFlip", 1, When::Always, {"maid.maid", "maid.maid.legs", "maid.maid.legshadow"}, {}, {}, ""},
    {X::HotTub, "aniFlip", 1, When::Always, {"/hottubBack.maiden"}, {}, {}, ""},
    {X::DeathSpike, "aniFlip", 1, When::HitmenNotDone, {"deathspike.trendles.vorp1", "deathspike.trendles.vorp2"}, {}, {}, ""},
    {X::DeathSpike, "aniFlip2", 2, When::Always, {"rave.strobe", "rave.raver1", "rave.raver1.head", "rave.raver2", "rave.raver3", "rave.raver4"}, {}, {}, ""},
    {X::DeathSpike, "/drom.aniFlip", 3, When::Always, {"/drom.drom.legs"}, {}, {"/drom.drom", "/dromacousticsound", {"/drom.drom.head", "/drom.drom.body"}}, ""},
    {X::Party, "aniFlip2", 1, When::Always, {"gentry.pilk.girl"}, {}, {"gentry.pilk.head", "/pilk", {"gentry.pilk"}}, ""},
    {X::Party, "aniFlip", 2, When::Always, {"homeless", "gentry.wineguy", "gentry.winegirl"}, {}, {}, ""},
    {X::MainBuilding, "/section1.aniFlip", 1, When::Always, {"/section1.peeps.gorv"}, {}, {}, ""},
    {X::MainBuilding, "/section1.aniFlip2", 2, When::Always, {"/section1.peeps.cuckold", "/section1.peeps.cuckold.whiteguy"}, {}, {}, ""},
    {X::MainBuilding, "/gorvert.aniFlip", 3, When::GuitaristLanded, {"/gorvert"}, {}, {"/gorvert.head", "/gorv", {}}, "/gorvert"},
    {X::MainBuilding, "/pigeon.aniFlip", 4, When::Always, {"/pigeon", "/pigeon.main"}, {}, {}, ""},
    {X::MainBuilding, "/moosehead.aniFlip", 5, When::Always, {"/moosehead", "/moosehead.main"}, {}, {}, ""},
    {X::UpperStreet, "aniFlip", 1, When::Always, {"vesk.vesk"}, {}, {"vesk.vesk.head", "/vesk", {}}, ""},
    {X::UpperStreet, "aniFlip2", 2, When::Always, {"talvo", "talvo.talvo", "/section3front.bendyflag.flag"}, {}, {}, ""},
    {X::UpperStreet, "aniFlip4", 4, When::Always, {"dinersign.blip1", "dinersign.blip2"}, {}, {}, ""},
};
// clang-format on

int* playingFlag(PerspectiveScrubber& s, int n) {
    // Numbers run from 1 to 5 without a check. The pointer leads into the section, so it holds
    // only as long as the section lives.
    int* flags[] = {&s.playing1, &s.playing2, &s.playing3, &s.playing4, &s.playing5};
    return flags[n - 1];
}

} // namespace

// Adding 0.5 before the floor rounds halves up: 50 ms is 1.5 and gives frame 2, 1000 ms gives 30,
// and 10 ms is 0.3 and gives 0, which the caller treats as not yet sounding.
int lipSyncFrame(double positionMs) {
    return int(std::floor(positionMs / 1000 * 30 + 0.5));
}

SectionLife::SectionLife(PerspectiveScrubber& section) : section_(section) {}

// An empty path gives an unbound reference, which lets the fixed-size table arrays keep unused
// slots. A path that is given but finds no clip ends the program through missing().
SectionLife::Ref SectionLife::bind(std::string_view path) const {
    Ref ref;
    if (path.empty()) {
        return ref;
    }
    const engine::Clip* from = &section_;
    if (path.front() == '/') {
        from = section_.parent();
        path.remove_prefix(1);
    }
    if (engine::Clip* c = from ? from->find(path) : nullptr) {
        ref.bind(*c);
        return ref;
    }
    missing(path);
}

void SectionLife::missing(std::string_view path) const {
    // A clip the section drives that its timelines do not hold is a fault of the assets: stop with it.
    section_.stage().log() << section_.className() << " " << section_.name() << ": no clip at \"" << path
                           << "\"\n";
    std::abort();
}

// A kind with no row, such as HallArch, passes through with its flags untouched and ends up with
// no demons or groups.
void SectionLife::setUp() {
    const SectionExtra extra = section_.member().extra;
    for (const SetUpRow& row : kSetUps) {
        if (row.extra != extra) {
            continue;
        }
        // Hidden markers still serve: runGroup goes on using them for the overlap test.
        for (std::string_view p : row.hide) {
            if (Ref r = bind(p)) {
                r->setVisible(false);
            }
        }
        for (std::string_view p : row.stop) {
            if (Ref r = bind(p)) {
                r->stop();
            }
        }
        // A flag must match what its figures are doing. Party starts with flags 1 and 2 at 1 and
        // stops nothing here, so its first test off screen stops the figures, while a first test
        // on screen leaves them running.
        for (int n = 1; n <= 5; ++n) {
            *playingFlag(section_, n) = row.playing[std::size_t(n - 1)];
        }
    }
    if (extra == SectionExtra::DeathSpike) {
        const auto* cam =
            section_.parent() ? dynamic_cast<const Camera*>(section_.parent()->parent()) : nullptr;
        // With x 450 and divvy 15 this is 30 + 60 = 90, so the value run() feeds to the tracker is
        // 60 when world x is -450. It uses the camera's divvy directly, which equals the section's
        // because this member's divisor is 1.
        section_.shifterDrom = section_.x() / (cam ? cam->divvy : 15) + 60;
        feedsTracker_ = true;
    }
    if (extra == SectionExtra::MainBuilding) {
        // For other kinds the reference stays unbound, and run() skips the picture.
        elevatorPicture_ = bind("elevatorfloor.elevator");
    }
    buildTables();
}

// The box and the tint are optional, unlike the table paths. Without the box no group counts as on
// screen; without the tint a demon that needs the dark screen can only step back.
void SectionLife::buildTables() {
    const SectionExtra extra = section_.member().extra;
    GameState& root = rootOf(section_);
    if (engine::Clip* box = root.child("anibox")) {
        anibox_.bind(*box);
    }
    if (engine::Clip* tint = root.child("deadtint")) {
        deadtint_.bind(*tint);
    }
    for (const DemonRow& row : kDemons) {
        if (row.extra != extra) {
            continue;
        }
        // The holder can be used at once because bind() does not return for a path it cannot find.
        // Demons are stored in table order, which is also the order they are stepped in.
        Demon d{bind(row.holder), {}, row.needsDarkScreen};
        engine::Clip* hit = d.holder->child("demonHit");
        if (hit == nullptr) {
            missing(std::string(row.holder) + ".demonHit");
        }
        d.hit.bind(*hit);
        demons_.push_back(d);
    }
    for (const GroupRow& row : kGroups) {
        if (row.extra != extra) {
            continue;
        }
        Group g;
        g.marker = bind(row.marker);
        g.flag = playingFlag(section_, row.flag);
        g.when = row.when;
        for (std::string_view p : row.clips) {
            if (Ref r = bind(p)) {
                g.clips.push_back(r);
                // Only clips in stoppedToo halt when the marker leaves the screen. In the phone
                // room "kreb.krebhead" is started with the others but left out here, so it plays
                // on. An empty runOn matches nothing, as empty paths were skipped above.
                if (p != row.runOn[0]) {
                    g.stoppedToo.push_back(r);
                }
            }
        }
        if (!row.lip.driven.empty()) {
            g.hasLipSync = true;
            g.lip.driven = bind(row.lip.driven);
            if (Ref song = bind(row.lip.song)) {
                // If the clip is not a SongChannel the song stays unbound, its position reads as 0
                // and the head is left where it is.
                if (auto* s = dynamic_cast<SongChannel*>(song.get())) {
                    g.lip.song.bind(*s);
                }
            }
            for (std::string_view p : row.lip.followers) {
                if (Ref r = bind(p)) {
                    g.lip.followers.push_back(r);
                }
            }
        }
        // This is unbound for groups whose row names no figure; only the GuitaristLanded test
        // reads it.
        g.landing = bind(row.landing);
        groups_.push_back(std::move(g));
    }
}

// Must be called after the section has chosen its frame, because the elevator picture copies that
// frame.
void SectionLife::run(int worldStep) {
    GameState& root = rootOf(section_);
    // The unchecked cast depends on the caller: the section's gate holds only if its parent is a
    // World.
    auto* world = static_cast<World*>(section_.parent());
    if (feedsTracker_) {
        world->tracker = world->x() / section_.divvy + section_.shifterDrom;
    }
    if (elevatorPicture_) {
        elevatorPicture_->gotoAndStop(section_.currentFrame());
    }
    // While the player is alive the demons are not stepped at all, so they hold their frame
    // instead of sinking back. For a ghost without a core sensor, every demon steps back.
    const AnimationState* guts = root.guts.get();
    if (guts && guts->dead == 1) {
        const engine::Clip* core = root.stats ? root.stats->coreSensor() : nullptr;
        for (Demon& d : demons_) {
            stepDemon(d, core);
        }
    }
    for (Group& g : groups_) {
        runGroup(g, worldStep);
    }
}

// One frame per call gives a gradual rise and fall: a demon touched for 5 calls from frame 1
// reaches frame 6, if its timeline is that long, and needs 5 calls untouched to return.
void SectionLife::stepDemon(Demon& d, const engine::Clip* core) {
    engine::Clip* holder = d.holder.get();
    if (!holder) {
        return;
    }
    const engine::Clip* hit = d.hit.get();
    bool forward = core && hit && core->hitTest(*hit);
    // The tint counts as dark on its frame 20 exactly; on any other frame the demon goes back even
    // while touched.
    if (d.needsDarkScreen) {
        const engine::Clip* tint = deadtint_.get();
        forward = forward && tint && tint->currentFrame() == 20;
    }
    if (forward) {
        holder->nextFrame();
    } else {
        holder->prevFrame();
    }
}

// A condition that fails returns before the marker test, so neither the clips nor the flag change.
// Figures already playing go on playing even if their marker has left the screen meanwhile.
void SectionLife::runGroup(Group& g, int worldStep) {
    switch (g.when) {
    case When::Always:
        break;
    case When::HitmenNotDone:
        if (rootOf(section_).donehitmen == 1) {
            return;
        }
        break;
    // A figure that is unbound or does not implement LandingFigure counts as not landed.
    case When::GuitaristLanded: {
        const auto* figure = dynamic_cast<const LandingFigure*>(g.landing.get());
        if (!figure || figure->landedFlag() != 1) {
            return;
        }
        break;
    }
    // Only a step of -1 passes, so these groups neither start nor stop while the world rests or
    // moves right.
    case When::WorldMovedLeft:
        if (worldStep >= 0) {
            return;
        }
        break;
    }
    const engine::Clip* marker = g.marker.get();
    const engine::Clip* box = anibox_.get();
    // A missing marker or box counts as off screen, which stops a group that was playing.
    const bool onScreen = marker && box && marker->hitTest(*box);
    if (onScreen) {
        // Lip-sync sits outside the flag test because the head has to follow the song on every
        // pass, not just when the marker appears.
        if (g.hasLipSync) {
            engine::Clip* driven = g.lip.driven.get();
            const SongChannel* song = g.lip.song.get();
            const double position = song ? section_.stage().audio().position(song->channel) : 0;
            const int frame = lipSyncFrame(position);
            // Frames start at 1, so a result of 0 must not be used for a jump.
            if (driven && frame >= 1) {
                driven->gotoAndStop(frame);
            }
            // Followers copy the frame the driven clip is really on, so they stay level with it
            // even when it did not move in this pass.
            for (const Ref& f : g.lip.followers) {
                if (f && driven) {
                    f->gotoAndStop(driven->currentFrame());
                }
            }
        }
        // Playing only on the change from 0 to 1 leaves a clip alone if its own timeline stops it
        // while the marker is still on screen.
        if (*g.flag == 0) {
            for (const Ref& c : g.clips) {
                if (c) {
                    c->play();
                }
            }
            *g.flag = 1;
        }
    } else if (*g.flag == 1) {
        // The flag returns to 0 for the whole group, so on the next entry the clips that ran on
        // get play() again along with the stopped ones.
        for (const Ref& c : g.stoppedToo) {
            if (c) {
                c->stop();
            }
        }
        *g.flag = 0;
    }
}

} // namespace game
