// bare_quads: the bare stack's cost of a frame of the town. It reads the quads that the game drew in
// one frame (TRENDLE_QUAD_DUMP, see engine/sdl/SdlApp.cpp), makes one texture per texture of that
// frame with the same size, and draws the same quads through SDL2's accelerated renderer (OpenGL), with
// vsync off, in a window of the same size, as many frames as asked. It prints the mean and median of
// the draw and of the present in milliseconds, so that the game's figures for that view
// (TRENDLE_FRAME_LOG) can be set against it.
//
// Usage: bare_quads QUADS_FILE [FRAMES] [WIDTH HEIGHT]
#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Quad {
    int texture, w, h;
    float x[4], y[4];
    int alpha;
};

double ms(Uint64 ticks) {
    return 1000.0 * double(ticks) / double(SDL_GetPerformanceFrequency());
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bare_quads QUADS_FILE [FRAMES] [WIDTH HEIGHT]\n");
        return 2;
    }
    const int frames = argc > 2 ? std::atoi(argv[2]) : 600;
    const int width = argc > 4 ? std::atoi(argv[3]) : 1280;
    const int height = argc > 4 ? std::atoi(argv[4]) : 720;
    std::ifstream in(argv[1]);
    std::vector<Quad> quads;
    for (std::string line; std::getline(in, line);) {
        std::istringstream s(line);
        Quad q{};
        s >> q.texture >> q.w >> q.h;
        for (int i = 0; i < 4; ++i) {
            s >> q.x[i] >> q.y[i];
        }
        s >> q.alpha;
        if (s) {
            quads.push_back(q);
        }
    }
    if (quads.empty()) {
        std::fprintf(stderr, "bare_quads: no quads in %s\n", argv[1]);
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_quads: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("bare_quads", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare_quads: %s\n", SDL_GetError());
        return 1;
    }
    // One texture per texture of the game's frame, of its size, filled with a half-transparent colour.
    std::map<int, SDL_Texture*> textures;
    for (const Quad& q : quads) {
        if (q.texture == 0 || textures.count(q.texture)) {
            continue;
        }
        SDL_Texture* t =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, q.w, q.h);
        std::vector<Uint32> pixels(std::size_t(q.w) * std::size_t(q.h),
                                   0x80406080u + Uint32(q.texture * 977));
        SDL_UpdateTexture(t, nullptr, pixels.data(), q.w * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        textures[q.texture] = t;
    }
    static constexpr float kU[4] = {0, 1, 1, 0};
    static constexpr float kV[4] = {0, 0, 1, 1};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    std::vector<double> draw, present;
    for (int f = 0; f < frames; ++f) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        const Uint64 t0 = SDL_GetPerformanceCounter();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        for (const Quad& q : quads) {
            SDL_Vertex v[4];
            for (int i = 0; i < 4; ++i) {
                v[i].position = {q.x[i], q.y[i]};
                v[i].color = {255, 255, 255, Uint8(q.alpha)};
                v[i].tex_coord = {kU[i], kV[i]};
            }
            SDL_RenderGeometry(renderer, q.texture ? textures[q.texture] : nullptr, v, 4, kIndices, 6);
        }
        const Uint64 t1 = SDL_GetPerformanceCounter();
        SDL_RenderPresent(renderer);
        const Uint64 t2 = SDL_GetPerformanceCounter();
        if (f >= 10) { // the first frames upload the textures
            draw.push_back(ms(t1 - t0));
            present.push_back(ms(t2 - t1));
        }
    }
    const double n = double(draw.size());
    std::printf(
        "bare_quads: %zu quads, %zu textures, %d frames: draw mean %.3f median %.3f ms, present mean %.3f "
        "median %.3f ms, draw + present mean %.3f ms\n",
        quads.size(), textures.size(), frames, std::accumulate(draw.begin(), draw.end(), 0.0) / n,
        median(draw), std::accumulate(present.begin(), present.end(), 0.0) / n, median(present),
        (std::accumulate(draw.begin(), draw.end(), 0.0) +
         std::accumulate(present.begin(), present.end(), 0.0)) /
            n);
    for (auto& [id, t] : textures) {
        SDL_DestroyTexture(t);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
