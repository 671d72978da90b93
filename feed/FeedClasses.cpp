#include "feed/FeedClasses.h"

namespace game {

void registerFeedClasses(engine::ClipRegistry& registry) {
    // Nothing yet: the clips of this subsystem that exist so far have no behaviour of their own.
    (void)registry;
}

} // namespace game
