#include "engine/SymbolLibrary.h"

#include "engine/JsonText.h"
#include "engine/JsonTree.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

namespace {

using Value = JsonTree::Value;

/// Where a value stands in the document, as a chain of the steps to it from the root; its JSON pointer
/// ("/layers/3/keys/0") is made only for a fault.
struct Place {
    const Place* parent = nullptr;
    std::string_view member; // the step's member name, or empty for an element
    std::size_t index = 0;   // the step's element index

    Place at(std::string_view name) const { return {this, name, 0}; }
    Place element(std::size_t i) const { return {this, {}, i}; }

    std::string pointer() const {
        if (parent == nullptr) {
            return {};
        }
        return parent->pointer() + "/" + (member.empty() ? std::to_string(index) : std::string(member));
    }
};

/// A failed check while reading a parsed document: where it is and what was expected.
struct Fault {
    std::string where;
    std::string message;
};

// Reads typed fields, recording the place of a fault. Each getter returns false after recording the
// first fault; callers stop at the first fault.
class Reader {
public:
    std::optional<Fault> fault;

    bool number(Value obj, std::string_view key, const Place& at, double& out) {
        const auto it = obj.find(key);
        if (!it) {
            return true;
        }
        if (!it->isNumber()) {
            return fail(at.at(key), "expected a number");
        }
        out = it->number();
        if (!std::isfinite(out)) {
            return fail(at.at(key), "expected a finite number");
        }
        return true;
    }
    bool integer(Value obj, std::string_view key, const Place& at, int& out, int lo, int hi) {
        const auto it = obj.find(key);
        if (!it) {
            return true;
        }
        if (!it->isInteger()) {
            return fail(at.at(key), "expected an integer");
        }
        const auto v =
            it->isUnsigned() && it->natural() > std::uint64_t(hi) ? (long long)hi + 1 : it->integer();
        if (v < lo || v > hi) {
            return fail(at.at(key),
                        "expected an integer from " + std::to_string(lo) + " to " + std::to_string(hi));
        }
        out = int(v);
        return true;
    }
    bool string(Value obj, std::string_view key, const Place& at, std::string& out) {
        const auto it = obj.find(key);
        if (!it) {
            return true;
        }
        if (!it->isString()) {
            return fail(at.at(key), "expected a string");
        }
        out = it->string();
        return true;
    }
    bool boolean(Value obj, std::string_view key, const Place& at, bool& out) {
        const auto it = obj.find(key);
        if (!it) {
            return true;
        }
        if (!it->isBoolean()) {
            return fail(at.at(key), "expected true or false");
        }
        out = it->boolean();
        return true;
    }
    bool color(Value obj, std::string_view key, const Place& at, Color& out) {
        std::string text;
        if (!string(obj, key, at, text) || text.empty()) {
            return !fault;
        }
        const bool shapeOk =
            text[0] == '#' && (text.size() == 7 || text.size() == 9) &&
            std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(c); });
        if (!shapeOk) {
            return fail(at.at(key), "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        }
        auto byte = [&](size_t i) { return std::uint8_t(std::stoi(text.substr(i, 2), nullptr, 16)); };
        out = {byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : std::uint8_t(255)};
        return true;
    }
    bool fail(const Place& where, std::string message) {
        if (!fault) {
            fault = Fault{where.pointer(), std::move(message)};
        }
        return false;
    }
};

bool readTransformFields(Reader& r, Value obj, const Place& at, Transform& t) {
    return r.number(obj, "x", at, t.x) && r.number(obj, "y", at, t.y) && r.number(obj, "sx", at, t.scaleX) &&
           r.number(obj, "sy", at, t.scaleY) && r.number(obj, "rot", at, t.rotation) &&
           r.number(obj, "alpha", at, t.alpha) && r.boolean(obj, "visible", at, t.visible);
}

bool readLayer(Reader& r, Value obj, const Place& at, int frames, Layer& layer) {
    if (!obj.isObject()) {
        return r.fail(at, "expected a layer object");
    }
    std::string kind = "clip";
    if (!r.string(obj, "kind", at, kind)) {
        return false;
    }
    if (kind == "clip") {
        layer.kind = LayerKind::Clip;
    } else if (kind == "art") {
        layer.kind = LayerKind::Art;
    } else if (kind == "rect") {
        layer.kind = LayerKind::Rect;
    } else if (kind == "text") {
        layer.kind = LayerKind::Text;
    } else {
        return r.fail(at.at("kind"), "unknown layer kind \"" + kind + "\" (clip, art, rect or text)");
    }
    const char* symbolKey = layer.kind == LayerKind::Art ? "art" : "symbol";
    if (!r.string(obj, symbolKey, at, layer.symbol) || !r.string(obj, "name", at, layer.name)) {
        return false;
    }
    if ((layer.kind == LayerKind::Clip || layer.kind == LayerKind::Art) && layer.symbol.empty()) {
        return r.fail(at, std::string("a ") + kind + " layer needs \"" + symbolKey + "\"");
    }
    layer.from = 1;
    layer.to = frames;
    if (!r.integer(obj, "from", at, layer.from, 1, frames) ||
        !r.integer(obj, "to", at, layer.to, 1, frames)) {
        return false;
    }
    if (layer.to < layer.from) {
        return r.fail(at.at("to"), "the span ends before it starts");
    }
    Keyframe first;
    first.frame = layer.from;
    if (!readTransformFields(r, obj, at, first.transform) || !r.boolean(obj, "tween", at, first.tween)) {
        return false;
    }
    layer.keys.push_back(first);
    if (const auto keys = obj.find("keys")) {
        const Place keysAt = at.at("keys");
        if (!keys->isArray()) {
            return r.fail(keysAt, "expected an array of keys");
        }
        layer.keys.reserve(1 + keys->size());
        std::size_t i = 0;
        for (const Value k : *keys) {
            const Place kat = keysAt.element(i);
            if (!k.isObject() || !k.contains("frame")) {
                return r.fail(kat, "expected a key object with \"frame\"");
            }
            Keyframe key;
            key.transform = layer.keys.back().transform;
            if (!r.integer(k, "frame", kat, key.frame, layer.from, layer.to) ||
                !readTransformFields(r, k, kat, key.transform) || !r.boolean(k, "tween", kat, key.tween)) {
                return false;
            }
            if (key.frame <= layer.keys.back().frame && !(i == 0 && key.frame == layer.from)) {
                return r.fail(kat.at("frame"), "keys must come in increasing frame order");
            }
            if (key.frame == layer.keys.back().frame) {
                layer.keys.back() = key;
            } else {
                layer.keys.push_back(key);
            }
            ++i;
        }
    }
    layer.width = 0;
    layer.height = 0;
    if (!r.number(obj, "left", at, layer.left) || !r.number(obj, "top", at, layer.top) ||
        !r.number(obj, "w", at, layer.width) || !r.number(obj, "h", at, layer.height) ||
        !r.color(obj, "color", at, layer.color) || !r.string(obj, "text", at, layer.text) ||
        !r.number(obj, "size", at, layer.textSize)) {
        return false;
    }
    if (layer.width < 0 || layer.height < 0) {
        return r.fail(at, "a box cannot have a negative size");
    }
    std::string align = "left";
    if (!r.string(obj, "align", at, align)) {
        return false;
    }
    if (align == "left") {
        layer.align = TextAlign::Left;
    } else if (align == "center") {
        layer.align = TextAlign::Center;
    } else if (align == "right") {
        layer.align = TextAlign::Right;
    } else {
        return r.fail(at.at("align"), "expected \"left\", \"center\" or \"right\"");
    }
    return true;
}

Result<Symbol> readSymbol(Value doc, const std::string& file, std::string_view expectedName) {
    Reader r;
    Symbol symbol;
    const Place root;
    auto error = [&]() { return LoadError{file, 0, 0, r.fault->where, r.fault->message}; };
    if (!doc.isObject()) {
        return LoadError{file, 0, 0, "", "expected a timeline object"};
    }
    if (!doc.contains("symbol")) {
        return LoadError{file, 0, 0, "/symbol", "missing the symbol's class name"};
    }
    if (!doc.contains("frames")) {
        return LoadError{file, 0, 0, "/frames", "missing the frame count"};
    }
    if (!r.string(doc, "symbol", root, symbol.className) ||
        !r.integer(doc, "frames", root, symbol.frames, 1, 1000000)) {
        return error();
    }
    if (symbol.className.empty()) {
        return LoadError{file, 0, 0, "/symbol", "the class name is empty"};
    }
    if (!expectedName.empty() && symbol.className != expectedName) {
        return LoadError{file, 0, 0, "/symbol",
                         "names \"" + symbol.className + "\" but the file is for \"" +
                             std::string(expectedName) + "\""};
    }

    if (const auto labels = doc.find("labels")) {
        if (!labels->isArray()) {
            return LoadError{file, 0, 0, "/labels", "expected an array of [name, frame] pairs"};
        }
        for (const Value pair : *labels) {
            auto at = [&] { return root.at("labels").element(symbol.labels.size()).pointer(); };
            if (!pair.isArray() || pair.size() != 2 || !pair[0].isString() || !pair[1].isInteger()) {
                return LoadError{file, 0, 0, at(), "expected a [name, frame] pair"};
            }
            const std::string name(pair[0].string());
            const Value frameValue = pair[1];
            const auto frame = frameValue.isUnsigned() && frameValue.natural() > std::uint64_t(INT_MAX)
                                   ? (long long)INT_MAX + 1
                                   : frameValue.integer();
            if (name.empty()) {
                return LoadError{file, 0, 0, at(), "a label needs a name"};
            }
            if (frame < 1 || frame > symbol.frames) {
                return LoadError{file, 0, 0, at(),
                                 "label \"" + name + "\" is on frame " + std::to_string(frame) +
                                     ", outside 1 to " + std::to_string(symbol.frames)};
            }
            if (symbol.frameOf(name)) {
                return LoadError{file, 0, 0, at(), "label \"" + name + "\" defined twice"};
            }
            symbol.labels.emplace_back(name, int(frame));
        }
    }

    if (const auto layers = doc.find("layers")) {
        if (!layers->isArray()) {
            return LoadError{file, 0, 0, "/layers", "expected an array of layers"};
        }
        symbol.layers.reserve(layers->size());
        const Place layersAt = root.at("layers");
        for (const Value layerValue : *layers) {
            Layer layer;
            if (!readLayer(r, layerValue, layersAt.element(symbol.layers.size()), symbol.frames, layer)) {
                return error();
            }
            symbol.layers.push_back(std::move(layer));
        }
    }

    if (const auto sounds = doc.find("sounds")) {
        if (!sounds->isArray()) {
            return LoadError{file, 0, 0, "/sounds", "expected an array of sounds"};
        }
        const Place soundsAt = root.at("sounds");
        for (const Value s : *sounds) {
            const Place at = soundsAt.element(symbol.sounds.size());
            if (!s.isObject() || !s.contains("frame") || !s.contains("file")) {
                return LoadError{file, 0, 0, at.pointer(),
                                 "expected a sound object with \"frame\" and \"file\""};
            }
            FrameSound sound;
            std::string sync = "event";
            if (!r.integer(s, "frame", at, sound.frame, 1, symbol.frames) ||
                !r.string(s, "file", at, sound.file) || !r.string(s, "sync", at, sync) ||
                !r.boolean(s, "loop", at, sound.loop)) {
                return error();
            }
            if (sync == "event") {
                sound.sync = SoundSync::Event;
            } else if (sync == "stream") {
                sound.sync = SoundSync::Stream;
            } else {
                return LoadError{file, 0, 0, at.at("sync").pointer(), "expected \"event\" or \"stream\""};
            }
            if (sound.file.empty()) {
                return LoadError{file, 0, 0, at.at("file").pointer(), "a sound needs a file name"};
            }
            symbol.sounds.push_back(std::move(sound));
        }
        std::stable_sort(symbol.sounds.begin(), symbol.sounds.end(),
                         [](const FrameSound& a, const FrameSound& b) { return a.frame < b.frame; });
        for (size_t i = 0; i < symbol.sounds.size(); ++i) {
            FrameSound& s = symbol.sounds[i];
            if (s.sync == SoundSync::Stream) {
                s.until = i + 1 < symbol.sounds.size() ? std::max(s.frame, symbol.sounds[i + 1].frame - 1)
                                                       : symbol.frames;
            }
        }
    }
    return symbol;
}

/// The symbol of a text that the lean tree refused: read by nlohmann's parser, whose faults (with
/// their line and column) are the text's errors.
Result<Symbol> parseThroughDocument(std::string_view text, const std::string& file,
                                    std::string_view expectedName) {
    auto parsed = parseJsonText(text, file, "malformed JSON: ");
    if (!parsed.ok()) {
        return parsed.error();
    }
    JsonTree tree;
    tree.readFrom(parsed.value());
    return readSymbol(tree.root(), file, expectedName);
}

/// The symbol of `text`, read into `tree` (a tree reused from file to file keeps its nodes' memory).
Result<Symbol> parseWith(JsonTree& tree, std::string_view text, const std::string& file,
                         std::string_view expectedName) {
    if (tree.read(text)) {
        return readSymbol(tree.root(), file, expectedName);
    }
    return parseThroughDocument(text, file, expectedName);
}

} // namespace

Result<Symbol> SymbolLibrary::parse(std::string_view text, const std::string& file,
                                    std::string_view expectedName) {
    JsonTree tree;
    return parseWith(tree, text, file, expectedName);
}

Result<Symbol> SymbolLibrary::parseThroughNlohmann(std::string_view text, const std::string& file,
                                                   std::string_view expectedName) {
    return parseThroughDocument(text, file, expectedName);
}

namespace {

/// A depth-first walk of the clip layers that reports each cycle once, as the chain of class names
/// from the first symbol of the cycle back to it ("A -> B -> A"), in the file whose layer closes it.
struct NestingCheck {
    enum class Mark { Open, Done };
    const SymbolLibrary& library;
    std::vector<LoadError>& errors;
    std::map<const Symbol*, Mark> marks;
    std::vector<const Symbol*> chain;

    void visit(const Symbol& symbol, const std::filesystem::path& folder) {
        if (marks.count(&symbol)) {
            return;
        }
        marks[&symbol] = Mark::Open;
        chain.push_back(&symbol);
        for (size_t i = 0; i < symbol.layers.size(); ++i) {
            const Layer& layer = symbol.layers[i];
            const Symbol* child = layer.kind == LayerKind::Clip ? library.find(layer.symbol) : nullptr;
            if (!child) {
                continue;
            }
            const auto mark = marks.find(child);
            if (mark == marks.end()) {
                visit(*child, folder);
            } else if (mark->second == Mark::Open) {
                report(*child, folder);
            }
        }
        chain.pop_back();
        marks[&symbol] = Mark::Done;
    }

    void report(const Symbol& first, const std::filesystem::path& folder) {
        const auto start = std::find(chain.begin(), chain.end(), &first);
        std::string names;
        for (auto it = start; it != chain.end(); ++it) {
            names += (*it)->className + " -> ";
        }
        names += first.className;
        // The layer of the cycle's last symbol that leads back to the first.
        const Symbol& last = *chain.back();
        size_t layerIndex = 0;
        while (layerIndex < last.layers.size() && !(last.layers[layerIndex].kind == LayerKind::Clip &&
                                                    last.layers[layerIndex].symbol == first.className)) {
            ++layerIndex;
        }
        errors.push_back({(folder / (last.className + ".json")).string(), 0, 0,
                          "/layers/" + std::to_string(layerIndex) + "/symbol",
                          "the symbol contains itself: " + names});
    }
};

/// The threads that read a folder of timelines, the calling one included. The game's folder takes no less
/// time on more: its largest file, near half of its text, is read by one thread while the others share
/// the rest, and four threads are done with that rest before it.
constexpr unsigned kMostReadingThreads = 4;

/// Reads a regular file whole into `text`, in one read of its size; false when it cannot be read.
bool readText(const std::filesystem::path& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool whole = false;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        text.resize(static_cast<std::size_t>(status.st_size));
        std::size_t got = 0;
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        whole = got == text.size();
    }
    ::close(fd);
    return whole;
}

/// What a reading thread keeps from file to file: the memory of the last text and of its tree.
struct ReadingSpace {
    std::string text;
    JsonTree tree;
};

/// One timeline file read and parsed, its name checked against the file's.
Result<Symbol> readFile(const std::filesystem::path& path, ReadingSpace& space) {
    if (!readText(path, space.text)) {
        return LoadError{path.string(), 0, 0, "", "cannot be read"};
    }
    auto symbol = parseWith(space.tree, space.text, path.string(), path.stem().string());
    // The memory of a text larger than most goes back at once: kept, it would stay with the thread while
    // the small files that come after it need none of it.
    constexpr std::size_t kLargestKept = 256 * 1024;
    if (space.text.size() > kLargestKept) {
        space = ReadingSpace{};
    }
    return symbol;
}

} // namespace

std::vector<LoadError> SymbolLibrary::loadFolder(const std::filesystem::path& folder, SymbolLibrary& into) {
    std::vector<LoadError> errors;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        errors.push_back({folder.string(), 0, 0, "", "the timeline folder does not exist"});
        return errors;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // In one folder, the order of the paths is the order of their names as text (which is quicker to
    // compare than a path).
    std::sort(files.begin(), files.end(), [](const std::filesystem::path& a, const std::filesystem::path& b) {
        return a.native() < b.native();
    });
    // Reading and parsing the files is most of a launch's work: a few threads share it, each taking the
    // next file nobody has taken, largest first (one file holds near half the text: started last, it
    // would keep one thread busy long after the others were done), and the symbols and errors are then
    // taken in file order as one thread would have.
    std::vector<std::size_t> order(files.size());
    {
        std::vector<std::uintmax_t> size(files.size());
        for (std::size_t i = 0; i < files.size(); ++i) {
            order[i] = i;
            size[i] = std::filesystem::file_size(files[i], ec);
            size[i] = ec ? 0 : size[i];
        }
        std::stable_sort(order.begin(), order.end(),
                         [&size](std::size_t a, std::size_t b) { return size[a] > size[b]; });
    }
    std::vector<std::optional<Result<Symbol>>> read(files.size());
    std::atomic<std::size_t> next{0};
    auto readFiles = [&files, &order, &read, &next] {
        ReadingSpace space;
        for (std::size_t taken = next++; taken < files.size(); taken = next++) {
            read[order[taken]] = readFile(files[order[taken]], space);
        }
    };
    {
        const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, kMostReadingThreads) - 1;
        std::vector<std::jthread> threads;
        for (unsigned i = 0; i < helpers && i + 1 < files.size(); ++i) {
            try {
                threads.emplace_back(readFiles);
            } catch (const std::system_error&) {
                break; // no thread to be had: the ones there are (this one at least) read it all
            }
        }
        readFiles();
    } // the helpers are joined here
#ifdef __GLIBC__
    // Each reading thread allocated from an arena of its own, which keeps the pages of the texts and parse
    // trees it freed; nothing allocates from those arenas again, so they go back to the system now (about
    // 17 MB of a window run's peak).
    malloc_trim(0);
#endif
    for (auto& symbol : read) {
        if (!symbol->ok()) {
            errors.push_back(symbol->error());
            continue;
        }
        into.add(std::move(symbol->value()));
    }
    // Every clip layer must name a symbol the library has.
    for (const auto& path : files) {
        const Symbol* s = into.find(path.stem().string());
        if (!s) {
            continue;
        }
        for (size_t i = 0; i < s->layers.size(); ++i) {
            const Layer& layer = s->layers[i];
            if (layer.kind == LayerKind::Clip && !into.find(layer.symbol)) {
                const std::filesystem::path wanted = folder / (layer.symbol + ".json");
                errors.push_back({path.string(), 0, 0, "/layers/" + std::to_string(i) + "/symbol",
                                  "no timeline for symbol \"" + printable(layer.symbol) + "\": no file " +
                                      printable(wanted.string())});
            }
        }
    }
    // No symbol may contain itself, directly or through others: its clip would nest without end.
    NestingCheck nesting{into, errors, {}, {}};
    for (const auto& path : files) {
        if (const Symbol* s = into.find(path.stem().string())) {
            nesting.visit(*s, path.parent_path());
        }
    }
    return errors;
}

void SymbolLibrary::add(Symbol symbol) {
    auto name = symbol.className;
    symbols_[name] = std::make_unique<Symbol>(std::move(symbol));
}

const Symbol* SymbolLibrary::find(std::string_view className) const {
    auto it = symbols_.find(className);
    return it == symbols_.end() ? nullptr : it->second.get();
}

std::vector<const Symbol*> SymbolLibrary::all() const {
    std::vector<const Symbol*> out;
    for (const auto& [name, symbol] : symbols_) {
        out.push_back(symbol.get());
    }
    return out;
}

std::vector<std::string> SymbolLibrary::artClasses() const {
    std::set<std::string, std::less<>> names;
    for (const auto& [name, symbol] : symbols_) {
        for (const Layer& layer : symbol->layers) {
            if (layer.kind == LayerKind::Art) {
                names.insert(layer.symbol);
            }
        }
    }
    return {names.begin(), names.end()};
}

} // namespace engine
