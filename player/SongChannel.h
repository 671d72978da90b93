// SongChannel: a clip that streams a song on a channel that others follow: the title song, whose
// position the in-world copy starts from, and the town's positional sounds, whose position drives the
// lip-sync of the living sections. It lives below the clips that read it (the world's sections, the
// town's sounds) so that they reach the song through this class, found by instance name.
#pragma once

#include "engine/Audio.h"
#include "engine/Clip.h"

namespace game {

class SongChannel : public engine::Clip {
public:
    /// The channel that plays the song now (0 until the first play); each restart replaces it.
    engine::ChannelId channel = 0;
};

} // namespace game
