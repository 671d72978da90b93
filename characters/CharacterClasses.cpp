/*
 * Fills the clip registry with factories for the town's characters, sounds and set pieces, so that
 * a symbol name leads to the C++ class that runs it. Fixed classes are added under their symbol
 * constants, while table-driven ones get a lambda that hands the new object its table row.
 * Alongside, it lists the places whose fields go into the state dump. The entry point takes the
 * sound and maiden tables first, then single classes, and ends with the knocker and party groups.
 */
#include "characters/CharacterClasses.h"

#include "characters/BillboardCutScene.h"
#include "characters/Exhibit.h"
#include "characters/Guitarist.h"
#include "characters/KnockerClasses.h"
#include "characters/Maiden.h"
#include "characters/MaidenVoice.h"
#include "characters/PartyCrowd.h"
#include "characters/PositionalSound.h"
#include "characters/RoofPair.h"
#include "characters/SetPieces.h"
#include "characters/TownFigures.h"
#include "world/RestingClip.h"

namespace game {

namespace {

void registerPartyClasses(engine::ClipRegistry& registry) {
    // The party crowd, the musicians and the set pieces.
    registry.add<PartyCrowd>(PartyCrowd::kSymbol);
    registry.add<CrowdCues>(CrowdCues::kSymbol);
    // One class serves several symbols here, so each name gets its own entry.
    for (const char* symbol : CrowdNoiseClip::kSymbols) {
        registry.add<CrowdNoiseClip>(symbol);
    }
    registry.addDumpPoint("partysound");
    registry.addDumpPoint("partysound.crowdcontrol");
    registry.add<Guitarist>(Guitarist::kSymbol);
    for (const MusicianHeadRow& row : kMusicianHeads) {
        // The lambda refers to the table's own element, not to a loop copy, so the factory still
        // works after the loop as long as the table outlives the registry. Iterating by value
        // would leave the reference dangling.
        registry.add(row.symbol, [&row] { return std::make_unique<MusicianHead>(row); });
    }
    registry.addDumpPoint("cam.main.gorvert");
    registry.add<StreetMusician>(StreetMusician::kSymbol);
    registry.add<FlagPole>(FlagPole::kSymbol);
    registry.add<FlagPoleControl>(FlagPoleControl::kSymbol);
    registry.add<ShootableDemon>(ShootableDemon::kSymbol);
    registry.add<Ravers>(Ravers::kSymbol);
    registry.add<RaverHead>(RaverHead::kSymbol);
    // The roof pair and their dialogue.
    registry.add<RoofFigure1>(RoofFigure1::kSymbol);
    registry.add<RoofFigure2>(RoofFigure2::kSymbol);
    registry.add<RoofHead1>(RoofHead1::kSymbol);
    registry.add<RoofHead2>(RoofHead2::kSymbol);
    registry.add<RoofTalkTrack>(RoofTalkTrack::kSymbol);
    registry.addDumpPoint("cam.main.deathspike.deathspike.trendles.vorp1");
    registry.addDumpPoint("cam.main.deathspike.deathspike.trendles.vorp2");
    registry.addDumpPoint("cam.main.goblintrendlessound.talk");
    // The billboard's talking mouth rests until the scene plays it.
    registry.add<RestingClip>("billboardMouth");
}

} // namespace

void registerCharacterClasses(engine::ClipRegistry& registry) {
    for (const PositionalSoundRow& row : kPositionalSounds) {
        // As a string_view the symbol is compared by its text below; two plain char pointers would
        // be compared by address.
        const std::string_view symbol(row.symbol);
        // This call only tests for a knocker row, which yields non-null; the factory makes its own
        // call for each clip. The test comes first, so a knocker row never reaches the later
        // choices, and a row that matches none of them becomes a plain PositionalSound.
        if (makeKnockerVoice(row) != nullptr) {
            registry.add(row.symbol, [&row] { return makeKnockerVoice(row); });
        } else if (symbol == MaidenVoiceHolder::kSymbol) {
            registry.add(row.symbol, [&row] { return std::make_unique<MaidenVoiceHolder>(row); });
        } else if (symbol == ExhibitVoice::kKeeper || symbol == ExhibitVoice::kCreature) {
            // Both exhibit voices share this class, which reads the symbol from its row at run
            // time to pick its script.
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
    registry.addDumpPoint("cam.main.gentrybillboard.gentry");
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
    registerPartyClasses(registry);
}

} // namespace game
