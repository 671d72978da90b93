/*
 * Drives the start-up as a switch on the root's frame number, then serves the running game with
 * caching, settings, medal and device-event methods. Order matters across frames: frame 2 creates
 * the cache, frame 3 measures the screen and opens mySO, frame 5 binds the player, and frame 30
 * places the controls from what frame 3 read. Cached pixels flow from PreCache through cachedData
 * to CacheShit, which hands them to a clip.
 */
#include "shell/GameRoot.h"

#include "body/AnimationState.h"
#include "body/PhysicsBody.h"
#include "player/AnimationClip.h"
#include "player/PlayerHead.h"
#include "player/PlayerMouth.h"
#include "shell/ControlSettings.h"
#include "shell/MedalUnlockAlert.h"
#include "shell/TitleSong.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

namespace game {

GameRoot& gameRootOf(const engine::Clip& clip) {
    return static_cast<GameRoot&>(clip.stage().root());
}

void GameRoot::dumpFields(nlohmann::json& out) const {
    GameState::dumpFields(out);
    out["cachedBitmaps"] = cachedData ? cachedData->size() : 0;
}

void GameRoot::frameScript(int frame) {
    switch (frame) {
    case 2:
        stage().platform().setRenderQuality("medium");
        cachedData.emplace();
        break;
    case 3: {
        screenWidth = stage().platform().screenWidth();
        screenHeight = stage().platform().screenHeight();
        originalWidth = stage().designWidth();
        originalHeight = stage().designHeight();
        // A design area of 480 by 320 on a screen of 1136 by 640 gives diffy 0.5, convertedWidth
        // 568, farLeft -44 and farRight 524; on a relatively narrower screen than the design,
        // farLeft turns positive.
        const ScreenEdges e = screenEdges(originalWidth, originalHeight, screenWidth, screenHeight);
        diffy = e.diffy;
        convertedWidth = e.convertedWidth;
        farLeft = e.farLeft;
        farRight = e.farRight;
        // Opens mySO, so the reads below have to follow it; on a first run they see the values
        // that putDefaults has just set.
        openStore();
        hottub = mySO->get("totalTrendles") > 99 ? 1 : 0;
        for (int n = 1; n <= 20; ++n) {
            medal[size_t(n - 1)] = mySO->get(medalKey(n));
        }
        setnav = mySO->get("setnav");
        setalpha = mySO->get("setalpha");
        break;
    }
    case 4: {
        stage().setFrameRate(60);
        for (const char* name : {"titlesong", "speaker1"}) {
            engine::Clip& c = need(name);
            c.setVisible(false);
            c.setTouchEnabled(false);
        }
        if (stage().platform().cpuArchitecture() == "ARM") {
            stage().addAppHandler(engine::AppEvent::Activate, "handleActivate",
                                  [this](engine::KeyCode) { handleActivate(); });
            stage().addAppHandler(engine::AppEvent::Deactivate, "handleDeactivate",
                                  [this](engine::KeyCode) { handleDeactivate(); });
            stage().addAppHandler(engine::AppEvent::Key, "handleKeys",
                                  [this](engine::KeyCode key) { handleKeys(key); });
        }
        stop();
        resetFlags();
        break;
    }
    case 5:
        for (const char* name : {"soundbank", "anibox"}) {
            need(name).setVisible(false);
            need(name).setTouchEnabled(false);
        }
        need("deadtint").setTouchEnabled(false);
        bindPlayer();
        deadfade = 0;
        hellfade = 100;
        creditsfade = 0;
        need("cam").setTouchEnabled(false);
        need("cam").setVisible(false);
        break;
    // Frames from 6 to 25 that have a case of their own must call fadeStep themselves, because the
    // default branch is skipped for them; without the call the volume would miss a step and the
    // speaker would fall 100 short.
    case 13:
        settingsShow = 0;
        fadeStep(frame);
        break;
    case 15:
        medalshow = 0;
        fadeStep(frame);
        break;
    case 17:
        need("medalsunlock").setTouchEnabled(false);
        fadeStep(frame);
        break;
    case 18:
        fadeStep(frame);
        for (const char* name : {"soundzone1", "soundzone2", "soundzone3", "soundzone4", "soundzone5"}) {
            need(name).setTouchEnabled(false);
            need(name).setVisible(false);
        }
        break;
    case 21:
        fadeStep(frame);
        need("tweeter").setVisible(false);
        need("subtitles").setTouchEnabled(false);
        need("subtitles").setVisible(false);
        randomtweettimer = 0;
        break;
    case 24:
        need("credits").setTouchEnabled(false);
        fadeStep(frame);
        break;
    case 26: {
        const TitleSong& song = need<TitleSong>("titlesong");
        stage().audio().setVolume(song.channel, 0, 0);
        stage().audio().stop(song.channel);
        break;
    }
    case 27:
        stage().setFrameRate(30);
        break;
    case 28:
        need("partysound").setVisible(false);
        need("partysound").setTouchEnabled(false);
        break;
    case 30:
        gamestarted = 1;
        // The numbers do not run in parallel: newbender1 takes road3 and newbender5 takes road1.
        newbender1.bind(need("cam.main.road3.road"));
        newbender2.bind(need("cam.main.road2.road"));
        newbender4.bind(need("cam.main.road4.road"));
        newbender5.bind(need("cam.main.road1.road"));
        stop();
        placeControls();
        break;
    default:
        if (frame >= 6 && frame <= 25) {
            fadeStep(frame);
        }
        break;
    }
}

// Each rule reads key, lowest value, highest value, replacement: a saved setnav of 9 falls outside
// 1 to 5 and becomes 2.
engine::SavedStore::Rules GameRoot::storeRules() {
    // A bad value takes the value a first run starts with (a bad "newgame" counts as a game begun, so
    // that the good medals and total beside it are not reset).
    engine::SavedStore::Rules rules = {
        {"newgame", 0, 1, 1},
        {"totalTrendles", 0, INT_MAX, 0},
        {"setnav", 1, 5, 2},
        {"setalpha", 1, 5, 2},
    };
    for (int n = 1; n <= kMedalCount; ++n) {
        rules.push_back({medalKey(n), 0, 1, 0});
    }
    return rules;
}

void GameRoot::openStore() {
    mySO = engine::SavedStore::open(stage().platform().preferencePath(), std::string(kStoreName),
                                    stage().log(), storeRules());
    if (stage().platform().savesInBackground()) {
        mySO->writeInBackground();
    }
    // A first run: the defaults live in the open store until the first flush.
    putDefaults(*mySO);
}

void GameRoot::putDefaults(engine::SavedStore& so) {
    if (so.get("newgame") != 0) {
        return;
    }
    const engine::SavedStore::Values defaults = firstRunValues();
    // The first run's values replace whatever the store holds: what would be lost is kept in a copy.
    int replaced = 0;
    // With totalTrendles saved as 40 and setnav as 2 the count is 1, since setnav already equals
    // its default. The newgame key is left out because it is expected to differ.
    for (const auto& [key, value] : so.values()) {
        const auto it = defaults.find(key);
        replaced += key != "newgame" && (it == defaults.end() || it->second != value) ? 1 : 0;
    }
    if (replaced > 0) {
        const std::filesystem::path copy = so.keepCopy();
        so.log() << so.file().string() << ": /newgame: " << (so.has("newgame") ? "0" : "missing")
                 << ", a store that holds no game yet: a first run's values replace " << replaced
                 << " saved value" << (replaced == 1 ? "" : "s") << " at the next save";
        if (!copy.empty()) {
            so.log() << "; the file as it was is kept as " << copy.string();
        }
        so.log() << "\n";
    }
    // These values have to match firstRunValues(), which the count above compares against;
    // changing one list alone would falsify both the message and the decision to keep a copy.
    so.set("newgame", 1);
    so.set("totalTrendles", 0);
    for (int n = 1; n <= 20; ++n) {
        so.set(medalKey(n), 0);
    }
    so.set("setnav", 2);
    so.set("setalpha", 2);
}

engine::SavedStore::Values GameRoot::firstRunValues() {
    engine::SavedStore::Values values = {
        {"newgame", 1}, {"totalTrendles", 0}, {"setnav", 2}, {"setalpha", 2}};
    for (int n = 1; n <= kMedalCount; ++n) {
        values.emplace(medalKey(n), 0);
    }
    return values;
}

void GameRoot::resetFlags() {
    bodycount = 1;
    elevatoropen = elevatorused = elevatorgoing = elevatorUP = 0;
    doneglasses = donemoustache = donespraycan = donebillboard = donepolaroid = 0;
    donehitmen = donespike = donepabst01 = tantrumplayed = gamestarted = endtime = 0;
    bloodroof1 = bloodroof2 = bloodroof3 = bloodroofdone = 0;
    newbender1done = newbender2done = newbender4done = newbender5done = 0;
    tweetmove = 10;
    tweetgesture = 1;
    tweetlength = 6;
    SETtweet = 2;
    balldropstopper = pigeonactive = mooseheadactive = banana = demonshot = maidenshutup = 0;
    deadbodies.reset();
    activecorpse.reset();
    reborn = elephonepulled = soundoff = 0;
}

void GameRoot::bindPlayer() {
    // Both stats and soul are bound to this one body, and the other references follow a single
    // nested path from it down to the mouth, so renaming a clip on the way breaks each reference
    // below it.
    PhysicsBody& body = need<PhysicsBody>("cam.main.trendle");
    stats.bind(body);
    soul.bind(body);
    facing.bind(need("cam.main.trendle.nugget"));
    guts.bind(need<AnimationClip>("cam.main.trendle.nugget.char"));
    trendleHead.bind(need<PlayerHead>("cam.main.trendle.nugget.char.head"));
    trendleMouf.bind(need<PlayerMouth>("cam.main.trendle.nugget.char.head.mouth"));
}

void GameRoot::fadeStep(int frame) {
    engine::Clip& speaker = need("cam.main.speaker1");
    // This is the speaker inside the camera's world, not the root's own speaker1 hidden in frame
    // 4.
    speaker.setX(speaker.x() + 100);
    const TitleSong& song = need<TitleSong>("titlesong");
    // Computed from the frame number and not from the last volume: frame 6 gives 1, frame 16 gives
    // 0.5 and frame 25 gives 0.05, which leaves the step to 0 for frame 26.
    stage().audio().setVolume(song.channel, 1 - 0.05 * (frame - 6), 0);
}

void GameRoot::placeControls() {
    engine::Clip& uibutt = need("uibutt");
    engine::Clip& faction = need("Faction");
    engine::Clip& medalbutt = need("medalbutt");
    engine::Clip& control = need("control");
    uibutt.setX(farLeft);
    faction.setX(farLeft);
    // A setting outside 1 to 5 skips this block and leaves both clips at the scale they have;
    // uibutt and medalbutt are not scaled at all.
    if (auto scale = controlScale(setnav)) {
        faction.setScale(*scale);
        control.setScale(*scale);
    }
    medalbutt.setX(farRight);
    control.setX(farRight);
    if (auto alpha = controlAlpha(setalpha)) {
        for (engine::Clip* c : {&faction, &control, &medalbutt, &uibutt}) {
            c->setAlpha(*alpha);
        }
    }
}

// ---- Bitmap cache -------------------------------------------------------------------------------

void GameRoot::PreCache(std::string_view artClass) {
    // The result of store() is dropped, so a failed rasterisation shows only in the log, and
    // find() goes on returning null or the older entry.
    if (cachedData) {
        cachedData->store(stage().art(), artClass, false, stage().log());
    }
}

// Shares its key with PreCache, so caching one class both ways leaves only the later kind to be
// found.
void GameRoot::PreCacheFLAT(std::string_view artClass) {
    if (cachedData) {
        cachedData->store(stage().art(), artClass, true, stage().log());
    }
}

void GameRoot::CacheShit(std::string_view artClass, double x, double y, engine::Clip& target) {
    target.addBitmap(cachedData ? cachedData->find(artClass) : nullptr, x, y, 1);
}

void GameRoot::CacheShitMIP(std::string_view artClass, double x, double y, engine::Clip& target) {
    target.addBitmap(cachedData ? cachedData->find(artClass) : nullptr, x, y, 2);
}

void GameRoot::DeadCache(std::string_view artClass, double x, double y, engine::Clip& target) {
    // An existing entry is reused whether it is opaque or transparent. After a failed
    // rasterisation no entry exists, so the next call tries again.
    if (cachedData && !cachedData->find(artClass)) {
        PreCache(artClass);
    }
    CacheShit(artClass, x, y, target);
}

// ---- Settings -----------------------------------------------------------------------------------

void GameRoot::setBig(int n) {
    const auto scale = controlScale(n);
    if (!scale || !mySO) {
        return;
    }
    need("Faction").setScale(*scale);
    need("control").setScale(*scale);
    // Saves the setting and not the scale: setBig(4) scales by 1.4 and stores 4. The setnav field
    // keeps the value read in frame 3.
    mySO->set("setnav", n);
    mySO->flush();
}

void GameRoot::setAlpha(int n) {
    const auto alpha = controlAlpha(n);
    if (!alpha || !mySO) {
        return;
    }
    for (const char* name : {"Faction", "control", "medalbutt", "uibutt"}) {
        // Called on an engine::Clip, so this is the clip's setter taking an opacity such as 0.4,
        // not this method taking a setting.
        need(name).setAlpha(*alpha);
    }
    mySO->set("setalpha", n);
    mySO->flush();
}

// ---- Medals -------------------------------------------------------------------------------------

void GameRoot::unlockMedal(int n) {
    if (n < 1 || n > kMedalCount || !mySO) {
        return;
    }
    const std::string key = medalKey(n);
    // Has to be read before the set() below, which makes the key 1 and would keep the popup from
    // ever playing.
    if (mySO->find(key) == 0) {
        if (auto* popup = dynamic_cast<MedalUnlockAlert*>(find("medalsunlock"))) {
            popup->play();
            popup->showBadge(n);
        }
    }
    mySO->set(key, 1);
    mySO->flush();
    // Slots count from 0, so medal 20 sits in slot 19. MedalBoard reads this copy on its frame 1
    // to decide which locks to hide.
    medal[size_t(n - 1)] = 1;
    const std::string lock = (n < 10 ? "medals.medals.lock0" : "medals.medals.lock") + std::to_string(n);
    if (engine::Clip* c = find(lock)) {
        c->setVisible(false);
    }
}

// ---- Device events ------------------------------------------------------------------------------

void GameRoot::handleActivate() {
    // Ends the mute set by handleDeactivate or by the Back key; the volumes of single channels are
    // not touched.
    stage().audio().setGlobalVolume(1);
}

void GameRoot::handleDeactivate() {
    stage().audio().setGlobalVolume(0);
}

void GameRoot::handleKeys(engine::KeyCode key) {
    // Mutes as handleDeactivate does, and the sound returns with the next handleActivate. Other
    // keys are ignored.
    if (key == engine::KeyCode::Back) {
        stage().audio().setGlobalVolume(0);
    }
}

} // namespace game
