// The debug outlines' styles on the real town: one colour per kind of box, each box labelled with the
// name of the instance that holds it.
#include "app/DebugOutlines.h"

#include "body/PhysicsBody.h"
#include "shell/GameFixture.h"

#include <map>
#include <set>
#include <string>
#include <tuple>

namespace {

class DebugOutlines : public gametest::GameFixture {};

// Looks at the clip itself and then at its direct children, in order, and goes no deeper. The
// result points into the clip tree, which keeps ownership, and is null when neither the clip nor a
// child is a rectangle.
const engine::Clip* boxOf(const engine::Clip& owner) {
    if (owner.contentKind() == engine::ContentKind::Rect) {
        return &owner;
    }
    for (const auto& child : owner.children()) {
        if (child->contentKind() == engine::ContentKind::Rect) {
            return child.get();
        }
    }
    return nullptr;
}

TEST_F(DebugOutlines, EachKindOfBoxHasItsOwnColourAndTheInstanceNameBesideIt) {
    struct Row {
        const char* instance;
        const char* kind;
    };
    // The kind is a key of this test alone: it says which rows must share a colour and is never
    // compared with anything the app returns.
    const Row rows[] = {
        {"floorflat2_22", "floor"},      {"floorflat_23", "floor"},
        {"bookendleft_32", "wall"},      {"bookendright_42", "wall"},
        {"blocker1tutOn_35", "ceiling"}, {"blocker1mainOn_38", "ceiling"},
        {"grabber1tutOn_34", "hang"},    {"grabber2mainOn_37", "hang"},
        {"xtantrumL_43", "zone"},        {"zoneturnfootsoundoff_1004", "zone"},
        {"xpabst01", "hotspot"},         {"xmaiden", "hotspot"},
    };
    launchToPlay();
    // The world is reached as the parent of the player's clip, which is why play has to be
    // launched first.
    const engine::Clip* world = root().stats.get()->parent();
    ASSERT_NE(world, nullptr);
    std::map<std::string, std::tuple<int, int, int>> colourOfKind;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.instance);
        const engine::Clip* owner = world->find(r.instance);
        ASSERT_NE(owner, nullptr);
        const engine::Clip* box = boxOf(*owner);
        ASSERT_NE(box, nullptr);
        const engine::OutlineStyle style = app::debugOutlineStyle(*box);
        EXPECT_EQ(style.label, r.instance);
        const auto colour = std::make_tuple(int(style.colour.r), int(style.colour.g), int(style.colour.b));
        // emplace leaves an entry that is already there, so the first box of a kind sets the
        // colour and later ones are held to it: floorflat2_22 sets "floor", floorflat_23 is
        // compared with it.
        const auto [known, fresh] = colourOfKind.emplace(r.kind, colour);
        EXPECT_EQ(known->second, colour) << "two " << r.kind << " boxes in different colours";
    }
    // The map can hold one colour under two kinds; the set folds equal colours together, so a size
    // of six proves that no two of the six kinds share one.
    std::set<std::tuple<int, int, int>> distinct;
    for (const auto& [kind, colour] : colourOfKind) {
        distinct.insert(colour);
    }
    EXPECT_EQ(colourOfKind.size(), 6u);
    EXPECT_EQ(distinct.size(), 6u) << "every kind its own colour";
    // The body's own sensors are outlined too, in a colour of no kind and without a label.
    const engine::Clip* foot = boxOf(*root().stats.get()->gravityClip());
    ASSERT_NE(foot, nullptr);
    const engine::OutlineStyle sensor = app::debugOutlineStyle(*foot);
    EXPECT_TRUE(sensor.label.empty());
    EXPECT_EQ(distinct.count({sensor.colour.r, sensor.colour.g, sensor.colour.b}), 0u);
}

} // namespace
