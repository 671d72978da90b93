#include "feed/FeedClasses.h"

#include "feed/Credits.h"
#include "feed/RandomFeed.h"
#include "feed/Tweeter.h"

namespace game {

void registerFeedClasses(engine::ClipRegistry& registry) {
    registry.add<Credits>(Credits::kSymbol);
    registry.add<Tweeter>(Tweeter::kSymbol);
    registry.add<RandomFeed>(RandomFeed::kSymbol);
}

} // namespace game
