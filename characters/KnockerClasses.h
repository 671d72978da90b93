// The registration of the characters who knock the player about: God, the seventh death, the walkers,
// the dodgeball and its thrower, the kicker.
#pragma once

#include "engine/ClipRegistry.h"

#include <memory>

namespace game {

class PositionalSound;
struct PositionalSoundRow;

/// The voice holder of one of these characters for a positional sound row, or nullptr for other rows.
std::unique_ptr<PositionalSound> makeKnockerVoice(const PositionalSoundRow& row);

void registerKnockerClasses(engine::ClipRegistry& registry);

} // namespace game
