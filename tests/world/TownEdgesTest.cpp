// The upper town's outer edges hold the player: running on from the last floor of a high place he is
// stopped by its wall, never carried off into the empty air beyond the town's art, where no floor
// would ever catch him.
#include "CaseName.h"
#include "shell/GameFixture.h"

#include <algorithm>
#include <ostream>

using namespace gametest;

namespace {

struct Edge {
    const char* place;
    double x, y; ///< where he stands, on the floor nearest the edge
    int towards; ///< the direction he then runs: -1 left, +1 right
};

void PrintTo(const Edge& e, std::ostream* os) {
    *os << e.place << " (" << e.x << ", " << e.y << ")";
}

const Edge kEdges[] = {
    {"the hot tub's bottom, running left", -1830, -654, -1},
    {"the party roof, running left", -1500, -630, -1},
};

class TownEdge : public GameFixture, public ::testing::WithParamInterface<Edge> {};

TEST_P(TownEdge, RunningOnFromTheLastFloorHeStaysOnTheTown) {
    const Edge& e = GetParam();
    launchToPlay();
    standAt(e.x, e.y, e.towards);
    run(30);
    ASSERT_NEAR(root().stats->y(), e.y, 60) << "he stands there first";
    hold(e.towards);
    double lowest = root().stats->y();
    for (int t = 0; t < 240; ++t) {
        run(1);
        lowest = std::max(lowest, root().stats->y());
    }
    hold(0);
    EXPECT_LT(lowest, e.y + 400) << "he fell from the edge to y " << lowest << " at x " << root().stats->x();
}

INSTANTIATE_TEST_SUITE_P(HighPlaces, TownEdge, ::testing::ValuesIn(kEdges),
                         [](const auto& row) { return casename::part(row.param.place); });

} // namespace
