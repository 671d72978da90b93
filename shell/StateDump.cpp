/*
 * Builds a JSON snapshot of the running game from the root's fields, the saved store and a chosen
 * set of clips. Each clip entry starts from the common values of clipState, and the world, camera,
 * body and animation add their own on top. Parts that do not exist are left out or given as zero
 * or false, so a dump can be taken before the world is created. Paths such as cam.main are plain
 * keys holding a dot, not nested objects.
 */
#include "shell/StateDump.h"

#include "body/Camera.h"
#include "body/Motor.h"
#include "body/PhysicsBody.h"
#include "player/AnimationClip.h"
#include "shell/Game.h"
#include "shell/GameRoot.h"
#include "world/World.h"

namespace game {

namespace {

nlohmann::json rootFields(const GameRoot& r) {
    nlohmann::json f;
    f["screenWidth"] = r.screenWidth;
    f["screenHeight"] = r.screenHeight;
    f["originalWidth"] = r.originalWidth;
    f["originalHeight"] = r.originalHeight;
    f["diffy"] = r.diffy;
    f["convertedWidth"] = r.convertedWidth;
    f["farLeft"] = r.farLeft;
    f["farRight"] = r.farRight;
    // Names count from 1 and the array from 0: medal09 comes from index 8 and medal10 from index
    // 9.
    for (int n = 1; n <= 20; ++n) {
        f[(n < 10 ? "medal0" : "medal") + std::to_string(n)] = r.medal[size_t(n - 1)];
    }
    f["setnav"] = r.setnav;
    f["setalpha"] = r.setalpha;
    f["hottub"] = r.hottub;
    // The names are the keys in the dump, so renaming a member alone leaves the output unchanged.
    const std::pair<const char*, int> flags[] = {
        {"bodycount", r.bodycount},         {"elevatoropen", r.elevatoropen},
        {"elevatorused", r.elevatorused},   {"elevatorgoing", r.elevatorgoing},
        {"elevatorUP", r.elevatorUP},       {"doneglasses", r.doneglasses},
        {"donemoustache", r.donemoustache}, {"donespraycan", r.donespraycan},
        {"donebillboard", r.donebillboard}, {"donepolaroid", r.donepolaroid},
        {"donehitmen", r.donehitmen},       {"donespike", r.donespike},
        {"donepabst01", r.donepabst01},     {"tantrumplayed", r.tantrumplayed},
        {"gamestarted", r.gamestarted},     {"endtime", r.endtime},
        {"bloodroofdone", r.bloodroofdone}, {"tweetmove", r.tweetmove},
        {"tweetgesture", r.tweetgesture},   {"tweetlength", r.tweetlength},
        {"SETtweet", r.SETtweet},           {"settingsShow", r.settingsShow},
        {"medalshow", r.medalshow},         {"randomtweettimer", r.randomtweettimer},
    };
    for (const auto& [name, value] : flags) {
        f[name] = value;
    }
    f["deadfade"] = r.deadfade;
    f["hellfade"] = r.hellfade;
    f["creditsfade"] = r.creditsfade;
    // 0 stands both for an empty cache and for no cache at all.
    f["cachedBitmaps"] = r.cachedData ? r.cachedData->size() : 0;
    // These four record only whether the reference is set; the details of the first two appear
    // under clips.
    f["stats"] = bool(r.stats);
    f["guts"] = bool(r.guts);
    f["trendleHead"] = bool(r.trendleHead);
    f["trendleMouf"] = bool(r.trendleMouf);
    return f;
}

// Only the horizontal scale is written, so a clip scaled differently in height does not show it
// here.
nlohmann::json clipState(const engine::Clip& c) {
    nlohmann::json j;
    j["frame"] = c.currentFrame();
    j["label"] = std::string(c.currentLabel());
    j["x"] = c.x();
    j["y"] = c.y();
    j["scaleX"] = c.scaleX();
    j["alpha"] = c.alpha();
    j["visible"] = c.visible();
    return j;
}

} // namespace

nlohmann::json dumpState(Game& game) {
    GameRoot& r = game.root();
    nlohmann::json out;
    out["tick"] = game.stage().tickCount();
    // A braced list of pairs that each begin with a string becomes a JSON object, not an array.
    out["root"] = {
        {"frame", r.currentFrame()}, {"frameRate", game.stage().frameRate()}, {"playing", r.playing()}};
    out["fields"] = rootFields(r);
    // Created as an object on purpose: a default json value is null, and an empty store would then
    // be dumped as null instead of an empty object.
    nlohmann::json saved = nlohmann::json::object();
    if (r.mySO) {
        for (const auto& [key, value] : r.mySO->values()) {
            saved[key] = value;
        }
        out["saveFile"] = r.mySO->file().string();
    }
    out["saved"] = saved;
    nlohmann::json clips = nlohmann::json::object();
    for (const char* path : {"control", "Faction", "uibutt", "medalbutt", "precache"}) {
        // A path that finds no clip adds no key, so readers must allow for its absence.
        if (const engine::Clip* c = r.find(path)) {
            clips[path] = clipState(*c);
        }
    }
    // The cast gives null both when there is no such clip and when it is of another class, and the
    // entry is then left out.
    if (const auto* world = dynamic_cast<const World*>(r.find("cam.main"))) {
        nlohmann::json w = clipState(*world);
        w["tutOn"] = world->tutOn;
        w["mainOn"] = world->mainOn;
        w["upfloorsOn"] = world->upfloorsOn;
        w["hohOn"] = world->hohOn;
        w["hohenterOn"] = world->hohenterOn;
        w["footlocker"] = world->footlocker;
        clips["cam.main"] = w;
    }
    if (const auto* cam = dynamic_cast<const Camera*>(r.find("cam"))) {
        nlohmann::json c = clipState(*cam);
        c["SETSCALE"] = cam->SETSCALE;
        c["SETSCALEADJUST"] = cam->SETSCALEADJUST;
        c["SETVADJUST"] = cam->SETVADJUST;
        c["slowscale"] = cam->slowscale;
        c["slowmo"] = cam->slowmo;
        c["speed"] = cam->speed;
        c["push"] = cam->push;
        c["Yoverride"] = cam->Yoverride;
        c["lockjump"] = cam->lockjump;
        c["oldx"] = cam->oldx;
        c["newx"] = cam->newx;
        clips["cam"] = c;
    }
    // The body is reached through the root's reference, not by path; the key is a fixed name.
    if (const PhysicsBody* body = r.stats.get()) {
        nlohmann::json b = clipState(*body);
        b["gravity"] = body->gravity;
        b["topspeed"] = body->topspeed;
        // A missing motor reads as 0.0, the same as one at rest.
        b["leftSpeed"] = body->leftMotor() ? body->leftMotor()->speed : 0.0;
        b["rightSpeed"] = body->rightMotor() ? body->rightMotor()->speed : 0.0;
        b["facing"] = body->facingFrame();
        b["DONTMOOF"] = body->DONTMOOF;
        b["DONTMOOFLEFT"] = body->DONTMOOFLEFT;
        b["DONTMOOFRIGHT"] = body->DONTMOOFRIGHT;
        b["footsound"] = body->footsound;
        b["slowmo"] = body->slowmo;
        clips["cam.main.trendle"] = b;
    }
    if (const AnimationClip* anim = r.guts.get()) {
        nlohmann::json a = clipState(*anim);
        a["movestate"] = anim->movestate;
        a["jumpstate"] = anim->jumpstate;
        a["dead"] = anim->dead;
        a["cinematic"] = anim->cinematic;
        a["findOn"] = anim->findOn;
        clips["guts"] = a;
    }
    out["clips"] = clips;
    return out;
}

} // namespace game
