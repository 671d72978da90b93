/*
 * Makes the town's floors work from table rows. While a floor's area flag is 1, its handler tests
 * the body's gravity clip against the floor, may snap the body onto the surface, and then passes
 * on the row's settings: camera framing, footstep sound, tweet, area flags, shadow and one extra.
 * Those settings are written in each frame of a touch that passes the gates, even when no snap
 * happens. Area flags written by one floor decide which floors and other gated clips are live
 * next.
 */
#include "body/FloorCollider.h"

#include "body/AnimationState.h"
#include "body/Camera.h"
#include "body/DelayedSound.h"
#include "body/FacingClip.h"
#include "body/PhysicsBody.h"
#include "state/GameState.h"

namespace game {

// Returns a pointer into the table, or null for an unknown symbol.
const FloorMember* findFloorMember(std::string_view symbol) {
    for (const FloorMember& m : floors::kMembers) {
        if (m.symbol == symbol) {
            return &m;
        }
    }
    return nullptr;
}

// Turns a slant's box into its slope: `elevator` is the horizontal run per unit of rise. A box 300
// wide and 100 high with `k` 2 gives 300 / 50 = 6, and `upper` is 20. `height` and `k` must not be
// zero.
SlantGeometry slantGeometry(double x, double width, double height, int k) {
    SlantGeometry g;
    g.shifter = x + width / 2;
    g.elevator = width / (height / k);
    g.upper = height / 5;
    return g;
}

double slantSurface(const SlantGeometry& g, Surface surface, double memberX, double memberY, double width,
                    double bodyX, double* yo) {
    (void)memberX;
    // The two slants measure from opposite edges. With x 500, width 300, `shifter` 650 and the
    // body at 530, the left slant gives 120 and the right one 180. For `memberY` 400 and the slope
    // above, the surfaces are 400 - 20 - 20 = 360 and 400 - 20 - 30 = 350.
    const double offset = surface == Surface::LeftSlant ? g.shifter - bodyX : width - (g.shifter - bodyX);
    if (yo) {
        *yo = offset;
    }
    return memberY - g.upper - offset / g.elevator;
}

void FloorCollider::frameScript(int frame) {
    if (frame == 1) {
        // The slope is measured once here and reused by `hitFloor` in every later frame.
        if (member_.surface != Surface::Flat) {
            const engine::Rect box = parentBounds();
            const SlantGeometry g = slantGeometry(x(), box.width(), box.height(), member_.k);
            shifter = g.shifter;
            elevator = g.elevator;
            upper = g.upper;
            YO = 0;
        }
        addFrameHandler("hitFloor", [this] { hitFloor(); });
        setVisible(false);
        // Without a `lastFrame` the clip rests on frame 1. Otherwise it runs on to frame 2 and
        // rests there, and if played on to `lastFrame` it returns to 2.
        if (member_.lastFrame == 0) {
            stop();
        }
    } else if (frame == 2) {
        stop();
    } else if (member_.lastFrame != 0 && frame == member_.lastFrame) {
        gotoAndStop(2);
    }
}

void FloorCollider::hitFloor() {
    WorldAreas* world = world_.get(*this);
    if (!world || world->flag(member_.gate) != 1) {
        return;
    }
    GameState& root = rootOf(*this);
    PhysicsBody* body = root.stats.get();
    AnimationState* anim = root.guts.get();
    if (!body) {
        return;
    }
    // Leaves before the hazard flag is written, so that flag keeps its value; the `NotFreeFalling`
    // gate below leaves after it.
    if (member_.gateExtra == GateExtra::NotFreeFallingBeforeHit && anim && anim->freefalling == 1) {
        return;
    }
    const engine::Clip* sensor = body->gravityClip();
    const bool touching = sensor && sensor->hitTest(*this);
    // Points at the root flag this floor owns, if it has one. The flag is written on a miss as
    // well, so it falls back to 0 when the body steps off.
    int* hazard = member_.extra == FloorExtra::Pigeon      ? &root.pigeonactive
                  : member_.extra == FloorExtra::MooseHead ? &root.mooseheadactive
                                                           : nullptr;
    if (hazard) {
        *hazard = touching ? 1 : 0;
    }
    if (!touching) {
        return;
    }
    if (member_.gateExtra == GateExtra::ElevatorIdle && root.elevatorgoing == 1) {
        return;
    }
    if (member_.gateExtra == GateExtra::NotFreeFalling && anim && anim->freefalling == 1) {
        return;
    }

    // Snap.
    bool snap = false;
    double surface = 0;
    if (member_.surface == Surface::Flat) {
        surface = y() + member_.offset;
        // A hanging player isn't pulled onto a flat floor even when the heights match.
        snap =
            flatSnaps(surface, body->y(), body->gravity) && !(anim && anim->movestate == MoveState::Hanging);
        if (member_.snapNeedsElevatorIdle && root.elevatorgoing == 1) {
            snap = false;
        }
    } else {
        const SlantGeometry g{shifter, elevator, upper};
        // Also refreshes `YO`, whether or not the body snaps.
        surface = slantSurface(g, member_.surface, x(), y(), parentBounds().width(), body->x(), &YO);
        snap = slantSnaps(surface, body->y(), body->gravity);
    }
    // Landing resets gravity before the body is placed, and raises `footlocker`, which the
    // camera's step clears again.
    if (snap) {
        body->gravity = 1;
        body->setY(surface);
        world->footlocker = 1;
    }
    write(*world, *body, camera_.get(*world), snap);
}

void FloorCollider::write(WorldAreas& world, PhysicsBody& body, Camera* camera, bool landed) {
    (void)landed;
    GameState& root = rootOf(*this);
    AnimationState* anim = root.guts.get();
    const int facing = body.facingFrame();

    // Framing, unless a scene owns the camera.
    if (camera && !(anim && anim->cinematic == 1)) {
        // The array holds pairs of vertical target and zoom: `pick` 1 reads entries 2 and 3.
        const auto& c = member_.camera;
        int pick = 0;
        switch (member_.framing) {
        case FramingRule::Fixed:
            break;
        case FramingRule::ByRootFrame:
            // Root frame 30 picks 0, frame 5 picks 1, and other frames up to 27 pick 2.
            pick = root.currentFrame() > 27 ? 0 : root.currentFrame() == 5 ? 1 : 2;
            break;
        case FramingRule::ByFacing:
            pick = facing == FacingClip::kFacesLeft ? 1 : 0;
            break;
        case FramingRule::ByDead:
            pick = anim && anim->dead == 1 ? 1 : 0;
            break;
        }
        camera->SETVADJUST = c[size_t(pick * 2)];
        camera->SETSCALE = c[size_t(pick * 2 + 1)];
        // Clearing the lock also gives the world's vertical follow back to the camera; setting it
        // leaves `Yoverride` alone. A cinematic skips both.
        if (member_.lockjump == LockJump::LockSet) {
            camera->lockjump = 1;
        } else if (member_.lockjump == LockJump::LockClear) {
            camera->Yoverride = 0;
            camera->lockjump = 0;
        }
    }

    // From here on the settings apply during a cinematic too.
    body.footsound = member_.footsound;

    // Tweet selection.
    auto card = [&root](int n) {
        root.tweetmove = 1;
        root.SETtweet = n;
    };
    // Only `card` writes `SETtweet`; the other rules change `tweetmove` alone or nothing, so the
    // last card number stays.
    switch (member_.tweet) {
    case TweetRule::Card:
        card(member_.card);
        break;
    case TweetRule::Scene:
        root.tweetmove = 2;
        break;
    case TweetRule::NoTablet:
        root.tweetmove = 10;
        break;
    case TweetRule::TweetKept:
        break;
    case TweetRule::CardTwoUnlessTantrum:
        card(root.tantrumplayed == 1 ? member_.card : 2);
        break;
    case TweetRule::SceneIfSprayCanElseCard:
        if (root.donespraycan == 1) {
            root.tweetmove = 2;
        } else {
            card(member_.card);
        }
        break;
    case TweetRule::CardTwoIfGlassesElseCard:
        card(root.doneglasses == 1 ? 2 : member_.card);
        break;
    case TweetRule::CardIfFacingLeftNoTubElseTwo:
        card(facing == FacingClip::kFacesLeft && root.hottub == 0 ? member_.card : 2);
        break;
    case TweetRule::CardUntilBillboardElseNone:
        if (root.donebillboard == 1) {
            root.tweetmove = 10;
        } else {
            card(member_.card);
        }
        break;
    }

    // Area flags.
    constexpr Area kOrder[] = {Area::Tutorial, Area::Main, Area::UpperFloors, Area::HallEntrance, Area::Hall};
    // `flags` is indexed in the order of `kOrder`, so the two must change together. `kKeep` leaves
    // a flag as it was.
    for (size_t i = 0; i < std::size(kOrder); ++i) {
        if (member_.flags[i] != kKeep) {
            world.flag(kOrder[i]) = member_.flags[i];
        }
    }

    // Shadow.
    if (anim && member_.shadow != Shadow::ShadowKept) {
        if (engine::Clip* shadow = anim->shadow()) {
            if (member_.shadow == Shadow::ShadowHidden) {
                shadow->setVisible(false);
            } else if (anim->dead != 1) {
                shadow->setVisible(true);
            }
        }
    }

    runExtra(world, body);
}

namespace {

/// Sends `clip` from its frame 1 to its frame 2 (arms a sound clip); true when it did.
bool arm(engine::Clip* clip) {
    // Only frame 1 is moved on, so repeated touches don't restart a sound that is already armed.
    if (clip && clip->currentFrame() == 1) {
        clip->gotoAndStop(2);
        return true;
    }
    return false;
}

} // namespace

void FloorCollider::runExtra(WorldAreas& world, PhysicsBody& body) {
    GameState& root = rootOf(*this);
    switch (member_.extra) {
    case FloorExtra::NoExtra:
    case FloorExtra::Pigeon:
    case FloorExtra::MooseHead:
        break;
    case FloorExtra::StreetSounds:
        // The city clip is the latch for all four: once it has left frame 1, or if it is absent,
        // the others aren't tried.
        if (engine::Clip* city = citySound_.get(world); city && city->currentFrame() == 1) {
            arm(city);
            arm(gentry_.get(world));
            arm(party_.get(world));
            arm(partySong_.get(root));
        }
        break;
    case FloorExtra::HideSubtitles:
        if (engine::Clip* subtitles = subtitles_.get(root)) {
            subtitles->setVisible(false);
        }
        break;
    case FloorExtra::GentryDelay:
        if (DelayedSound* gentry = gentryDelay_.get(world)) {
            gentry->setSpecialDelay(1);
        }
        break;
    case FloorExtra::HallSounds:
        // Cleared in each touching frame, even after the hall's sounds are armed.
        root.maidenshutup = 0;
        if (engine::Clip* maiden = maidenSound_.get(world); maiden && maiden->currentFrame() == 1) {
            arm(maiden);
            arm(heroSound_.get(world));
        }
        break;
    case FloorExtra::VeskSong:
        arm(veskSong_.get(world));
        break;
    case FloorExtra::HotTubMedal:
        root.unlockMedal01();
        break;
    case FloorExtra::HotTubSong:
        arm(hotTubSong_.get(world));
        break;
    case FloorExtra::LiftLeftBlock:
        body.DONTMOOFLEFT = 0;
        break;
    }
}

} // namespace game
