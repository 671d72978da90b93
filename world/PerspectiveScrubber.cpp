/*
 * Turns the camera's horizontal position into a frame of a pre-drawn section, so that scrolling
 * seems to swing the view around it. A constant table gives each section its area gate, scale,
 * frame count and synced siblings. Frame 1 works out the scale and offset from the parent world
 * and its camera, builds the section's extra life if it has one, and registers the per-frame
 * handler. From then on the handler tests the gate, picks a frame from the world's place and the
 * camera's direction, sends the siblings to it and lastly runs the extra life.
 */
#include "world/PerspectiveScrubber.h"

#include "body/Camera.h"
#include "state/GameState.h"
#include "world/SectionLife.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using G = ScrubGate;
using X = SectionExtra;

// clang-format off
constexpr ScrubberMember kMembers[] = {
    // ---- The hall of heroes and its entrance ----
    {"HoHfloor1_973", G::Hall, 1, 120, 60, {}, X::None, {}},
    {"HoHfloor1moustache_935", G::Hall, 1, 120, 60, {}, X::None, {}},
    {"HoHfloor2_952", G::Hall, 1, 120, 60, {}, X::None, {}},
    {"HoHfloor2b_1028", G::Hall, 1, 120, 60, {}, X::None, {}},
    {"HoHfloor2epolaroid_959", G::Hall, 1, 120, 60, {}, X::None, {}},
    {"HoHfloorelephone_839", G::Hall, 1, 120, 60, {}, X::PhoneRoom, {}},
    {"HoHfloorentrade_812", G::HallEntrance, 1, 120, 60, {}, X::None, {"hohAlcoveCol2", 265, -407.35}},
    {"HoHfloorentradestairs_794", G::HallEntrance, 2, 240, 120, {}, X::EntranceStairs, {}},
    {"HoHfloorentradestairsalley_1020", G::HallEntrance, 1, 130, 60, {}, X::None, {}},
    {"HoHfloorentradeup_1109", G::HallEntrance, 4, 480, 240, {}, X::HallArch, {}},
    {"HoHfloorhitmen_928", G::Hall, 1, 120, 60, {}, X::None, {}},
    {"HoHmaidenseat_1053", G::Hall, 1, 120, 60, {}, X::MaidenSeat, {}},
    // ---- The tutorial street ----
    {"assaultplatformre_121", G::Tutorial, 1, 120, 60, {}, X::None, {}},
    {"hottubfront_160", G::TutorialOrUpper, 1, 120, 60, {"hottubBack"}, X::HotTub, {"hottub", -395.45, -389.45}},
    {"supercapsuletutorialalley2_72", G::NotHallEntrance, 1, 120, 60, {}, X::None, {}},
    {"supercapsuletutorialstripenowall_97", G::NotHallEntrance, 1, 120, 60, {}, X::TutorialRoad, {}},
    {"supercapsuletutorialstripetri_114", G::NotHallEntrance, 2, 240, 120, {}, X::None, {}},
    // ---- The roads and the backdrops ----
    {"mainroadnewfloorA_69", G::NotHallEntrance, 1, 120, 60, {}, X::None, {}},
    {"mainroadnewfloor_53", G::Main, 1, 120, 60, {}, X::None, {}},
    {"mainroadnewfloorB", G::Main, 1, 120, 60, {}, X::None, {}},
    {"mainroadnewfloorD", G::Main, 1, 120, 60, {}, X::None, {}},
    {"superback_406", G::Always, 1, 300, 150, {}, X::None, {}},
    {"superbacknosky_949", G::Main, 1, 150, 75, {}, X::None, {}},
    {"superbacknoskycopy_836", G::Main, 1, 210, 105, {}, X::None, {}},
    // ---- The main street's buildings and the upper floors ----
    {"supercapsulecopy3_413", G::Main, 1, 120, 60, {"drom", "deathroof", "deathroof2"}, X::DeathSpike, {}},
    {"supercapsulecopy_535", G::Main, 1, 120, 60, {}, X::Party, {}},
    {"supercapsulefront_400", G::UpperFloors, 2, 240, 120, {}, X::None, {}},
    {"supercapsulevesk_180", G::Main, 1, 120, 60, {"section1"}, X::MainBuilding, {}},
    {"supercapsuletop_246", G::UpperFloors, 1, 120, 60, {"section3front", "section2"}, X::UpperStreet, {}},
};
// clang-format on

} // namespace

std::span<const ScrubberMember> scrubberMembers() {
    return kMembers;
}

// Scans the table in order and returns a pointer into it, which stays valid for the whole run; an
// unknown symbol gives nullptr.
const ScrubberMember* findScrubberMember(std::string_view symbol) {
    auto it = std::find_if(std::begin(kMembers), std::end(kMembers),
                           [&](const ScrubberMember& m) { return m.symbol == symbol; });
    return it == std::end(kMembers) ? nullptr : &*it;
}

// The fraction of the index is dropped first. With N = 120 and p = 60.7, k is 60: moving right
// shows frame 60, moving left shows 240 - 60 = 180, the same viewpoint in the other half.
int scrubFrame(double p, int N, int worldStep) {
    const double k = std::trunc(p);
    if (worldStep > 0) {
        // The lower bound is 2 because entering frame 1 would run the set-up again.
        return int(std::clamp(k, 2.0, double(N)));
    }
    if (worldStep < 0) {
        // The clamp keeps the result in the second half: with N = 120, k = 130 gives 110, raised
        // to 121, and k = -5 gives 245, lowered to 240.
        return int(std::clamp(2.0 * N - k, double(N + 1), 2.0 * N));
    }
    return 0;
}

PerspectiveScrubber::PerspectiveScrubber(const ScrubberMember& member) : member_(member) {}

PerspectiveScrubber::~PerspectiveScrubber() = default;

// The arch's band test comes before the frame 1 exit because it has to see every frame entered,
// while the rest is set-up for frame 1 alone.
void PerspectiveScrubber::frameScript(int frame) {
    if (member_.extra == SectionExtra::HallArch) {
        archBand(frame);
    }
    if (frame != 1) {
        return;
    }
    if (!member_.setUp.bitmap.empty()) {
        rootOf(*this).CacheShit(member_.setUp.bitmap, member_.setUp.x, member_.setUp.y, *this);
    }
    world_ = dynamic_cast<World*>(parent());
    cam_ = world_ ? dynamic_cast<const Camera*>(world_->parent()) : nullptr;
    // This must precede the shifter, which divides by it. A section without a camera falls back to
    // 15.
    divvy = (cam_ ? cam_->divvy : 15) / double(member_.divisor);
    // Adding the section's own x here makes the index equal S when world x is -x. With divvy 15, x
    // 300 and S 60 the shifter is 80, and world x -300 gives -20 + 80 = 60.
    shifter = x() / divvy + member_.S;
    fullframe = 0;
    if (member_.extra != SectionExtra::None) {
        life_ = std::make_unique<SectionLife>(*this);
        life_->setUp();
    }
    addFrameHandler("trackFrame", [this] { trackFrame(); });
    stop();
}

void PerspectiveScrubber::archBand(int frame) {
    struct Band {
        int from, to;
        bool shown;
    };
    // Frame f and frame 961 - f carry the same setting: shown while the player stands right of the
    // arch's middle, hidden left of it; frames outside the bands leave the scoreboard as it is.
    constexpr Band kBands[] = {{1, 10, true},     {230, 239, true}, {240, 249, false}, {471, 490, false},
                               {712, 721, false}, {722, 731, true}, {951, 960, true}};
    // Both band ends count, and the bands do not overlap, so at most one of them sets the
    // visibility for a given frame.
    for (const Band& b : kBands) {
        if (frame >= b.from && frame <= b.to) {
            if (engine::Clip* board = child("scoreboard")) {
                board->setVisible(b.shown);
            }
        }
    }
}

// Without a World as parent even the Always gate is closed; trackFrame relies on this when it uses
// the world unchecked.
bool PerspectiveScrubber::gateHolds() const {
    const World* world = world_;
    if (!world) {
        return false;
    }
    switch (member_.gate) {
    case ScrubGate::Always:
        return true;
    case ScrubGate::Tutorial:
        return world->tutOn == 1;
    case ScrubGate::Main:
        return world->mainOn == 1;
    case ScrubGate::UpperFloors:
        return world->upfloorsOn == 1;
    case ScrubGate::Hall:
        return world->hohOn == 1;
    case ScrubGate::HallEntrance:
        return world->hohenterOn == 1;
    case ScrubGate::NotHallEntrance:
        return world->hohenterOn != 1;
    case ScrubGate::TutorialOrUpper:
        return world->tutOn == 1 || world->upfloorsOn == 1;
    }
    return false;
}

void PerspectiveScrubber::trackFrame() {
    if (!gateHolds()) {
        return;
    }
    // Siblings are looked up once, on the first pass with the gate open. The flag is set before
    // the search, so a name not found then is not tried again.
    if (!siblingsBound_) {
        siblingsBound_ = true;
        for (std::string_view name : member_.synced) {
            if (engine::Clip* sibling = name.empty() ? nullptr : world_->child(name)) {
                siblings_.emplace_back().bind(*sibling);
            }
        }
    }
    const Camera* cam = cam_;
    // The camera's newx growing means the world moved right. Without a camera the step is 0 and
    // the frame stays put.
    const int step = !cam ? 0 : cam->newx > cam->oldx ? 1 : cam->newx < cam->oldx ? -1 : 0;
    const double p = world_->x() / divvy + shifter;
    // A result of 0 means no jump, so fullframe and the siblings keep their last values too.
    if (const int f = scrubFrame(p, member_.N, step)) {
        fullframe = f;
        gotoAndStop(f);
        for (const auto& sibling : siblings_) {
            if (engine::Clip* c = sibling.get()) {
                c->gotoAndStop(f);
            }
        }
    }
    // This runs on a step of 0 as well, since figures and demons must still react while the player
    // stands still.
    if (life_) {
        life_->run(step);
    }
}

} // namespace game
