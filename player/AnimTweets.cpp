// The animation clip's tweet scene and second tablet scene (frames 1020-1369). "tweet1" picks the card
// of the floor's `SETtweet` on the tweet overlay (or, through the overlay's frame 2, one from the
// random feed), types as many keys as the card asks with one tap sound each, makes the card's gesture
// and shows the card until a press, which hides it and returns to "idle". "porn1" taps a few times,
// reacts and watches until a press. Both stay locked from the tablet's "ipad" until "idle".
#include "body/ButtonCluster.h"
#include "body/Camera.h"
#include "body/PhysicsBody.h"
#include "body/TouchPad.h"
#include "player/AnimationClip.h"
#include "player/CardPick.h"
#include "player/PlayerHead.h"
#include "state/GameState.h"

#include <array>
#include <string_view>

namespace game {

namespace {

constexpr double kTweetScale = 150;
constexpr double kTweetVadjust = 460;
constexpr int kRandomFeedFrame = 2;
constexpr int kRandomCards = 100;

/// The head's gesture for each `tweetgesture` 1 to 6.
constexpr std::array<std::string_view, 6> kGestures{"ham4", "evil1", "sad1", "ham3", "wag1", "ham2"};

constexpr bool isOneOf(int frame, std::initializer_list<int> frames) {
    for (int f : frames) {
        if (f == frame) {
            return true;
        }
    }
    return false;
}

} // namespace

bool AnimationClip::tabletPressed() const {
    const GameState& root = rootOf(*this);
    if (directionHeld()) {
        return true;
    }
    if (const TouchPad* pad = pad_.get(root); pad && (pad->upPressed == 1 || pad->downPressed == 1)) {
        return true;
    }
    const ButtonCluster* buttons = buttons_.get(root);
    return buttons && buttons->jumpPressed == 1;
}

void AnimationClip::tweetScript(int frame) {
    GameState& root = rootOf(*this);
    engine::Clip* tweeter = tweeter_.get(root);
    SoundBank* sounds = bank();
    auto tap = [sounds] {
        if (sounds) {
            sounds->playChild("ipad");
        }
    };
    auto unfreeze = [this] {
        if (PhysicsBody* b = body()) {
            b->DONTMOOF = 0;
        }
    };

    // The tweet's card loop and the second scene's watching loop: the tablet input check on each frame.
    if (frame >= frameOf("tweet1loop") && frame < frameOf("tweet1out")) {
        if (frame == frameOf("tweet1loop")) {
            findOn = 0;
        }
        if (tabletPressed()) {
            gotoAndPlay("tweet1out");
        }
        if (frame == frameOf("tweet1loop") && tweeter) {
            tweeter->setVisible(true);
        }
        if (frame == frameOf("tweet1out") - 1) {
            gotoAndPlay("tweet1loop");
        }
        return;
    }
    if (frame >= frameOf("porn1loop") && frame < frameOf("porn1out")) {
        if (frame == frameOf("porn1loop")) {
            findOn = 0;
        }
        if (tabletPressed()) {
            gotoAndPlay("porn1out");
        }
        if (frame == frameOf("porn1out") - 1) {
            gotoAndPlay("porn1loop");
        }
        return;
    }
    if (isOneOf(frame, {1022, 1033, 1041, 1073, 1233, 1244, 1252})) {
        tap();
        return;
    }
    if (isOneOf(frame, {1081, 1089, 1093, 1101, 1109})) {
        tap();
        ++typed;
        return;
    }
    if (isOneOf(frame, {1088, 1100, 1108})) {
        if (typed >= root.tweetlength) {
            gotoAndPlay("typeout");
        }
        return;
    }
    switch (frame) {
    case 1020: // choosing the card
        findOn = 0;
        cinematic = 1;
        if (Camera* cam = camera()) {
            cam->SETSCALE = kTweetScale;
            cam->SETVADJUST = kTweetVadjust;
        }
        if (tweeter) {
            tweeter->gotoAndStop(root.SETtweet);
            if (tweeter->currentFrame() == kRandomFeedFrame) {
                dice = stage().random().uniform() * kRandomCards;
                if (auto* feed = dynamic_cast<CardPick*>(tweetFeed_.get(*tweeter))) {
                    feed->pick(dice);
                }
            }
        }
        break;
    case 1079:
        typed = 0;
        break;
    case 1080: // "typeloop"
    case 1117: // "typeout"
    case 1231: // "porn1"
        findOn = 0;
        break;
    case 1116:
        gotoAndPlay(typed < root.tweetlength ? "typeloop" : "typeout");
        break;
    case 1129: // the card's gesture
        if (root.tweetgesture >= 1 && root.tweetgesture <= static_cast<int>(kGestures.size())) {
            if (PlayerHead* h = head()) {
                h->gotoAndPlay(kGestures[static_cast<std::size_t>(root.tweetgesture - 1)]);
            }
        }
        break;
    case 1206: // "tweet1out"
        findOn = 0;
        if (PlayerHead* h = head()) {
            h->playwag1 = 1;
        }
        break;
    case 1207:
        if (tweeter) {
            tweeter->setVisible(false);
            tweeter->gotoAndStop(1);
        }
        break;
    case 1215:
        cinematic = 0;
        break;
    case 1226:
        cinematic = 0;
        unfreeze();
        gotoAndPlay("idle");
        break;
    case 1268:
        if (PlayerHead* h = head()) {
            h->gotoAndPlay("ham3");
        }
        break;
    case 1345: // "porn1out"
        findOn = 0;
        if (PlayerHead* h = head(); h && h->idle == 1) {
            h->gotoAndPlay("evil1");
        }
        break;
    case 1352:
        cinematic = 0;
        break;
    case 1369:
        unfreeze();
        gotoAndPlay("idle");
        break;
    default:
        break;
    }
}

} // namespace game
