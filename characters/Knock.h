// The knock rule, shared by every character that knocks the player about (God, the walkers, the
// dodgeball, the kicker): the player clip's hit reactions come in pairs, "<kind>1" pushing the body
// against the way it faces and "<kind>2" with it. A hitter names the way it pushes; the rule first ends a
// turn under way (a turn to the left before one to the right: the flip clip shows the turn's side), then
// picks the member of the pair that sends the body that way. The reactions themselves (player/AnimHits)
// move the body, lock the controls and hold `SMACKED` while they play.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace game {

class GameState;

/// Which way a hit sends the player.
enum class Push { Left, Right };

/// The reaction label of `kind` for a player facing left (`facesLeft`) pushed `push`: suffix 2 when he
/// faces the way of the push (his back to the hitter), 1 otherwise.
std::string knockLabel(std::string_view kind, bool facesLeft, Push push);

/// Applies the knock rule to the player of `root` and plays the reaction; returns the label sent ("" when
/// the player's clips are missing). It does not look at `SMACKED`: the hitters test that first.
std::string knockPlayer(GameState& root, std::string_view kind, Push push);

/// The player is alive (not a ghost), not in a reaction, not free-falling: what most hit tests ask.
bool playerAlive(const GameState& root);
bool playerReacting(const GameState& root);
bool playerFreeFalling(const GameState& root);

/// A record of the knocks a character has dealt, shown in the state dump.
struct KnockLog {
    int count = 0;
    std::string last; ///< the last label sent
    double bodyX = 0; ///< the body's x when it was sent

    void note(const GameState& root, std::string label);
    /// Writes `knocks`, `lastKnock` and `knockedAtX` into a state dump.
    void dump(nlohmann::json& out) const;
};

} // namespace game
