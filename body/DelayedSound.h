// DelayedSound: what the party ambience offers the party street's floor: a switch that the floor
// holds on in every frame the player stands there, without which the ambience stays silent.
#pragma once

namespace game {

class DelayedSound {
public:
    virtual ~DelayedSound() = default;

    /// Sets the ambience's `specialDelay` (1: it may play).
    virtual void setSpecialDelay(int value) = 0;
};

} // namespace game
