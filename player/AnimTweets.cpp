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
#include "player/FrameTable.h"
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
constexpr std::array<const char*, 6> kGestures{"ham4", "evil1", "sad1", "ham3", "wag1", "ham2"};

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
    engine::Clip* tweeter = tweeter_.get(rootOf(*this));
    if (tabletLoop(frame, "tweet1loop", "tweet1out", tweeter) ||
        tabletLoop(frame, "porn1loop", "porn1out", nullptr)) {
        return;
    }
    if (frame < frameOf("porn1")) {
        typingFrame(frame, tweeter);
    } else {
        secondTabletFrame(frame);
    }
}

bool AnimationClip::tabletLoop(int frame, std::string_view loop, std::string_view out, engine::Clip* shown) {
    const int first = frameOf(loop);
    if (frame < first || frame >= frameOf(out)) {
        return false;
    }
    if (frame == first) {
        findOn = 0;
    }
    if (tabletPressed()) {
        gotoAndPlay(out);
    }
    if (frame == first && shown) {
        shown->setVisible(true);
    }
    if (frame == frameOf(out) - 1) {
        gotoAndPlay(loop); // in any case: a press first seen here leaves through the loop's first frame
    }
    return true;
}

void AnimationClip::chooseCard(engine::Clip* tweeter) {
    findOn = 0;
    sceneFraming(kTweetScale, kTweetVadjust);
    if (!tweeter) {
        return;
    }
    tweeter->gotoAndStop(rootOf(*this).SETtweet);
    // The card's frame has run its script, which may have moved the overlay on to the random feed.
    if (tweeter->currentFrame() == kRandomFeedFrame) {
        dice = stage().random().uniform() * kRandomCards;
        if (auto* feed = dynamic_cast<CardPick*>(tweetFeed_.get(*tweeter))) {
            feed->pick(dice);
        }
    }
}

void AnimationClip::typingFrame(int frame, engine::Clip* tweeter) {
    const GameState& root = rootOf(*this);
    if (isOneOf(frame, {1022, 1033, 1041, 1073})) {
        playBank("ipad");
    } else if (isOneOf(frame, {1081, 1089, 1093, 1101, 1109})) {
        playBank("ipad");
        ++typed;
    } else if (isOneOf(frame, {1088, 1100, 1108})) {
        if (typed >= root.tweetlength) {
            gotoAndPlay("typeout");
        }
    } else if (frame == 1020) { // "tweet1"
        chooseCard(tweeter);
    } else if (frame == 1079) {
        typed = 0;
    } else if (frame == 1080 || frame == 1117) { // "typeloop", "typeout"
        findOn = 0;
    } else if (frame == 1116) {
        gotoAndPlay(typed < root.tweetlength ? "typeloop" : "typeout");
    } else if (frame == 1129) { // the card's gesture, if it has one
        if (root.tweetgesture >= 1 && root.tweetgesture <= static_cast<int>(kGestures.size())) {
            headPlay(kGestures[static_cast<std::size_t>(root.tweetgesture - 1)]);
        }
    } else if (frame == 1206) { // "tweet1out"
        findOn = 0;
        if (PlayerHead* h = head()) {
            h->playwag1 = 1;
        }
    } else if (frame == 1207 && tweeter) {
        tweeter->setVisible(false);
        tweeter->gotoAndStop(1);
    } else if (frame == 1215) {
        cinematic = 0;
    } else if (frame == 1226) {
        cinematic = 0;
        freeze(0);
        gotoAndPlay("idle");
    }
}

void AnimationClip::secondTabletFrame(int frame) {
    if (isOneOf(frame, {1233, 1244, 1252})) {
        playBank("ipad");
    } else if (frame == 1231) { // "porn1"
        findOn = 0;
    } else if (frame == 1268) {
        headPlay("ham3");
    } else if (frame == 1345) { // "porn1out": a head already playing an expression keeps it
        findOn = 0;
        if (PlayerHead* h = head(); h && h->idle == 1) {
            h->gotoAndPlay("evil1");
        }
    } else if (frame == 1352) {
        cinematic = 0;
    } else if (frame == 1369) {
        freeze(0);
        gotoAndPlay("idle");
    }
}

} // namespace game
