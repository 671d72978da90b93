// CardPick: what the tweet scene asks of the random feed on the overlay's random page. The feed
// (feed/RandomFeed.h) sits above the player and implements it; the scene finds it as the overlay's
// child `biggie` and hands it the roll it drew.
#pragma once

namespace game {

class CardPick {
public:
    virtual ~CardPick() = default;

    /// Shows a card for `roll`, uniform in [0, 100): the card int(roll) + 1, or the first one after it
    /// not shown yet.
    virtual void pick(double roll) = 0;
};

} // namespace game
