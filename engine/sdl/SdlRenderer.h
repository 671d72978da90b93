// SdlRenderer: draws a Stage's display tree through an accelerated SDL renderer (OpenGL on desktop).
//
// Once per loop, after the ticks and before the present, SdlApp calls draw(). It clears to black and
// walks the tree from the root in display order: a clip's own content, then its children bottom to
// top. An invisible clip is skipped with its whole subtree; alpha multiplies down the tree; each
// clip's content is drawn with the full matrix (fit * the clip's stage matrix), so scale, rotation and
// mirroring are exact. The stage fills the window's height and is centred (engine/FitTransform.h).
//
// Content:
//   - Bitmap: one texture per PixelStore id, made on first draw from the store's premultiplied pixels
//     (split into tiles when a store is bigger than the renderer's largest texture), blended as
//     premultiplied alpha, filtered linearly, drawn as a textured quad whose vertex colour carries
//     the opacity.
//   - Rect: a filled quad in its colour, its alpha times the clip's.
//   - Text: rendered with SDL_ttf (DejaVuSans) at the size it shows on screen, left/centre/right in
//     its box, top-aligned, wrapped at the box's width; one texture per (text, pixel size, colour,
//     width, alignment), dropped once unused for a while.
// A bitmap that lies wholly outside the window makes no texture when drawn. Textures are also made
// ahead of time, before they show: each draw, after what it draws, makes textures for bitmaps that are
// off the window or hidden (invisible or fully transparent subtrees), then for the art library's
// shared stores that no clip shows yet, up to kPrefetchBytesPerDraw of pixels in all, so that a scene
// created hidden (the world behind the title) or art made ahead (the title, by the loader) is uploaded
// over the frames before it appears instead of all on the frame it does.
// Textures are made ahead only while all bitmap textures together stay under kPrefetchCeilingBytes, so
// that the town's whole library is not held in video memory (on a software driver that is the game's
// own memory) just because it exists. Bitmap textures stay for the run unless their total passes a
// budget; then the least recently drawn go first (textures made ahead never push out others). Stores must not
// change after their first draw (Bitmap.h promises they never do). Once a store is uploaded it lets go of
// its pixels when it can make them again (PixelStore::release), so the texture is the bitmap's one copy;
// an evicted texture's store rasterises its pixels again when it next shows (about 1 ms for most of the
// town's art), and is never made ahead, which would rasterise bitmaps that may not show at all.
//
// Debug outlines (setDebugOutlines) draw, above everything, the outline of every clip with Rect
// content, hidden ones included: that is how invisible floors, walls and sensors are seen. Each is
// drawn in the colour its styler gives (magenta without one), its label in 12 px text above its
// top-left corner.
//
// Ownership: SdlRenderer owns its textures and fonts, not the SDL_Renderer, which must outlive it. It
// is used from the game's one thread, never during a tick.
#pragma once

#include "engine/DebugOutline.h"
#include "engine/FitTransform.h"
#include "engine/Geometry.h"
#include "engine/Timeline.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {
class Clip;
class Stage;
struct PixelStore;
} // namespace engine

namespace engine::sdl {

/// One quad handed to SDL, as the quad recording keeps it: the texture (its number among the draw's
/// textures, 0 for a filled rectangle) and its size, the four corners in output pixels and its alpha.
struct QuadRecord {
    int texture = 0;
    int texW = 0, texH = 0;
    float x[4] = {}, y[4] = {};
    std::uint8_t alpha = 255;
};

/// What the last draw() did, for the verbose report and benchmarks.
struct RenderStats {
    int quads = 0;                    ///< textured and filled quads handed to SDL
    int culled = 0;                   ///< quads skipped because they lay wholly outside the window
    int texturesCreated = 0;          ///< bitmap and text textures made during this draw
    int texturesPrefetched = 0;       ///< of them, bitmap textures made ahead for bitmaps not shown
    std::size_t bitmapBytes = 0;      ///< video memory held by bitmap textures after this draw
    std::vector<QuadRecord> recorded; ///< the quads drawn, while recording is on (setQuadRecording)
};

class SdlRenderer {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    /// Bitmap textures above this many bytes are evicted, least recently drawn first.
    static constexpr std::size_t kBitmapBudgetBytes = std::size_t(40) << 20;
    /// Textures are made ahead of their first showing only while the bitmap textures stay below this.
    static constexpr std::size_t kPrefetchCeilingBytes = std::size_t(16) << 20;
    /// Pixels of textures made ahead of time per draw (a 1024 x 768 bitmap is 3 MB).
    static constexpr std::size_t kPrefetchBytesPerDraw = std::size_t(4) << 20;
    /// A text texture not drawn for this many draws is dropped.
    static constexpr std::uint64_t kTextKeepDraws = 120;
    /// Text is rendered at its size on screen up to this many pixels, then in steps of a fifth up to
    /// kMostTextPixels, and scaled up from there.
    static constexpr int kExactTextPixels = 48;
    static constexpr int kMostTextPixels = 128;
    /// The pixel size a text of `size` pixels on screen is rendered at.
    static int textPixels(double size);
    /// Pixel size of warmUp()'s sample text.
    static constexpr int kWarmUpTextSize = 16;

    /// Draws into `renderer`, which must outlive this object. A font that cannot be opened is reported
    /// once on `log`; text is then not drawn, everything else is.
    SdlRenderer(SDL_Renderer* renderer, std::ostream& log, std::filesystem::path fontFile = kDefaultFont);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// The fit of `stage`'s design area in the renderer's current output size.
    FitTransform fitFor(const Stage& stage) const;

    /// Clears to black and draws the tree of `stage` (which must have started). Does not present.
    void draw(const Stage& stage);

    /// Draws `stage` as draw() does, after a sample text, and waits until the driver has done it all:
    /// what the first draw pays once (shaders compiled, the font opened, the first textures uploaded)
    /// is paid here. For the start of a run, before frames are timed; does not present.
    void warmUp(const Stage& stage);

    /// Turns the debug outlines on or off; `styler` (may be empty) colours and labels each box.
    void setDebugOutlines(bool on, OutlineStyler styler = {}) {
        debugOutlines_ = on;
        styler_ = std::move(styler);
    }
    /// While on, each draw keeps its quads in lastStats().recorded (for the bare-stack comparison).
    void setQuadRecording(bool on) { recordQuads_ = on; }
    bool debugOutlines() const { return debugOutlines_; }

    /// The SDL render driver's name ("opengl", "opengles2", ... "software").
    std::string driverName() const;
    const RenderStats& lastStats() const { return stats_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }

private:
    struct Tile {
        SDL_Texture* texture = nullptr;
        int x = 0, y = 0, w = 0, h = 0;
    };
    struct BitmapTexture {
        std::vector<Tile> tiles;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };
    struct TextKey {
        std::string text;
        int pixelSize = 0;
        std::uint32_t rgb = 0;
        int wrapWidth = 0;
        int align = 0;
        auto operator<=>(const TextKey&) const = default;
    };
    struct TextTexture {
        SDL_Texture* texture = nullptr; ///< nullptr when the text could not be rendered
        int w = 0, h = 0;
        std::uint64_t lastUsed = 0;
    };

    void drawClip(const Clip& clip, const Matrix& parent, double parentAlpha);
    void drawBitmap(const PixelStore& store, const Matrix& m, double alpha);
    /// True when `local` (in the space `m` maps from) overlaps the window.
    bool onScreen(const Matrix& m, const Rect& local) const;
    /// Makes the texture of `store` ahead of its first showing, if this draw's allowance permits.
    /// False when the allowance is spent and the store still waits.
    bool prefetch(const PixelStore& store);
    /// Prefetches the bitmaps of `clip` and all its descendants (a subtree that is not drawn).
    void prefetchTree(const Clip& clip);
    void drawRect(const Clip& clip, const Matrix& m, double alpha);
    void drawText(const Clip& clip, const Matrix& m, double alpha);
    void drawOutlines(const Clip& clip, const Matrix& parent);
    /// Draws `local` (in the clip's space) through `m`; `texture` may be nullptr for a filled quad.
    void quad(SDL_Texture* texture, const Matrix& m, const Rect& local, std::uint8_t r, std::uint8_t g,
              std::uint8_t b, std::uint8_t a);
    BitmapTexture* textureOf(const PixelStore& store);
    const TextTexture* textTexture(const TextKey& key);
    TTF_Font* font(int pixelSize);
    void evict();

    SDL_Renderer* renderer_;
    std::ostream& log_;
    std::filesystem::path fontFile_;
    bool ttfStarted_ = false;
    bool fontFailed_ = false;
    bool premultipliedFailed_ = false;
    bool recordQuads_ = false;
    std::map<SDL_Texture*, int> recordedTextures_;
    bool debugOutlines_ = false;
    OutlineStyler styler_;
    int maxTexture_ = 4096;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    std::uint64_t drawCount_ = 0;
    RenderStats stats_;
    std::size_t bitmapBytes_ = 0;
    std::size_t prefetchLeft_ = 0; ///< what this draw may still make ahead
    std::size_t nextShared_ = 0;   ///< the first of the art library's shared stores not fetched yet
    std::map<std::uint64_t, BitmapTexture> bitmaps_;
    std::map<TextKey, TextTexture> texts_;
    std::map<int, TTF_Font*> fonts_;
};

} // namespace engine::sdl
