#include "shell/ShellClasses.h"

#include "shell/GameRoot.h"
#include "shell/PreCacheLoader.h"
#include "shell/TapToStart.h"
#include "shell/TitleSong.h"

namespace game {

void registerShellClasses(engine::ClipRegistry& registry) {
    registry.add<GameRoot>("GameRoot");
    registry.add<PreCacheLoader>(PreCacheLoader::kSymbol);
    registry.add<TapToStart>(TapToStart::kSymbol);
    registry.add<TitleSong>(TitleSong::kSymbol);
}

} // namespace game
