/*
 * Binds symbol names to the C++ classes that stand behind them, so a class missing here gets no
 * clip of its own type through the registry.
 */
#include "shell/ShellClasses.h"

#include "shell/GameRoot.h"
#include "shell/HeldFrame.h"
#include "shell/MedalBoard.h"
#include "shell/MedalUnlockAlert.h"
#include "shell/PanelToggle.h"
#include "shell/PreCacheLoader.h"
#include "shell/SettingsPage.h"
#include "shell/SlidingPanel.h"
#include "shell/TapToStart.h"
#include "shell/TitleSong.h"

namespace game {

void registerShellClasses(engine::ClipRegistry& registry) {
    registry.add<GameRoot>("GameRoot");
    registry.add<PreCacheLoader>(PreCacheLoader::kSymbol);
    // These are paths of the root's children, not symbol names; the state dump reads the same
    // three.
    for (const char* path : {"uibutt", "medalbutt", "precache"}) {
        registry.addDumpPoint(path);
    }
    registry.add<TapToStart>(TapToStart::kSymbol);
    registry.add<TitleSong>(TitleSong::kSymbol);
    registry.add<MedalUnlockAlert>(MedalUnlockAlert::kSymbol);
    // One class serves three symbols.
    for (const char* strip : {HeldFrame::kEffectsSymbol, HeldFrame::kSpeechSymbol, HeldFrame::kBadgeSymbol}) {
        registry.add<HeldFrame>(strip);
    }
    for (const SlidingPanelRow& row : kSlidingPanels) {
        // Capturing the row by reference is sound because the table has static storage. The panel
        // keeps that reference as well, so a row must never be a temporary.
        registry.add(row.symbol, [&row] { return std::make_unique<SlidingPanel>(row); });
    }
    for (const PanelToggleRow& row : kPanelToggles) {
        registry.add(row.symbol, [&row] { return std::make_unique<PanelToggle>(row); });
    }
    registry.add<MedalBoard>(MedalBoard::kSymbol);
    registry.add<MedalInfo>(MedalInfo::kSymbol);
    registry.add<MedalHighlights>(MedalHighlights::kSymbol);
    registry.add<SettingsPage>(SettingsPage::kSymbol);
}

} // namespace game
