// Every symbol, label, art class and sound that the code names exists in assets/, and every asset loads.
#include "engine/ArtLibrary.h"
#include "engine/ClipRegistry.h"
#include "engine/SymbolLibrary.h"
#include "engine/headless/HeadlessAudio.h"
#include "game/GameClasses.h"
#include "shell/PreCacheLoader.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = TRENDLE_ASSETS_DIR;
const fs::path kSource = fs::path(TRENDLE_ASSETS_DIR).parent_path();

// The symbol library is loaded once for the whole suite and shared through a static pointer. The
// tests only read it, so their order doesn't matter.
class Assets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        symbols_ = new engine::SymbolLibrary();
        const auto errors = engine::SymbolLibrary::loadFolder(kAssets / "timelines", *symbols_);
        // Each timeline that fails to load is reported as a failure of its own, and the tests
        // still run on the symbols that did load.
        for (const auto& e : errors) {
            ADD_FAILURE() << e.describe();
        }
    }
    static void TearDownTestSuite() {
        delete symbols_;
        symbols_ = nullptr;
    }

    /// Every string literal that `pattern`'s first group captures in the game's source folders.
    static std::set<std::string> namedInCode(const std::regex& pattern) {
        std::set<std::string> out;
        for (const char* folder :
             {"state", "world", "body", "player", "death", "characters", "feed", "shell", "game"}) {
            // A folder missing from the source tree adds no names and is no failure in itself.
            if (!fs::exists(kSource / folder)) {
                continue;
            }
            for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
                const auto ext = entry.path().extension();
                if (ext != ".cpp" && ext != ".h") {
                    continue;
                }
                std::ifstream in(entry.path());
                std::stringstream text;
                text << in.rdbuf();
                // The text needs a variable that outlives the loop below, because the regex
                // iterator points into it. It is matched as it stands, so a name inside a source
                // comment counts too.
                const std::string s = text.str();
                for (std::sregex_iterator it(s.begin(), s.end(), pattern), end; it != end; ++it) {
                    // Only the first group is kept, so a pattern can match the call around a name
                    // and yield the bare name. The set drops repeats.
                    out.insert((*it)[1].str());
                }
            }
        }
        return out;
    }

    static engine::SymbolLibrary* symbols_;
};

engine::SymbolLibrary* Assets::symbols_ = nullptr;

TEST_F(Assets, EveryRegisteredClassHasATimeline) {
    engine::ClipRegistry registry;
    game::registerGameClasses(registry);
    // Without this an empty registry would pass, as the loop would have nothing to check.
    ASSERT_FALSE(registry.names().empty());
    for (const auto& name : registry.names()) {
        EXPECT_NE(symbols_->find(name), nullptr) << "no timeline for the registered class " << name;
    }
}

TEST_F(Assets, EveryArtClassTheLoaderAndTheTimelinesNameExistsAndRasterises) {
    engine::ArtLibrary art(kAssets / "art");
    std::set<std::string> names;
    for (const auto& e : game::PreCacheLoader::schedule()) {
        names.insert(std::string(e.artClass));
    }
    // Counted here, before the names from the timelines and the code join the same set.
    EXPECT_EQ(names.size(), 319u) << "the loader's list names each class once";
    for (const engine::Symbol* s : symbols_->all()) {
        for (const auto& layer : s->layers) {
            if (layer.kind == engine::LayerKind::Art) {
                names.insert(layer.symbol);
            }
        }
    }
    // Only calls with a string literal directly after the bracket match; a name computed at run
    // time is not seen. The "re" delimiter is needed because the pattern itself holds a bracket
    // followed by a quote, which would end a plain raw string.
    const std::regex placed(
        R"re((?:PreCache|PreCacheFLAT|CacheShit|CacheShitMIP|DeadCache)\("([A-Za-z0-9_]+)")re");
    for (const auto& n : namedInCode(placed)) {
        names.insert(n);
    }
    for (const auto& n : names) {
        auto r = art.rasterize(n, false);
        EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().describe());
    }
}

TEST_F(Assets, EverySoundTheCodeAndTheTimelinesNameExistsAndDecodes) {
    std::set<std::string> files = namedInCode(std::regex(R"re("([A-Za-z0-9_]+\.mp3)")re"));
    // A known name that must turn up, which shows that the search of the sources really found
    // something.
    EXPECT_TRUE(files.count("song_glorvane2.mp3")) << "the title song is named in the code";
    for (const engine::Symbol* s : symbols_->all()) {
        for (const auto& sound : s->sounds) {
            files.insert(sound.file);
        }
    }
    engine::headless::HeadlessAudio audio(kAssets / "sounds");
    for (const auto& f : files) {
        // One check covers both faults: a duration above 0 is expected only of a file that is
        // there and decodes.
        EXPECT_GT(audio.durationMs(f), 0) << f << " is missing or does not decode";
    }
}

// The labels of all symbols go into one pool, so a label passes when some timeline has it, not
// necessarily the one the code sends there. Jumps to frame numbers have no quoted argument and are
// left out.
TEST_F(Assets, EveryLabelTheCodeJumpsToExistsOnSomeTimeline) {
    std::set<std::string> labels;
    for (const engine::Symbol* s : symbols_->all()) {
        for (const auto& [name, frame] : s->labels) {
            labels.insert(name);
        }
    }
    const auto named = namedInCode(std::regex(R"re(goto(?:AndStop|AndPlay)\("([^"]+)"\))re"));
    for (const auto& l : named) {
        EXPECT_TRUE(labels.count(l)) << "no timeline has the label \"" << l << "\"";
    }
}

TEST_F(Assets, EveryInstancePathTheCodeNeedsResolvesFromTheRoot) {
    // need("a.b.c") and find("a.b.c") from GameRoot: walk the timelines' layers by instance name.
    const auto paths = namedInCode(std::regex(R"re(need(?:<\w+>)?\("([A-Za-z0-9_.]+)"\))re"));
    ASSERT_FALSE(paths.empty());
    for (const auto& path : paths) {
        const engine::Symbol* at = symbols_->find("GameRoot");
        std::stringstream steps(path);
        std::string step;
        bool found = true;
        // Each step has to be found anew, so the flag is cleared first, and the walk stops at the
        // first name that no layer carries. For "a.b" the layer "a" is sought in GameRoot, then
        // "b" in the symbol that "a" places.
        while (found && std::getline(steps, step, '.')) {
            found = false;
            for (const auto& layer : at->layers) {
                if (layer.name == step) {
                    found = true;
                    // Only a clip layer leads down into another symbol's timeline; at a layer of
                    // another kind the walk stays where it is.
                    at = layer.kind == engine::LayerKind::Clip ? symbols_->find(layer.symbol) : at;
                    break;
                }
            }
        }
        EXPECT_TRUE(found) << "GameRoot has no instance path \"" << path << "\"";
    }
}

} // namespace
