/*
 * Draws the stage's tree of clips with SDL, keeping a texture for each bitmap and each rendered
 * text between draws. draw() clears the output, walks the tree with matrix and opacity multiplied
 * down from parent to child, and sends the shapes through quad(), which culls what lies outside
 * the output. What is left of a byte allowance then uploads bitmaps that do not show yet, and
 * evict() drops old textures last. drawCount_ is the clock of all this: a texture stamped with its
 * current value was used in this draw and is kept.
 */
#include "engine/sdl/SdlRenderer.h"

#include "engine/ArtLibrary.h"
#include "engine/Bitmap.h"
#include "engine/Clip.h"
#include "engine/Stage.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <ostream>

namespace engine::sdl {

namespace {

// Values outside 0 to 1 are clamped first, so the cast cannot wrap; 0.5 gives 127.5, which rounds
// to 128.
std::uint8_t toByte(double unit) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0, 1.0) * 255.0));
}

/// Source colour already multiplied by its alpha: out = src + dst * (1 - srcAlpha).
SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

constexpr int kOutlineLabelPixels = 12;

} // namespace

// The smaller of the two texture limits becomes the side of the square tiles in textureOf(). A
// renderer that reports no limit leaves maxTexture_ at its initial value. If SDL_ttf does not
// start, fontFailed_ makes font() return null from then on, and the rest still draws.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::ostream& log, std::filesystem::path fontFile)
    : renderer_(renderer), log_(log), fontFile_(std::move(fontFile)) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 &&
        info.max_texture_height > 0) {
        maxTexture_ = std::min(info.max_texture_width, info.max_texture_height);
    }
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_) {
        log_ << "text: SDL_ttf could not start (" << TTF_GetError() << "); text fields are not drawn\n";
        fontFailed_ = true;
    }
}

// The SDL_Renderer is not owned but must still exist here, because its textures are destroyed
// through it. Fonts are closed before TTF_Quit(), which ends the library they belong to.
SdlRenderer::~SdlRenderer() {
    for (auto& [id, bitmap] : bitmaps_) {
        for (Tile& tile : bitmap.tiles) {
            SDL_DestroyTexture(tile.texture);
        }
    }
    for (auto& [key, text] : texts_) {
        // A text that failed to render is kept with a null texture, while a bitmap tile enters its
        // list only once its texture exists.
        if (text.texture) {
            SDL_DestroyTexture(text.texture);
        }
    }
    for (auto& [size, f] : fonts_) {
        TTF_CloseFont(f);
    }
    if (ttfStarted_) {
        TTF_Quit();
    }
}

std::string SdlRenderer::driverName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) {
        return "";
    }
    return info.name;
}

FitTransform SdlRenderer::fitFor(const Stage& stage) const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return FitTransform::fitHeight(stage.designWidth(), stage.designHeight(), w, h);
}

// The count goes up before anything is drawn, since textures are stamped with it on use. The
// output size is read once here, and the culling in quad() and onScreen() relies on it for the
// whole draw.
void SdlRenderer::draw(const Stage& stage) {
    ++drawCount_;
    stats_ = {};
    recordedTextures_.clear();
    prefetchLeft_ = kPrefetchBytesPerDraw;
    SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    const Matrix fit = fitFor(stage).matrix();
    drawClip(stage.root(), fit, 1.0);
    if (debugOutlines_) {
        drawOutlines(stage.root(), fit);
    }
    // Then the art library's shared stores, which clips may show later (the title over the loader).
    const std::vector<const PixelStore*>& shared = stage.art().sharedStores();
    // nextShared_ carries over from draw to draw. When prefetch() returns false the allowance is
    // spent, and the same store is tried again next time.
    while (nextShared_ < shared.size() && prefetch(*shared[nextShared_])) {
        ++nextShared_;
    }
    // By now every bitmap shown carries the current drawCount_, which is how evict() knows to
    // spare it.
    evict();
    stats_.bitmapBytes = bitmapBytes_;
}

void SdlRenderer::warmUp(const Stage& stage) {
    // A sample text first (the font opened, a glyph texture made and drawn), then the stage, whose clear
    // covers it; reading one pixel back makes the driver finish everything it deferred.
    SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
    // quad() culls against the output size, so it is read before the sample is drawn, ahead of the
    // reading in draw().
    if (const TextTexture* text = textTexture(TextKey{"Ag", kWarmUpTextSize, 0xFFFFFF, 0, 0});
        text != nullptr && text->texture != nullptr) {
        quad(text->texture, Matrix{}, Rect::fromSize(0, 0, text->w, text->h), 255, 255, 255, 255);
    }
    draw(stage);
    std::uint32_t pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

// Opacity multiplies down the tree: a clip at 0.5 inside a parent at 0.5 draws at 0.25. A clip's
// own content comes before its children, so they paint over it. A hidden branch is not drawn, but
// its bitmaps may be uploaded ahead.
void SdlRenderer::drawClip(const Clip& clip, const Matrix& parent, double parentAlpha) {
    if (!clip.visible()) {
        prefetchTree(clip);
        return;
    }
    const double alpha = parentAlpha * std::clamp(clip.alpha(), 0.0, 1.0);
    if (alpha <= 0) {
        prefetchTree(clip); // nothing below can show either
        return;
    }
    const Matrix m = parent * clip.localMatrix();
    switch (clip.contentKind()) {
    case ContentKind::Bitmap:
        if (clip.bitmap()) {
            drawBitmap(*clip.bitmap(), m, alpha);
        }
        break;
    case ContentKind::Rect:
        drawRect(clip, m, alpha);
        break;
    case ContentKind::Text:
        drawText(clip, m, alpha);
        break;
    case ContentKind::None:
        break;
    }
    for (const auto& child : clip.children()) {
        drawClip(*child, m, alpha);
    }
}

// Draws `local`, given in the clip's own units, through `m` as a textured or, with a null texture,
// plain coloured quad. The four corners are transformed one by one, so rotation and skew work. The
// colour is multiplied with the texture, so white leaves it unchanged.
void SdlRenderer::quad(SDL_Texture* texture, const Matrix& m, const Rect& local, std::uint8_t r,
                       std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    const Point corners[4] = {m.apply({local.left, local.top}), m.apply({local.right, local.top}),
                              m.apply({local.right, local.bottom}), m.apply({local.left, local.bottom})};
    double minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // The test uses the box around the corners, so a rotated quad just past a corner of the window
    // may still be sent, but a visible one is never dropped. A box that only touches the edge
    // counts as outside.
    if (maxX <= 0 || maxY <= 0 || minX >= outputWidth_ || minY >= outputHeight_) {
        ++stats_.culled;
        return;
    }
    static constexpr float kU[4] = {0, 1, 1, 0};
    static constexpr float kV[4] = {0, 0, 1, 1};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = {static_cast<float>(corners[i].x), static_cast<float>(corners[i].y)};
        v[i].color = {r, g, b, a};
        v[i].tex_coord = {kU[i], kV[i]};
    }
    // Two triangles share the diagonal from top left to bottom right.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
    ++stats_.quads;
    if (recordQuads_) {
        QuadRecord q;
        if (texture) {
            // Textures are numbered from 1 in the order they first appear in a draw; emplace keeps
            // the number of one already seen. Records can so be compared without pointers.
            q.texture = recordedTextures_.emplace(texture, int(recordedTextures_.size()) + 1).first->second;
            SDL_QueryTexture(texture, nullptr, nullptr, &q.texW, &q.texH);
        }
        for (int i = 0; i < 4; ++i) {
            q.x[i] = v[i].position.x;
            q.y[i] = v[i].position.y;
        }
        q.alpha = a;
        stats_.recorded.push_back(q);
    }
}

// Returns the store's cached texture, or uploads its pixels now, whatever the prefetch allowance.
// The result is never null, but its tile list is empty when nothing could be made.
SdlRenderer::BitmapTexture* SdlRenderer::textureOf(const PixelStore& store) {
    auto found = bitmaps_.find(store.id);
    if (found != bitmaps_.end()) {
        return &found->second;
    }
    BitmapTexture made;
    // A store that let go of its pixels after an earlier upload makes them again for this one.
    if (!store.restore()) {
        log_ << "draw: the pixels of a bitmap of " << store.width << "x" << store.height
             << " cannot be made again; it is not drawn\n";
        // The empty entry is cached, so the failure is not tried and logged again at each draw
        // while it stays there.
        return &bitmaps_.emplace(store.id, std::move(made)).first->second;
    }
    const SDL_BlendMode blend = premultipliedBlend();
    // A picture larger than maxTexture_ is cut into tiles. With a limit of 4096, a 5000x3000 store
    // gives one tile of 4096x3000 at x = 0 and one of 904x3000 at x = 4096. Each upload starts at
    // the tile's first pixel and steps by the full row of the store.
    for (int y = 0; y < store.height; y += maxTexture_) {
        for (int x = 0; x < store.width; x += maxTexture_) {
            Tile tile{nullptr, x, y, std::min(maxTexture_, store.width - x),
                      std::min(maxTexture_, store.height - y)};
            tile.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             tile.w, tile.h);
            if (!tile.texture) {
                log_ << "draw: no texture for a bitmap of " << store.width << "x" << store.height << " ("
                     << SDL_GetError() << ")\n";
                // The other tiles are still made, so the picture shows with a gap.
                continue;
            }
            SDL_UpdateTexture(tile.texture, nullptr,
                              store.pixels.data() + std::size_t(y) * std::size_t(store.width) +
                                  std::size_t(x),
                              store.width * 4);
            if (SDL_SetTextureBlendMode(tile.texture, blend) != 0 && !premultipliedFailed_) {
                premultipliedFailed_ = true;
                log_ << "draw: the renderer has no premultiplied blending (" << SDL_GetError()
                     << "); edges of bitmaps may look dark\n";
            }
            // The failure is remembered for the whole renderer: every later tile falls back too,
            // and the message appears once.
            if (premultipliedFailed_) {
                SDL_SetTextureBlendMode(tile.texture, SDL_BLENDMODE_BLEND);
            }
            SDL_SetTextureScaleMode(tile.texture, SDL_ScaleModeLinear);
            made.bytes += std::size_t(tile.w) * std::size_t(tile.h) * 4;
            made.tiles.push_back(tile);
            ++stats_.texturesCreated;
        }
    }
    // Only tiles that exist are counted, and evict() subtracts this same figure, so the total
    // stays exact.
    bitmapBytes_ += made.bytes;
    // The texture holds the picture now: the store keeps no second copy if it can make its pixels again.
    store.release();
    return &bitmaps_.emplace(store.id, std::move(made)).first->second;
}

// The same box test as in quad(), made before a texture exists, so that a bitmap outside the
// window costs no upload.
bool SdlRenderer::onScreen(const Matrix& m, const Rect& local) const {
    const Rect box = m.map(local);
    return box.right > 0 && box.bottom > 0 && box.left < outputWidth_ && box.top < outputHeight_;
}

namespace {

// A store without pixels still counts if it has a way to make them again.
bool drawable(const PixelStore& store) {
    return store.width > 0 && store.height > 0 && (store.hasPixels() || store.remake);
}

std::size_t bytesOf(const PixelStore& store) {
    return std::size_t(store.width) * std::size_t(store.height) * 4;
}

} // namespace

// True means the caller can move on: the store was uploaded or needs nothing now. False means this
// draw's allowance is too small for it, so it should be offered again in a later draw.
bool SdlRenderer::prefetch(const PixelStore& store) {
    // Only pixels in memory are uploaded ahead: a store that let go of its pixels is rasterised again
    // when it shows, never for a bitmap that may not show at all.
    if (!drawable(store) || !store.hasPixels() || bitmaps_.contains(store.id)) {
        return true;
    }
    const std::size_t bytes = bytesOf(store);
    if (bitmapBytes_ + bytes > kPrefetchCeilingBytes) {
        return true; // made when it shows; nothing made ahead pushes out a texture in use
    }
    // One store larger than the whole allowance still goes, alone.
    if (prefetchLeft_ == 0 || (bytes > prefetchLeft_ && prefetchLeft_ < kPrefetchBytesPerDraw)) {
        // With the allowance untouched, a store of twice its size passes and uses all of it. Once
        // part is spent, a store larger than the rest waits for the next draw.
        return false;
    }
    textureOf(store);
    ++stats_.texturesPrefetched;
    // The sizes are unsigned, so an oversized store sets the rest to 0 instead of wrapping around.
    prefetchLeft_ = bytes >= prefetchLeft_ ? 0 : prefetchLeft_ - bytes;
    return true;
}

// The result of prefetch() is not needed here: a bitmap that did not fit is met again when the
// next draw walks the tree, and a smaller one further on may still fit now.
void SdlRenderer::prefetchTree(const Clip& clip) {
    if (prefetchLeft_ == 0) {
        return;
    }
    if (clip.contentKind() == ContentKind::Bitmap && clip.bitmap()) {
        prefetch(*clip.bitmap());
    }
    for (const auto& child : clip.children()) {
        prefetchTree(*child);
    }
}

void SdlRenderer::drawBitmap(const PixelStore& store, const Matrix& m, double alpha) {
    if (!drawable(store)) {
        return;
    }
    if (!onScreen(m, Rect::fromSize(0, 0, store.width, store.height))) {
        // Off the window: no texture is made for it now, only ahead of time within the allowance.
        ++stats_.culled;
        prefetch(store);
        return;
    }
    BitmapTexture* texture = textureOf(store);
    // The stamp comes from drawing, not from prefetching, so a texture made ahead gains no age
    // credit until it shows.
    texture->lastUsed = drawCount_;
    // Premultiplied: the opacity scales colour and alpha alike.
    const std::uint8_t a = toByte(alpha);
    // Tile positions are in the store's own pixels under one shared matrix, so neighbouring tiles
    // meet at the same edge.
    for (const Tile& tile : texture->tiles) {
        quad(tile.texture, m, Rect::fromSize(tile.x, tile.y, tile.w, tile.h), a, a, a, a);
    }
}

void SdlRenderer::drawRect(const Clip& clip, const Matrix& m, double alpha) {
    const Color& c = clip.color();
    // The clip's opacity and the colour's own alpha multiply: 0.5 with an alpha of 128 gives 64.
    // The colour is passed unmultiplied, because untextured quads use the plain blend mode set in
    // draw().
    const std::uint8_t a = toByte(alpha * c.a / 255.0);
    if (a == 0 || clip.box().empty) {
        return;
    }
    quad(nullptr, m, clip.box(), c.r, c.g, c.b, a);
}

// Fonts are cached by pixel size and stay open until the destructor. One failed open stops
// attempts at every new size, so the message is logged once; sizes already open keep working.
TTF_Font* SdlRenderer::font(int pixelSize) {
    auto found = fonts_.find(pixelSize);
    if (found != fonts_.end()) {
        return found->second;
    }
    if (fontFailed_) {
        return nullptr;
    }
    TTF_Font* f = TTF_OpenFont(fontFile_.string().c_str(), pixelSize);
    if (!f) {
        fontFailed_ = true;
        log_ << "text: cannot open font " << fontFile_.string() << " (" << TTF_GetError()
             << "); text fields are not drawn\n";
        return nullptr;
    }
    fonts_.emplace(pixelSize, f);
    return f;
}

// The key holds what shapes the picture: text, size, colour, wrap width and alignment. Opacity is
// left to quad(), so a fading text keeps one texture. Null means no font; a text that failed to
// render gives an entry with a null texture, so callers check both.
const SdlRenderer::TextTexture* SdlRenderer::textTexture(const TextKey& key) {
    auto found = texts_.find(key);
    if (found != texts_.end()) {
        found->second.lastUsed = drawCount_;
        return &found->second;
    }
    TTF_Font* f = font(key.pixelSize);
    if (!f) {
        return nullptr;
    }
    TextTexture made;
    made.lastUsed = drawCount_;
    // Alignment is a setting of the font, which texts of the same size share, so it is set before
    // each rendering.
    TTF_SetFontWrappedAlign(f, key.align);
    const SDL_Color fg{std::uint8_t(key.rgb >> 16), std::uint8_t(key.rgb >> 8), std::uint8_t(key.rgb), 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, key.text.c_str(), fg, Uint32(key.wrapWidth));
    if (surface) {
        made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        made.w = surface->w;
        made.h = surface->h;
        SDL_FreeSurface(surface);
    }
    if (made.texture) {
        SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeLinear);
        ++stats_.texturesCreated;
    }
    // A text that failed is remembered too, so it is not retried every frame.
    return &texts_.emplace(key, made).first->second;
}

// Small sizes are rounded to whole pixels, at least 1. Above kExactTextPixels the size goes up to
// the next power of 1.2: at 1.3 times the limit, log(1.3) / log(1.2) is about 1.44, so the step is
// 2 and the result 1.44 times the limit, rounded up. Rounding up means the texture is scaled down,
// not up, until kMostTextPixels caps it.
int SdlRenderer::textPixels(double size) {
    if (!(size > kExactTextPixels)) {
        return static_cast<int>(std::clamp(std::lround(size), 1L, long(kExactTextPixels)));
    }
    const double step = std::ceil(std::log(size / kExactTextPixels) / std::log(1.2));
    return static_cast<int>(
        std::min<double>(kMostTextPixels, std::ceil(kExactTextPixels * std::pow(1.2, step))));
}

void SdlRenderer::drawText(const Clip& clip, const Matrix& m, double alpha) {
    const Color& c = clip.color();
    const std::uint8_t a = toByte(alpha * c.a / 255.0);
    if (a == 0 || clip.text().empty() || !(clip.textSize() > 0)) {
        return;
    }
    // Render at the size the text shows on screen, so it stays sharp at any fit and scale; past
    // kExactTextPixels in steps of a fifth (a zoom shows a handful of sizes, not a new one each frame), and
    // never past kMostTextPixels: a long text zoomed in would make a texture of tens of MB, which is slow to
    // make (a few hundred ms) and is scaled up as smoothly from there.
    const double onScreen = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
    // The root of the determinant is the mean scale of the matrix and ignores rotation: scales of
    // 4 and 1 give 2.
    const int pixelSize = textPixels(clip.textSize() * onScreen);
    // Uses the size really rendered, not the one wished for, so the text keeps its place and
    // extent whatever textPixels() chose. Size 20 rendered at 30 px gives 1.5, and a texture 90 px
    // wide then covers 60 units.
    const double pixelsPerUnit = pixelSize / clip.textSize();
    const Rect& box = clip.box();
    TextKey key;
    key.text = clip.text();
    key.pixelSize = pixelSize;
    key.rgb = (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
    // A width of 0 makes SDL_ttf break only at newlines, which is right without a box. The minimum
    // of 1 keeps a very narrow box from turning into that case.
    key.wrapWidth = box.empty ? 0 : std::max(1, static_cast<int>(std::lround(box.width() * pixelsPerUnit)));
    switch (clip.textAlign()) {
    case TextAlign::Left:
        key.align = TTF_WRAPPED_ALIGN_LEFT;
        break;
    case TextAlign::Center:
        key.align = TTF_WRAPPED_ALIGN_CENTER;
        break;
    case TextAlign::Right:
        key.align = TTF_WRAPPED_ALIGN_RIGHT;
        break;
    }
    const TextTexture* text = textTexture(key);
    if (!text || !text->texture) {
        return;
    }
    const double w = text->w / pixelsPerUnit;
    const double h = text->h / pixelsPerUnit;
    // The alignment in the key places lines within the texture; this places the texture within the
    // box. For a box from 10 to 110 and a text 60 wide, left is 10, centre 30 and right 50.
    double left = box.left;
    if (!box.empty && clip.textAlign() == TextAlign::Center) {
        left = box.left + (box.width() - w) / 2;
    } else if (!box.empty && clip.textAlign() == TextAlign::Right) {
        left = box.right - w;
    }
    quad(text->texture, m, Rect::fromSize(left, box.top, w, h), 255, 255, 255, a);
}

// Walks the tree a second time, so outlines lie over everything drawn. Visibility and opacity are
// not looked at, so hidden Rect clips are outlined too. A rotated clip shows the upright box
// around it.
void SdlRenderer::drawOutlines(const Clip& clip, const Matrix& parent) {
    const Matrix m = parent * clip.localMatrix();
    if (clip.contentKind() == ContentKind::Rect && !clip.box().empty) {
        const OutlineStyle style = styler_ ? styler_(clip) : OutlineStyle{};
        const Rect stageBox = m.map(clip.box());
        const SDL_FRect r{static_cast<float>(stageBox.left), static_cast<float>(stageBox.top),
                          static_cast<float>(stageBox.width()), static_cast<float>(stageBox.height())};
        SDL_SetRenderDrawColor(renderer_, style.colour.r, style.colour.g, style.colour.b, 255);
        SDL_RenderDrawRectF(renderer_, &r);
        if (!style.label.empty()) {
            TextKey key;
            key.text = style.label;
            key.pixelSize = kOutlineLabelPixels;
            key.rgb =
                (std::uint32_t(style.colour.r) << 16) | (std::uint32_t(style.colour.g) << 8) | style.colour.b;
            if (const TextTexture* text = textTexture(key); text && text->texture) {
                // stageBox is already in output pixels, so the label is drawn with the identity
                // matrix, its lower edge on the top of the outline.
                quad(text->texture, Matrix{},
                     Rect::fromSize(stageBox.left, stageBox.top - text->h, text->w, text->h), 255, 255, 255,
                     255);
            }
        }
    }
    for (const auto& child : clip.children()) {
        drawOutlines(*child, m);
    }
}

// Texts go by age alone, once unused for more than kTextKeepDraws draws. Bitmaps stay however old
// they are until their total passes the budget, and then only as many go as bring it back under.
void SdlRenderer::evict() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (drawCount_ - it->second.lastUsed > kTextKeepDraws) {
            if (it->second.texture) {
                SDL_DestroyTexture(it->second.texture);
            }
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    if (bitmapBytes_ <= kBitmapBudgetBytes) {
        return;
    }
    // Least recently drawn first; ties by id, so the order never depends on addresses.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> byAge; // (lastUsed, id)
    for (const auto& [id, bitmap] : bitmaps_) {
        // Bitmaps of this draw are never candidates, so a single scene larger than the budget
        // stays above it instead of being uploaded anew each frame.
        if (bitmap.lastUsed != drawCount_) {
            byAge.emplace_back(bitmap.lastUsed, id);
        }
    }
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [lastUsed, id] : byAge) {
        if (bitmapBytes_ <= kBitmapBudgetBytes) {
            break;
        }
        auto it = bitmaps_.find(id);
        for (Tile& tile : it->second.tiles) {
            SDL_DestroyTexture(tile.texture);
        }
        bitmapBytes_ -= it->second.bytes;
        // Without an entry, textureOf() makes the bitmap again when it next shows, restoring its
        // pixels if the store had released them.
        bitmaps_.erase(it);
    }
}

} // namespace engine::sdl
