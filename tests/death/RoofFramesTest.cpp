// The corpse on the roof frame by frame, in the real town: a fresh death lands and rests, then a push
// rolls it on to the last roof rest, and a walk records what each frame does that another corpse, the
// camera or the parallax can see. Both fall angles are compared with one table of their frames.
#include "TownFixture.h"

#include <map>
#include <string>
#include <vector>

namespace deathtest {

namespace {

using game::CorpseBody;
using game::CorpseSlot;
using Events = std::vector<std::string>;

constexpr double kRoofY = -1100;

/// The centre of a clip's box in the corpse manager's space.
engine::Point centreIn(const engine::Clip& space, const engine::Clip& c) {
    const engine::Rect r = c.stageBounds();
    return space.stageMatrix().inverse().apply({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

class RoofFrames : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(town_.ok());
        town_.plainDeaths();
        town_.root().doneglasses = 1; // past the edge test the corpse rolls on to the last roof rest
        town_.world().mainOn = 0;
        town_.world().tracker = CorpseSlot::kTrackerAtRest;
    }

    /// A corpse that lies still under the mover's `pusher` on every frame: it starts playing on the frame
    /// of a push, and is stopped again at once.
    void layWitness(int n) {
        witness_ = town_.corpses().slot(n);
        witness_->setScaleX(1);
        witness_->setVisible(true);
        CorpseBody& w = *witness_->body();
        w.gotoAndStop(CorpseBody::restFrame(2));
        w.stop();
    }
    void underThePusher(const CorpseBody& mover) {
        const engine::Clip& m = town_.corpses();
        const engine::Point to = centreIn(m, *mover.child("pusher"));
        const engine::Point from = centreIn(m, *witness_->body()->child("corpse"));
        witness_->setX(witness_->x() + to.x - from.x);
        witness_->setY(witness_->y() + to.y - from.y);
    }

    /// Ticks until `b` stops on a frame other than a random stop (those it plays on from), recording by
    /// frame: "push", "candice" and "skull" (their rolls drawn), "roll" (a random stop's draw: it stops
    /// there exactly when the draw is at most 20, at the rest `rolledRests` keeps), "shifting 1",
    /// "shiftspeed N", "vadjust N" (the camera's target), "rest N" and "-> label".
    Events walk(CorpseBody& b, int limit = 200) {
        Events events;
        game::Camera& cam = town_.camera();
        for (int t = 0; t < limit; ++t) {
            underThePusher(b);
            const int shown = b.currentFrame();
            const double candice = b.candice, skulldice = b.skulldice, dice = b.dice;
            const int shifting = b.shifting;
            const double shiftspeed = b.shiftspeed, vadjust = cam.SETVADJUST;
            town_.tick();
            const int frame = shown + 1;
            const std::string at = std::to_string(frame) + " ";
            if (witness_->body()->playing()) {
                witness_->body()->stop();
                events.push_back(at + "push");
            }
            for (const auto& [now, before, name] :
                 {std::tuple{b.candice, candice, "candice"}, std::tuple{b.skulldice, skulldice, "skull"}}) {
                if (now != before) {
                    events.push_back(at + name);
                }
            }
            if (b.shifting != shifting) {
                events.push_back(at + "shifting " + std::to_string(b.shifting));
            }
            if (b.shiftspeed != shiftspeed) {
                events.push_back(at + "shiftspeed " + std::to_string(static_cast<int>(b.shiftspeed)));
            }
            if (cam.SETVADJUST != vadjust) {
                events.push_back(at + "vadjust " + std::to_string(static_cast<int>(cam.SETVADJUST)));
            }
            if (b.dice != dice) {
                events.push_back(at + "roll");
                EXPECT_EQ(!b.playing(), b.dice <= 20) << "frame " << frame << " dice " << b.dice;
                if (!b.playing()) {
                    rolledRests[frame] = b.vulturestop;
                    b.play();
                }
                continue;
            }
            if (b.currentFrame() != frame) {
                events.push_back(at + "-> " + std::string(b.currentLabel()));
            }
            if (!b.playing()) {
                events.push_back(at + "rest " + std::to_string(b.vulturestop));
                break;
            }
        }
        return events;
    }

    Town town_;
    CorpseSlot* witness_ = nullptr;
    std::map<int, int> rolledRests;
};

TEST_F(RoofFrames, BothAnglesLandRollToTheEdgeAndRestOnTheFramesOfTheirTable) {
    struct Row {
        int first;
        int second;
        const char* what; ///< the second angle's rests are the first's plus 8
    };
    const Row landing[] = {
        {5, 328, "candice"},
        {8, 330, "push"},
        {12, 334, "push"},
        {30, 352, "rest 1"},
    };
    const Row rolling[] = {
        {37, 360, "push"},           {48, 370, "push"},           {49, 371, "roll"},
        {76, 388, "push"},           {77, 389, "roll"},           {78, 390, "vadjust -110"},
        {103, 405, "shifting 1"},    {103, 405, "shiftspeed 14"}, {104, 406, "shiftspeed 13"},
        {105, 407, "shiftspeed 12"}, {106, 408, "shiftspeed 11"}, {107, 409, "shiftspeed 10"},
        {108, 410, "shiftspeed 9"},  {115, 417, "push"},          {115, 417, "skull"},
        {124, 423, "push"},          {127, 426, "push"},          {143, 442, "rest 4"},
    };
    const std::map<int, int> rollRests[] = {{{49, 2}, {77, 3}}, {{371, 10}, {389, 11}}};
    struct Death {
        double x;
        int facing;
        int angle;
    };
    for (const Death d : {Death{500, 1, 1}, Death{520, -1, 2}}) {
        SCOPED_TRACE("angle " + std::to_string(d.angle));
        const bool second = d.angle == 2;
        auto expected = [&](const auto& rows) {
            Events out;
            for (const Row& r : rows) {
                std::string what = r.what;
                if (second && what.rfind("rest ", 0) == 0) {
                    what = "rest " + std::to_string(std::stoi(what.substr(5)) + 8);
                }
                out.push_back(std::to_string(second ? r.second : r.first) + " " + what);
            }
            return out;
        };
        town_.settle();
        town_.tick(80);
        town_.freeFallAt(d.x, kRoofY, d.facing, d.angle);
        CorpseSlot* s = town_.corpses().YO.get();
        ASSERT_NE(s, nullptr);
        layWitness((s->member().number + 1) % game::CorpseManager::kSlots +
                   1); // not the next slot, which the rotation clears
        town_.corpses().killHim();
        CorpseBody& b = *s->body();
        EXPECT_EQ(walk(b), expected(landing));
        town_.camera().SETVADJUST = 0; // the last walk's framing: the approach must set its own
        b.play();                      // a push
        rolledRests.clear();
        EXPECT_EQ(walk(b), expected(rolling));
        for (const auto& [frame, rest] : rolledRests) {
            EXPECT_EQ(rest, rollRests[second ? 1 : 0].at(frame)) << "the random stop on frame " << frame;
        }
        s->stopShifter();
        b.gotoAndStop(1);
        witness_->body()->gotoAndStop(1);
    }
}

} // namespace

} // namespace deathtest
