/*
 * Spreads the making of bitmaps over the frames before the world exists, driven wholly by the
 * clip's own timeline. Each frame script first sends that frame's entries of a fixed list to the
 * root's cache, then does at most one further piece of work through rasteriseAhead. That extra
 * work runs through two queues in order, timeline art and then art the clips cache on creation,
 * with cursors kept between frames. After the caching frames the same script moves the root on,
 * shows the camera and finally retires the loader.
 */
#include "shell/PreCacheLoader.h"

#include "engine/ArtLibrary.h"
#include "shell/GameRoot.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// clang-format off
constexpr std::array<PreCacheEntry, 319> kSchedule = {{
    {"deathFoot1", false},
    {"deathFoot2", false},
    {"tutTitle", false},
    {"tutTri5", false},
    {"bg4", false},
    {"section3room2", true},
    {"bg2c", false},
    {"blackonblonde1", false},
    {"blackonblonde2", false},
    {"blackonblonde3", false},
    {"blackonblonde4", false},
    {"blackonblonde5", false},
    {"raveRoom", true},
    {"raveBicep1", false},
    {"raveArm1b", false},
    {"raveChest1", false},
    {"raveStomach1", false},
    {"raveHead1", false},
    {"raveLeg1", false},
    {"raveMouth", false},
    {"raveArm1", false},
    {"tutbg4", false},
    {"cuckold1", false},
    {"cuckold2", false},
    {"cuckold3", false},
    {"cuckold4", false},
    {"deathBody", false},
    {"deathTie", false},
    {"deathCloak1", false},
    {"deathCloak2", false},
    {"deathCloak3", false},
    {"deathHand", false},
    {"deathHead", false},
    {"tutbg5", false},
    {"briskoBall", false},
    {"dumpsterSide", false},
    {"dumpsterTrash", false},
    {"dumpsterMeld", false},
    {"elevatorFloor", false},
    {"elevatorBack", false},
    {"elevatorCounterweight", false},
    {"elevatorFrontedge", false},
    {"elevatorSide", false},
    {"elevatorSide2", false},
    {"gentrybuilding", false},
    {"gentryRoof", false},
    {"gentryRoofbit", false},
    {"gentryWall1", false},
    {"goblinRoof", false},
    {"goblinRoofbloody", false},
    {"section1vorpshop", false},
    {"vorpshopBackwall", true},
    {"vorpshopBikes", false},
    {"vorpshopIpads", true},
    {"vorpshopRwall", true},
    {"plinth4", false},
    {"hohArchbit1", false},
    {"hohArchlip", false},
    {"hohArchfloor1", true},
    {"hohArchfloor2", true},
    {"hohArch1", false},
    {"hohFront", false},
    {"drombuilding1", false},
    {"hohStepsFloor", false},
    {"hohStep1", true},
    {"hohStep2", true},
    {"hohStep3", true},
    {"hohStep4", true},
    {"hohStep5", true},
    {"hohStep6", true},
    {"hohArch2", false},
    {"hohFacade01", false},
    {"hohFacade02", false},
    {"hohFacade03", false},
    {"hohWall2", false},
    {"homeless1", false},
    {"homeless2", false},
    {"homeless3", false},
    {"homeless4", false},
    {"homeless5", false},
    {"homeless6", false},
    {"homeless7", false},
    {"dromBicep", false},
    {"dromForearm", false},
    {"dromGuitar", false},
    {"dromLhand", false},
    {"dromRhand", false},
    {"dromHead", false},
    {"dromThighs", false},
    {"dromBody", false},
    {"dromJaw", false},
    {"dromScaffold2", false},
    {"dromWalls1", false},
    {"talvoLedge1", false},
    {"talvoLedge2", false},
    {"section3room1", true},
    {"pilk1", false},
    {"pilk2", false},
    {"road4bloody", true},
    {"pilk4", false},
    {"pilk5", false},
    {"pilk6", false},
    {"pilk7", false},
    {"pilk8", false},
    {"pilk9", false},
    {"gentryRoom1", true},
    {"mainWalls", false},
    {"bg2b", false},
    {"bg2", false},
    {"bg3", false},
    {"bg4b", false},
    {"bg1", false},
    {"plinth1", false},
    {"road2bloody", true},
    {"plinth3", false},
    {"raveChest4", false},
    {"raveStomach4", false},
    {"raveHead4", false},
    {"raveArm2", false},
    {"raveBicep3", false},
    {"raveBody3", false},
    {"raveHead3", false},
    {"raveHead2", false},
    {"raveBicep4", false},
    {"gentryRoom2", true},
    {"road1", true},
    {"plinth2", false},
    {"road3bloody", true},
    {"road4shadow", true},
    {"sec1room1", true},
    {"sec1room2", true},
    {"pilk3", false},
    {"dromScaffold1", false},
    {"scaffoldBack", false},
    {"upScaffold", false},
    {"section2", false},
    {"section2bit2", false},
    {"section2bit1", false},
    {"section3room3", true},
    {"skypower", true},
    {"godStairs2", false},
    {"bigsteps", false},
    {"bigstepsSide2", false},
    {"bigstepsSide", false},
    {"tutTri1", false},
    {"tutTri2", false},
    {"tutTri3", false},
    {"tutTri4", false},
    {"tutBoard7", false},
    {"tutBoard6", true},
    {"tutBoard1", false},
    {"tutBoard5", true},
    {"tutBoard4", false},
    {"tutBoard2", false},
    {"tutFloor1", true},
    {"tutFloor1stripe", false},
    {"tutBoard3", false},
    {"vice1", false},
    {"vice2", false},
    {"vice3", false},
    {"vice4", false},
    {"vice5", false},
    {"gentrySign1", false},
    {"gentrySign2", false},
    {"detritus", false},
    {"gorvJetpack", false},
    {"gorvShadow", false},
    {"gorvRleg", false},
    {"gorvRfoot", false},
    {"gorvLleg", false},
    {"gorvLfoot", false},
    {"gorvLarm", false},
    {"gorvChest", false},
    {"gorvGuitar", false},
    {"gorvRforearm", false},
    {"gorvRhand", false},
    {"gorvLhand", false},
    {"gorvMouth", false},
    {"gorvHead", false},
    {"section3topspot", false},
    {"spikeCelltower1", false},
    {"spikeCelltower2", false},
    {"grumsetFlagpole", false},
    {"dinerArrow", false},
    {"dinerE", false},
    {"dinerD", false},
    {"diner", false},
    {"dromScaffoldside", false},
    {"dromScaffoldtop", false},
    {"dromFoot", false},
    {"dromCalf", false},
    {"godEyebrows", false},
    {"godHead", false},
    {"godMouth", false},
    {"godSign1", false},
    {"godSign2", false},
    {"godArm1", false},
    {"godBicep1", false},
    {"godBicep2", false},
    {"godBody1", false},
    {"godBody2", false},
    {"godFoot", false},
    {"hohAlcoveCol2", true},
    {"windowcleanerSide", false},
    {"elephoneBulb", false},
    {"krebBrow", false},
    {"krebCane", false},
    {"curtain1", false},
    {"curtain2", false},
    {"curtain3", false},
    {"curtain4", false},
    {"curtain5", false},
    {"curtain6", false},
    {"krebHat", false},
    {"krebJaw", false},
    {"krebForearm", false},
    {"krebLbicep", false},
    {"krebLchest", false},
    {"krebHand", false},
    {"krebLleg", false},
    {"krebLtail", false},
    {"krebLthigh", false},
    {"krebRbicep", false},
    {"krebRchest", false},
    {"krebRleg", false},
    {"krebRtail", false},
    {"krebRthigh", false},
    {"elephoneFace", false},
    {"elephonePos", false},
    {"elephoneScreen", false},
    {"elephoneTumor", false},
    {"hohPolaroidsign", false},
    {"hohHitmensign", false},
    {"hohDeepWall1", true},
    {"hohCorner", false},
    {"hohFloorblood", true},
    {"hohFloorext", true},
    {"hohStoolshadow", true},
    {"hohHitmenshadow", true},
    {"hohAlcove1", true},
    {"hohOyveyfloor", true},
    {"hohPiss1", true},
    {"hohPolaroidfloor", true},
    {"hohPic10", true},
    {"hohPic9", true},
    {"maidenAnkle", false},
    {"maidenCape", false},
    {"maidenChest", false},
    {"maidenFoot1", false},
    {"maidenHead", false},
    {"maidenLhand", false},
    {"maidenLleg", false},
    {"maidenRarm", false},
    {"maidenRhand", false},
    {"maidenRleg", false},
    {"maidenLap", false},
    {"hohFloor1", true},
    {"moustacheMan", false},
    {"moustacheManhand", false},
    {"moustacheManface", false},
    {"moustachePlaque", false},
    {"statueped2", false},
    {"hohPlummack", false},
    {"hohPic0", true},
    {"hohPic1", true},
    {"hohPic2", true},
    {"hohPic3", true},
    {"hohPic4", true},
    {"hohPic5", true},
    {"hohPic6", true},
    {"canback", false},
    {"hohShortWall2", true},
    {"smartestMan", false},
    {"smartmanPlaque", false},
    {"statueped1", false},
    {"statueped2b", false},
    {"hohBillboardsign", false},
    {"hohAlcoveCol1", true},
    {"hohCanfloor", false},
    {"hohCantrophy", false},
    {"hohCanwall", false},
    {"hohEpolaroid", false},
    {"hohOyvey", false},
    {"hohTapestry", false},
    {"hohWall1", true},
    {"krebHead", false},
    {"krebStool", false},
    {"maidenBlock1", false},
    {"maidenBlock2", false},
    {"maidenBlock3", false},
    {"maidenMouth", false},
    {"maidenStaff", false},
    {"krebStool2", false},
    {"wineguyHead", false},
    {"wineguyMouth", false},
    {"wineguyWinearm", false},
    {"wineguyHand", false},
    {"wineguyBody", false},
    {"wineguyArm1", false},
    {"wineguyArm2", false},
    {"wineguyLegs", false},
    {"winegirlHead", false},
    {"winegirlBody", false},
    {"winegirlMouth", false},
    {"winegirlArm1", false},
    {"winegirlArm2", false},
    {"winegirlWinearm", false},
    {"tutbg3", false},
    {"moosehead1", false},
    {"moosehead2", false},
    {"moosehead3", false},
    {"moosehead4", false},
    {"hottub", false},
    {"moosehead5", false},
    {"pigeon1", false},
    {"pigeon2", false},
    {"pigeon3", false},
    {"hottubBack", false},
    {"pigeon4", false},
}};
// clang-format on

} // namespace

// The span looks into a constant array that lives as long as the program, so callers may keep it.
// The order is part of the contract, because entriesOnFrame finds entries by position.
std::span<const PreCacheEntry> PreCacheLoader::schedule() {
    return kSchedule;
}

// The ranges below are tied to the list's length of 319 and to kJumpFrame. Adding or removing an
// entry means changing them together, since subspan past the end of the list is undefined
// behaviour.
std::span<const PreCacheEntry> PreCacheLoader::entriesOnFrame(int frame) {
    // Entry k is cached on frame k + 2 for k = 1..128 and 132..319, and on frame k + 3 for k = 129..131:
    // frame 131 caches nothing and frame 134 caches entries 131 and 132.
    const std::span<const PreCacheEntry> all = kSchedule;
    // The span counts from 0 while the entry numbers count from 1. Frame 3 takes index 0,
    // deathFoot1, and frame 8 takes index 5, section3room2, which is opaque. Frame 130 takes index
    // 127, entry 128.
    if (frame >= 3 && frame <= 130) {
        return all.subspan(size_t(frame - 3), 1);
    }
    // The idle frame 131 puts the list one frame behind, hence 4 instead of 3: frame 132 takes
    // index 128, entry 129, and frame 133 takes index 129, entry 130.
    if (frame == 132 || frame == 133) {
        return all.subspan(size_t(frame - 4), 1);
    }
    // Two entries here, indexes 130 and 131, make up for the idle frame, so the offset of 3 holds
    // again from the next frame.
    if (frame == 134) {
        return all.subspan(130, 2);
    }
    // Frame 135 takes index 132, entry 133, and frame 321 takes index 318, the last entry,
    // pigeon4.
    if (frame >= 135 && frame <= 321) {
        return all.subspan(size_t(frame - 3), 1);
    }
    // Frames 1, 2, 131 and those from 322 on get an empty span, so the caller's loop simply does
    // not run.
    return {};
}

// Starts from the library's art classes and removes those the list caches transparent, since
// caching already hands that art to the art library. Art that is only listed as opaque stays in,
// because the cache does not provide it for timelines.
std::vector<std::string> PreCacheLoader::timelineArt(const engine::SymbolLibrary& symbols) {
    std::vector<std::string> out = symbols.artClasses();
    // erase_if keeps the order of the names that remain, and rasteriseAhead works through them in
    // that order. A name goes only if a transparent entry matches it exactly; each name may be
    // compared with the whole list, which is why the result is built once and stored.
    std::erase_if(out, [](const std::string& name) {
        return std::any_of(kSchedule.begin(), kSchedule.end(),
                           [&](const PreCacheEntry& e) { return !e.opaque && e.artClass == name; });
    });
    return out;
}

// Makes at most one bitmap per call to keep the frame's cost level. The second queue is reached
// only when the first has nothing left to make, and a call with both queues used up does nothing.
// Frames 3 to 321 give 319 calls, so work beyond that number is not done by this loader.
void PreCacheLoader::rasteriseAhead() {
    engine::ArtLibrary& art = stage().art();
    while (nextTimelineArt_ < timelineArt_.size()) {
        // The cursor moves before the check, so a name is looked at once whether or not it needs
        // work. Names already held cost only the lookup, and the loop passes over them until it
        // finds one to make.
        const std::string& name = timelineArt_[nextTimelineArt_++];
        if (!art.hasShared(name)) {
            art.shared(name);
            // Ends the call after one rasterisation; without it a single frame would work through
            // the whole queue.
            return;
        }
    }
    GameRoot& root = gameRootOf(*this);
    // Without a cache the cursor stays where it is, so entries are not skipped and can still be
    // prepared on a later frame.
    if (root.cachedData && nextPrepared_ < root.artCachedOnCreation.size()) {
        const PreCacheEntry& e = root.artCachedOnCreation[nextPrepared_++];
        root.cachedData->prepare(art, e.artClass, e.opaque, stage().log());
    }
}

void PreCacheLoader::frameScript(int frame) {
    GameRoot& root = gameRootOf(*this);
    // Caching comes before the extra work of the same frame. The loop covers the frames with no
    // entry and the one with two without special cases.
    for (const PreCacheEntry& e : entriesOnFrame(frame)) {
        if (e.opaque) {
            root.PreCacheFLAT(e.artClass);
        } else {
            root.PreCache(e.artClass);
        }
    }
    // Frame 131 falls in this range too, so it still rasterises although it caches nothing. The
    // jump frame is left out, so the frame that creates the world carries no extra work from here.
    if (frame >= kFirstCachingFrame && frame < kJumpFrame) {
        if (frame == kFirstCachingFrame) {
            // Must be filled before the first rasteriseAhead; an empty queue would send that call
            // straight on to the art prepared for the clips.
            timelineArt_ = timelineArt(stage().symbols());
        }
        rasteriseAhead();
    }
    // By now entry 319 has been cached, on the frame before. Jumping earlier would create the
    // world while part of the list was still to be cached.
    if (frame == kJumpFrame) {
        root.gotoAndStop(5);
    } else if (frame == kShowCamFrame) {
        root.need("cam").setVisible(true);
    } else if (frame == kLastFrame) {
        setVisible(false);
        // Without the stop the clip would play past its end and wrap to frame 1, and a second pass
        // would send the root back to frame 5.
        stop();
    }
}

} // namespace game
