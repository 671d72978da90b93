#include "feed/FeedClasses.h"

#include "feed/Credits.h"

namespace game {

void registerFeedClasses(engine::ClipRegistry& registry) {
    registry.add<Credits>(Credits::kSymbol);
}

} // namespace game
