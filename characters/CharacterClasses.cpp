#include "characters/CharacterClasses.h"

#include "characters/BillboardCutScene.h"
#include "characters/Exhibit.h"
#include "characters/KnockerClasses.h"
#include "characters/Maiden.h"
#include "characters/MaidenVoice.h"
#include "characters/PositionalSound.h"
#include "characters/TownFigures.h"
#include "world/RestingClip.h"

namespace game {

void registerCharacterClasses(engine::ClipRegistry& registry) {
    for (const PositionalSoundRow& row : kPositionalSounds) {
        const std::string_view symbol(row.symbol);
        if (makeKnockerVoice(row) != nullptr) {
            registry.add(row.symbol, [&row] { return makeKnockerVoice(row); });
        } else if (symbol == MaidenVoiceHolder::kSymbol) {
            registry.add(row.symbol, [&row] { return std::make_unique<MaidenVoiceHolder>(row); });
        } else if (symbol == ExhibitVoice::kKeeper || symbol == ExhibitVoice::kCreature) {
            registry.add(row.symbol, [&row] { return std::make_unique<ExhibitVoice>(row); });
        } else {
            registry.add(row.symbol, [&row] { return std::make_unique<PositionalSound>(row); });
        }
        registry.addDumpPoint(PositionalSound::dumpKey(row));
    }
    for (const MaidenTrackRow& row : kMaidenTracks) {
        registry.add(row.symbol, [&row] { return std::make_unique<MaidenTrack>(row); });
    }
    registry.add<Maiden>(Maiden::kSymbol);
    registry.add<MaidenHead>(MaidenHead::kSymbol);
    registry.addDumpPoint("cam.main.hohMaiden.maid.maid");
    registry.add<BillboardCutScene>(BillboardCutScene::kSymbol);
    registry.add<HotTubMaiden>(HotTubMaiden::kSymbol);
    registry.add<WineGirl>(WineGirl::kSymbol);
    registry.add<WineGuy>(WineGuy::kSymbol);
    registry.add<FigureHead>(FigureHead::kGirlSymbol);
    registry.add<FigureHead>(FigureHead::kGuySymbol);
    registry.add<WalkingManPath>(WalkingManPath::kSymbol);
    registry.add<WalkingMan>(WalkingMan::kSymbol);
    registry.addDumpPoint("cam.main.hottubBack.maiden");
    registry.addDumpPoint("cam.main.gentrybillboard.gentry.winegirl");
    registry.addDumpPoint("cam.main.gentrybillboard.gentry.wineguy");
    registry.addDumpPoint("cam.main.section1.peeps.cuckold");
    registry.add<ExhibitHead>(ExhibitHead::kSymbol);
    registry.add<ExhibitFigure>(ExhibitFigure::kSymbol);
    registry.add<ExhibitCurtains>(ExhibitCurtains::kSymbol);
    registry.add<ExhibitFace>(ExhibitFace::kSymbol);
    registry.addDumpPoint("cam.main.hoh9.kreb.krebhead");
    registry.addDumpPoint("cam.main.hoh9.elephone.elephone");
    // The walkers' footstep clackers: silent on "no" (frame 1), stepping on "go".
    registry.add<RestingClip>("footclacker");
    registerKnockerClasses(registry);
}

} // namespace game
