// FloorCollider: the 47 invisible floors of the town, one class with a table of its members.
//
// Each member is a direct child of the world, hidden from its first frame on. Its per-frame handler
// `hitFloor` tests the body's foot sensor (the gravity clip `jump`) against the member's own box while
// the member's area of the town is live. On contact it lands the body on its surface when the body is
// close enough above it (within three fall steps) or anywhere below it, and, landed or not, frames the
// camera for that spot, sets the footstep kind, the tweet selection, the area flags, the shadow and its
// own extras. Landing sets the world's `footlocker`, which keeps the gravity loop from pulling a body
// that stands on a floor (the camera clears it again at the end of its step).
//
// Flat members put the body's y on their y plus 54, 52 or 50. Slanted members fix their geometry on
// frame 1 (`shifter`, `elevator`, `upper`) and follow a straight line that falls or rises by a k-th of
// their height across their width. Three members are animated: they rest on frame 2 and, played from
// there, run to their last frame (12 or 30), which sends them back to rest.
#pragma once

#include "body/WorldAreas.h"
#include "engine/Clip.h"
#include "engine/PathRef.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

class Camera;
class DelayedSound;
class PhysicsBody;

/// What a member writes to the tweet selection (GameRoot's `tweetmove` and `SETtweet`).
enum class TweetRule : std::uint8_t {
    Card,                    ///< `tweetmove` 1, `SETtweet` card
    Scene,                   ///< `tweetmove` 2 (the second tablet scene)
    NoTablet,                ///< `tweetmove` 10
    TweetKept,               ///< neither field
    CardTwoUnlessTantrum,    ///< card 2 while the tantrum has not played, then `card`
    SceneIfSprayCanElseCard, ///< the scene once the spray can is taken, else `card`
    CardTwoIfGlassesElseCard,
    CardIfFacingLeftNoTubElseTwo, ///< `card` facing left while the hot tub is closed, else card 2
    CardUntilBillboardElseNone,   ///< `card` until the billboard deed, then no tablet
};

/// How a member chooses its camera framing.
enum class FramingRule : std::uint8_t {
    Fixed,
    ByRootFrame, ///< first values once GameRoot is past frame 27, second on frame 5, third otherwise
    ByFacing,    ///< second values while the player faces left, else the first
    ByDead,      ///< second values while the player is a ghost, else the first
};

enum class Surface : std::uint8_t { Flat, LeftSlant, RightSlant };
enum class GateExtra : std::uint8_t { Always, ElevatorIdle, NotFreeFalling, NotFreeFallingBeforeHit };
enum class Shadow : std::uint8_t { ShadowKept, ShadowShown, ShadowHidden };
enum class LockJump : std::uint8_t { LockKept, LockSet, LockClear };

/// The member-specific writes and calls.
enum class FloorExtra : std::uint8_t {
    NoExtra,
    StreetSounds,  ///< arms the city, party ambience, party song and party crowd once
    HideSubtitles, ///< hides GameRoot's `subtitles`
    GentryDelay,   ///< sets the party ambience's `specialDelay`
    Pigeon,        ///< keeps GameRoot's `pigeonactive`
    MooseHead,     ///< keeps GameRoot's `mooseheadactive`
    HallSounds,    ///< clears `maidenshutup`; arms the maiden's voice and the hall song once
    VeskSong,      ///< arms the musician's song once
    HotTubMedal,   ///< unlocks medal 01
    HotTubSong,    ///< arms the hot-tub song once
    LiftLeftBlock, ///< clears the body's `DONTMOOFLEFT`
};

/// One area flag write: `kKeep` leaves the flag alone.
inline constexpr std::int8_t kKeep = -1;

struct FloorMember {
    std::string_view symbol;
    Area gate;
    GateExtra gateExtra;
    Surface surface;
    int offset; ///< flat: surface = y + offset
    int k;      ///< slanted: the divisor of the height
    bool snapNeedsElevatorIdle;
    FramingRule framing;
    std::array<double, 6> camera; ///< SETVADJUST / SETSCALE pairs, by the framing rule
    LockJump lockjump;
    int footsound;
    TweetRule tweet;
    int card;
    std::array<std::int8_t, 5> flags; ///< tutOn, mainOn, upfloorsOn, hohenterOn, hohOn
    Shadow shadow;
    FloorExtra extra;
    int lastFrame; ///< animated members: the frame that sends them back to rest; 0 otherwise
};

namespace floors {

constexpr std::array<std::int8_t, 5> set(std::int8_t tut, std::int8_t main, std::int8_t up, std::int8_t enter,
                                         std::int8_t hoh) {
    return {tut, main, up, enter, hoh};
}
inline constexpr std::int8_t K = kKeep;
constexpr std::array<double, 6> cam(double v, double s, double v2 = 0, double s2 = 0, double v3 = 0,
                                    double s3 = 0) {
    return {v, s, v2, s2, v3, s3};
}

using enum Area;
using enum GateExtra;
using enum Surface;
using enum FramingRule;
using enum LockJump;
using enum TweetRule;
using enum Shadow;
using enum FloorExtra;

// clang-format off
inline constexpr FloorMember kMembers[] = {
    // ---- Tutorial street ----
    {"floorflat2_22", Tutorial, Always, Flat, 54, 0, false, ByRootFrame, cam(440, 155, 830, 200, 640, 180), LockKept, 1, Card, 3, set(K, K, K, K, K), ShadowShown, NoExtra, 0},
    {"floorflat_21", Tutorial, Always, Flat, 54, 0, false, Fixed, cam(500, 160), LockKept, 1, Card, 5, set(K, K, K, K, K), ShadowShown, NoExtra, 0},
    {"floorflat_23", Tutorial, Always, Flat, 54, 0, false, Fixed, cam(350, 180), LockKept, 1, Card, 14, set(K, K, K, K, K), ShadowHidden, NoExtra, 0},
    {"floorflat_24", Tutorial, Always, Flat, 54, 0, false, Fixed, cam(350, 200), LockKept, 1, Scene, 0, set(K, 1, K, K, K), ShadowHidden, NoExtra, 0},
    {"floorflat_25", Tutorial, Always, Flat, 54, 0, false, Fixed, cam(285, 175), LockKept, 1, Card, 4, set(K, K, K, K, K), ShadowHidden, NoExtra, 0},
    // ---- Main street ----
    {"floorflat2_18", Main, Always, Flat, 54, 0, false, Fixed, cam(445, 150), LockKept, 1, Card, 15, set(0, K, 0, K, K), ShadowShown, StreetSounds, 0},
    {"floorflat2belowdrom_19", Main, Always, Flat, 54, 0, false, Fixed, cam(430, 130), LockClear, 1, Scene, 0, set(K, K, 0, 1, 0), ShadowShown, NoExtra, 0},
    {"floorflat2tweet6_16", Main, Always, Flat, 50, 0, true, Fixed, cam(445, 145), LockKept, 1, Card, 6, set(K, K, 0, 0, K), ShadowShown, NoExtra, 0},
    {"floorflat2tweet7_20", Main, Always, Flat, 52, 0, false, Fixed, cam(440, 140), LockKept, 1, CardTwoUnlessTantrum, 7, set(K, K, 0, 1, K), ShadowShown, HideSubtitles, 0},
    {"floorflat2tweet8_17", Main, ElevatorIdle, Flat, 52, 0, false, Fixed, cam(440, 155), LockKept, 1, SceneIfSprayCanElseCard, 8, set(K, K, 0, K, K), ShadowShown, GentryDelay, 0},
    {"floorflat3pigeon_26", Main, Always, Flat, 54, 0, true, Fixed, cam(300, 120), LockKept, 1, Card, 11, set(K, K, 1, 0, K), ShadowHidden, Pigeon, 0},
    // ---- Hall entrance ----
    {"floorflathoh1_1034", HallEntrance, Always, Flat, 54, 0, false, Fixed, cam(435, 150), LockSet, 4, NoTablet, 0, set(K, 0, K, K, K), ShadowShown, NoExtra, 0},
    {"floorflathoh1copy_31", HallEntrance, Always, Flat, 54, 0, false, Fixed, cam(435, 150), LockSet, 4, Card, 22, set(K, 1, K, K, 0), ShadowShown, NoExtra, 0},
    {"floorflathoh1turnvisible_1032", HallEntrance, Always, Flat, 54, 0, false, Fixed, cam(435, 150), LockSet, 4, NoTablet, 0, set(K, 1, K, K, 1), ShadowShown, HallSounds, 0},
    {"floorflathoh_27", HallEntrance, Always, Flat, 54, 0, false, Fixed, cam(435, 125), LockSet, 4, Card, 22, set(K, K, 0, K, 0), ShadowShown, NoExtra, 0},
    {"floorflathoh_28", HallEntrance, Always, Flat, 54, 0, false, Fixed, cam(435, 130), LockSet, 4, Card, 22, set(K, K, 0, K, 0), ShadowShown, NoExtra, 0},
    {"floorflathoh_29", HallEntrance, Always, Flat, 54, 0, false, Fixed, cam(435, 135), LockSet, 4, Card, 22, set(K, 1, 0, K, 0), ShadowShown, NoExtra, 0},
    {"floorflathoh_30", HallEntrance, Always, Flat, 54, 0, false, Fixed, cam(435, 140), LockSet, 4, Card, 22, set(K, 1, 0, K, 0), ShadowShown, NoExtra, 0},
    // ---- Hall of heroes ----
    {"floorflathoh3_1035", Hall, Always, Flat, 54, 0, false, Fixed, cam(435, 150), LockSet, 3, NoTablet, 0, set(K, 0, K, 1, K), ShadowShown, NoExtra, 0},
    {"floorflathoh3flipper_1033", Hall, Always, Flat, 54, 0, false, Fixed, cam(435, 150), LockSet, 3, NoTablet, 0, set(K, 0, K, 0, K), ShadowShown, NoExtra, 0},
    // ---- Upper floors and roofs, flat ----
    {"floorflat3ipadporn_987", UpperFloors, Always, Flat, 54, 0, false, Fixed, cam(350, 100), LockKept, 1, Scene, 0, set(K, K, K, 1, K), ShadowKept, LiftLeftBlock, 0},
    {"floorflat3moosehead_990", UpperFloors, Always, Flat, 54, 0, true, Fixed, cam(375, 150), LockKept, 1, NoTablet, 0, set(K, K, K, 0, K), ShadowKept, MooseHead, 0},
    {"floorflat3tweet12_989", UpperFloors, Always, Flat, 54, 0, false, Fixed, cam(350, 100), LockKept, 1, Card, 12, set(K, K, K, 1, K), ShadowKept, VeskSong, 0},
    {"floorflat3tweet14_988", UpperFloors, ElevatorIdle, Flat, 54, 0, false, Fixed, cam(350, 100), LockKept, 1, Card, 14, set(K, K, K, 0, K), ShadowKept, NoExtra, 0},
    {"floorflat3tweet20_1015", UpperFloors, Always, Flat, 54, 0, false, Fixed, cam(400, 140), LockKept, 1, CardTwoIfGlassesElseCard, 20, set(K, K, K, K, K), ShadowKept, NoExtra, 0},
    {"floorflat3tweet21_1014", UpperFloors, Always, Flat, 54, 0, false, Fixed, cam(375, 120), LockKept, 1, Card, 21, set(K, K, K, K, K), ShadowKept, NoExtra, 0},
    {"floorflat3tweet9_992", UpperFloors, Always, Flat, 54, 0, false, Fixed, cam(365, 100), LockKept, 1, Card, 9, set(K, K, K, K, K), ShadowKept, NoExtra, 0},
    {"floorflatbillbored2_1019", UpperFloors, Always, Flat, 54, 0, false, Fixed, cam(375, 130), LockKept, 1, CardIfFacingLeftNoTubElseTwo, 23, set(K, K, K, K, K), ShadowKept, NoExtra, 0},
    {"floorflatbillbored_991", UpperFloors, Always, Flat, 54, 0, false, Fixed, cam(375, 100), LockKept, 1, CardUntilBillboardElseNone, 10, set(K, K, K, K, K), ShadowKept, NoExtra, 0},
    {"floorflatbillboredhottub_1018", UpperFloors, Always, Flat, 54, 0, false, Fixed, cam(325, 150), LockKept, 2, Card, 29, set(K, K, K, K, K), ShadowKept, HotTubMedal, 0},
    {"floorflatgod1_999", UpperFloors, Always, Flat, 54, 0, false, Fixed, cam(300, 145), LockKept, 1, NoTablet, 0, set(K, K, K, 0, K), ShadowKept, NoExtra, 12},
    {"floorflatgod2_994", UpperFloors, Always, Flat, 54, 0, false, Fixed, cam(250, 150), LockKept, 1, NoTablet, 0, set(K, K, K, 1, K), ShadowKept, NoExtra, 30},
    {"floorflatgodstairs1_998", UpperFloors, Always, Flat, 54, 0, false, Fixed, cam(310, 140), LockKept, 2, NoTablet, 0, set(K, K, K, K, K), ShadowKept, NoExtra, 0},
    {"floorflatgodstairs2_997", UpperFloors, Always, Flat, 54, 0, false, Fixed, cam(320, 135), LockKept, 2, NoTablet, 0, set(K, K, K, K, K), ShadowKept, NoExtra, 0},
    {"floorflatgodstairs3_996", UpperFloors, Always, Flat, 54, 0, false, Fixed, cam(330, 130), LockKept, 2, NoTablet, 0, set(K, K, K, K, K), ShadowKept, NoExtra, 0},
    {"floorflatgodstairs4_995", UpperFloors, Always, Flat, 54, 0, false, Fixed, cam(340, 125), LockKept, 2, NoTablet, 0, set(K, K, K, K, K), ShadowKept, NoExtra, 0},
    {"floorflatgodstairs5_993", UpperFloors, Always, Flat, 54, 0, false, Fixed, cam(350, 120), LockKept, 2, NoTablet, 0, set(K, K, K, K, K), ShadowKept, NoExtra, 0},
    {"floorflattalvoledges_1001", UpperFloors, Always, Flat, 54, 0, false, Fixed, cam(300, 120), LockKept, 1, NoTablet, 0, set(K, K, K, K, K), ShadowKept, NoExtra, 30},
    {"floorflatvesk5o_985", UpperFloors, NotFreeFalling, Flat, 54, 0, false, ByFacing, cam(350, 100, 500, 100), LockKept, 1, NoTablet, 0, set(K, K, K, 1, K), ShadowKept, NoExtra, 0},
    {"floorflatnearbrisko_1000", UpperFloors, ElevatorIdle, Flat, 54, 0, false, Fixed, cam(350, 130), LockKept, 1, Card, 26, set(K, K, K, K, K), ShadowKept, NoExtra, 0},
    {"floorflattopbigstairs_986", UpperFloors, ElevatorIdle, Flat, 54, 0, false, Fixed, cam(450, 120), LockKept, 2, Card, 27, set(K, K, K, K, K), ShadowKept, NoExtra, 0},
    {"specialdeathroof_1013", UpperFloors, Always, Flat, 54, 0, false, Fixed, cam(350, 125), LockKept, 1, Card, 19, set(K, K, K, 1, K), ShadowKept, NoExtra, 0},
    // ---- Upper floors, slanted ----
    {"floorleftslant_1006", UpperFloors, Always, LeftSlant, 0, 2, false, Fixed, cam(475, 110), LockKept, 2, NoTablet, 0, set(K, K, K, 0, K), ShadowKept, NoExtra, 0},
    {"floorleftslanthottub_1016", UpperFloors, Always, LeftSlant, 0, 5, false, Fixed, cam(350, 150), LockKept, 2, Card, 29, set(K, K, K, 0, K), ShadowKept, HotTubSong, 0},
    {"floorrightslantlessslope2_1011", UpperFloors, Always, RightSlant, 0, 16, false, Fixed, cam(400, 110), LockKept, 2, TweetKept, 0, set(K, K, K, K, K), ShadowKept, NoExtra, 0},
    {"floorrightslantlessslope3_1012", UpperFloors, ElevatorIdle, RightSlant, 0, 18, false, Fixed, cam(400, 100), LockKept, 2, Scene, 0, set(K, K, K, K, K), ShadowKept, NoExtra, 0},
    {"floorrightslantlessslope_1008", UpperFloors, NotFreeFallingBeforeHit, RightSlant, 0, 5, false, ByDead, cam(325, 105, 405, 150), LockKept, 2, Scene, 0, set(K, K, K, K, K), ShadowKept, NoExtra, 0},
};
// clang-format on

} // namespace floors

inline constexpr std::size_t kFloorMemberCount = std::size(floors::kMembers);

/// The member of `symbol`, or nullptr.
const FloorMember* findFloorMember(std::string_view symbol);

/// The slanted geometry fixed on frame 1.
struct SlantGeometry {
    double shifter = 0;
    double elevator = 0;
    double upper = 0;
};

/// The geometry of a slanted member whose box has its left at `x` and is `width` by `height`.
SlantGeometry slantGeometry(double x, double width, double height, int k);

/// The surface height of a slanted member at the body's x (`YO` is returned through `yo`).
double slantSurface(const SlantGeometry& g, Surface surface, double memberX, double memberY, double width,
                    double bodyX, double* yo = nullptr);

/// The flat snap rule: a body at `bodyY` with fall step `gravity` is put on surface `s`.
constexpr bool flatSnaps(double s, double bodyY, double gravity) {
    return !(s - bodyY > 3 * gravity);
}
/// The slanted snap rule (strict).
constexpr bool slantSnaps(double s, double bodyY, double gravity) {
    return bodyY - s > -3 * gravity;
}

class FloorCollider : public engine::Clip {
public:
    explicit FloorCollider(const FloorMember& member) : member_(member) {}

    const FloorMember& member() const { return member_; }

    // Slanted members' fields.
    double shifter = 0;
    double elevator = 0;
    double upper = 0;
    double YO = 0;

    /// The per-frame handler.
    void hitFloor();

protected:
    void frameScript(int frame) override;

private:
    void write(WorldAreas& world, PhysicsBody& body, Camera* camera, bool landed);
    void runExtra(WorldAreas& world, PhysicsBody& body);

    const FloorMember& member_;
    engine::ParentRef<WorldAreas> world_;
    engine::ParentRef<Camera> camera_; ///< the world's parent
    // What the extras arm or hide: the world's sound clips, and the root's party song and subtitles.
    engine::PathRef<> citySound_{"citysound"};
    engine::PathRef<> gentry_{"gentry"};
    engine::PathRef<DelayedSound> gentryDelay_{"gentry"};
    engine::PathRef<> party_{"party"};
    engine::PathRef<> partySong_{"partysound"};
    engine::PathRef<> subtitles_{"subtitles"};
    engine::PathRef<> maidenSound_{"maidensound"};
    engine::PathRef<> heroSound_{"herosound"};
    engine::PathRef<> veskSong_{"vesk"};
    engine::PathRef<> hotTubSong_{"hottubsound"};
};

} // namespace game
