/*
 * Frame 1 starts the song and halts the timeline; each completion calls loopSound again, which
 * stores the new channel and listens on it.
 */
#include "shell/TitleSong.h"

#include "engine/Stage.h"

namespace game {

void TitleSong::frameScript(int frame) {
    if (frame == 1) {
        loopSound();
        stop();
    }
}

void TitleSong::loopSound() {
    engine::Audio& audio = stage().audio();
    channel = audio.play(kFile, 0, false, engine::SoundKind::Stream);
    audio.setVolume(channel, 1, 0);
    stage().onSoundComplete(*this, channel, [this] { loopSound(); });
}

} // namespace game
