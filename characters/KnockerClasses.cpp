/*
 * Ties symbol names to the classes that implement them, by two routes. makeKnockerVoice builds a
 * voice from a sound row whose symbol it recognises. registerKnockerClasses fills the clip
 * registry: classes without data of their own are added by type, table-driven ones through a
 * factory that hands over their row. It also registers the clip paths that serve as dump points.
 */
#include "characters/KnockerClasses.h"

#include "characters/Dodgeball.h"
#include "characters/God.h"
#include "characters/Kicker.h"
#include "characters/SeventhDeath.h"
#include "characters/Walker.h"
#include "player/OneShotClip.h"
#include "world/MarkerHolder.h"

#include <string_view>

namespace game {

std::unique_ptr<PositionalSound> makeKnockerVoice(const PositionalSoundRow& row) {
    // As a string_view the symbol is compared by its characters, not by the address of a literal.
    const std::string_view symbol = row.symbol;
    if (symbol == GodEffects::kSymbol) {
        return std::make_unique<GodEffects>(row);
    }
    if (symbol == SeventhDeathVoice::kSymbol) {
        return std::make_unique<SeventhDeathVoice>(row);
    }
    if (symbol == BallThrowerVoice::kSymbol) {
        return std::make_unique<BallThrowerVoice>(row);
    }
    return nullptr;
}

void registerKnockerClasses(engine::ClipRegistry& registry) {
    // God.
    registry.add<GodWalker>(GodWalker::kSymbol);
    registry.add<GodBody>(GodBody::kSymbol);
    registry.add<GodHorse>(GodHorse::kSymbol);
    for (const GodTrackRow& row : kGodTracks) {
        // The factory keeps a reference to the table's own element, so it stays usable after the
        // loop. Looping over copies of the rows would leave it dangling.
        registry.add(row.symbol, [&row] { return std::make_unique<GodTrack>(row); });
    }
    // Clips that rest on frame 1 and play one stretch when played: God's head and cooldowns, his
    // effects, the seventh death's kicking foot, the thrower's head.
    for (const char* symbol :
         {"godheadtalk", "horseGodHead", "godcooldownkick", "godcooldownsign", "godcooldownlightning",
          "godfxbolt", "godfxsign", "godfxtap", "deathfootkick", "briskoheadtalk"}) {
        // One class serves all ten names and gets no row, so a clip that needs data of its own
        // cannot simply join this list.
        registry.add<OneShotClip>(symbol);
    }
    // Dump points are dotted paths of instance names, not the symbols registered above.
    registry.addDumpPoint("cam.main.god");
    registry.addDumpPoint("cam.main.god.god");
    // The seventh death.
    registry.add<MarkerHolder>("seventhdeathloader_820");
    registry.add<SeventhDeath>(SeventhDeath::kSymbol);
    registry.add<SeventhDeathHead>(SeventhDeathHead::kSymbol);
    registry.add<Subtitles>(Subtitles::kSymbol);
    registry.addDumpPoint("cam.main.hohDeath.death");
    registry.addDumpPoint("cam.main.hohDeath.death.head");
    // The walkers.
    for (const WalkerRow& row : kWalkers) {
        // Each row yields two registrations, and the holder and its figure share that same row.
        registry.add(row.holder, [&row] { return std::make_unique<WalkerHolder>(row); });
        registry.add(row.figure, [&row] { return std::make_unique<WalkerFigure>(row); });
    }
    registry.addDumpPoint("cam.main.moosehead.main");
    registry.addDumpPoint("cam.main.pigeon.main");
    // The dodgeball and its thrower.
    registry.add<Dodgeball>(Dodgeball::kSymbol);
    registry.add<BallThrower>(BallThrower::kSymbol);
    registry.addDumpPoint("cam.main.ballNest.ball1");
    // The kicker.
    registry.add<Kicker>(Kicker::kSymbol);
    registry.addDumpPoint("cam.main.section3.talvo");
}

} // namespace game
