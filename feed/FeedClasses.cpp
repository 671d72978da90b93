/*
 * Fills the clip registry with the classes of the feed, the credits, the scoreboard and the
 * ending, so that a clip of a given symbol is created as the matching C++ class. It also names the
 * clips that serve as dump points.
 */
#include "feed/FeedClasses.h"

#include "feed/Credits.h"
#include "feed/EndLauncher.h"
#include "feed/RandomFeed.h"
#include "feed/Scoreboard.h"
#include "feed/Tweeter.h"
#include "world/RestingClip.h"

namespace game {

void registerFeedClasses(engine::ClipRegistry& registry) {
    registry.add<Credits>(Credits::kSymbol);
    registry.add<CreditsFigure>(CreditsFigure::kSymbol);
    registry.add<CreditsHead>(CreditsHead::kSymbol);
    registry.add<CreditsMouth>(CreditsMouth::kSymbol);
    registry.add<ScreenDimmer>(ScreenDimmer::kSymbol);
    registry.add<CreditsGod>(CreditsGod::kSymbol);
    registry.add<CreditsGuitaristEntrance>(CreditsGuitaristEntrance::kSymbol);
    // One class serves two symbols here, so a change to CreditsDance affects both.
    registry.add<CreditsDance>(CreditsDance::kAlone);
    registry.add<CreditsDance>(CreditsDance::kWithGod);
    registry.addDumpPoint("credits");
    registry.add<Tweeter>(Tweeter::kSymbol);
    registry.add<RandomFeed>(RandomFeed::kSymbol);
    registry.add<HotTubCards>(HotTubCards::kSymbol);
    registry.add<CreditsCards>(CreditsCards::kSymbol);
    registry.addDumpPoint("tweeter");
    registry.addDumpPoint("tweeter.biggie");
    // The factory captures the row by reference and ScoreCount keeps that reference, which holds
    // because kScoreCounts has static storage; a local table would leave both dangling.
    for (const ScoreCountRow& row : kScoreCounts) {
        registry.add(row.symbol, [&row] { return std::make_unique<ScoreCount>(row); });
    }
    registry.add<ScoreRank>(ScoreRank::kSymbol);
    // The trophies only step frame by frame as the deeds are done.
    registry.add<RestingClip>("scoreboardTrophies");
    registry.add<EndLauncher>(EndLauncher::kSymbol);
    registry.add<EndPose>(EndPose::kSymbol);
    registry.addDumpPoint("cam.main.endlauncher");
}

} // namespace game
