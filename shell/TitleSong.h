// TitleSong (`glorvanetitlesound_3`): GameRoot's child `titlesong`, which streams the title song from
// early in the start-up and loops it by restarting it on a new channel each time it ends. GameRoot
// fades `channel` on its frames 6 to 25 and stops it on 26; the in-world copy reads its position once.
#pragma once

#include "engine/Audio.h"
#include "engine/Clip.h"
#include "player/SongChannel.h"

namespace game {

class TitleSong : public SongChannel {
public:
    static constexpr const char* kSymbol = "glorvanetitlesound_3";
    static constexpr const char* kFile = "song_glorvane2.mp3";

    /// Plays the song again from the start (volume 1, pan 0) and listens for that channel's end.
    void loopSound();

protected:
    void frameScript(int frame) override;
};

} // namespace game
