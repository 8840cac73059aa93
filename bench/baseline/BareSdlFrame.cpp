// A bare SDL2 program drawing a screen like the game's play screen, as a yardstick for the game's
// own frame cost (scripts/bench-frame): a full-screen background picture, 60 rounded tiles from
// one atlas texture and 20 labels rasterised once into that atlas, with the game's window and
// renderer flags, its linear filtering and its pacing (about 60 frames a second when vsync does not
// pace). It uses only SDL2 and SDL2_ttf and prints the same "bench: " lines as the game under
// TILEFALL_FORCE_REDRAW=1.
//
//   tilefall_bare_frame FONT.ttf SECONDS [WIDTHxHEIGHT]
#include <SDL.h>
#include <SDL_ttf.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The tile takes the atlas square from 0,0 to 128,128 and the labels start at y 128, so a larger
// kTile leaves less room for text.
constexpr int kAtlas = 1024;
constexpr int kTile = 128;
constexpr int kTiles = 60;
constexpr int kLabels = 20;

// User plus system time of the whole process, so threads started by SDL or the graphics driver
// count too.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Steady time for measuring intervals: changes to the system clock do not disturb it.
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A white rounded square with soft edges, the tiles' shape.
SDL_Surface* RoundedTile() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kTile, kTile, 32, SDL_PIXELFORMAT_ARGB8888);
    // Alpha comes from the distance to an inner square, 36 pixels from the centre to each side (64
    // - 28). At the middle of the left edge dx is 27.5 and dy 0, so alpha clamps to 1. In the
    // corner pixel both are 27.5, the distance is about 38.9 and alpha clamps to 0. Values in
    // between give the soft edge.
    const float r = 28.f, half = kTile / 2.f;
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            const float dx = std::max(std::abs(x + 0.5f - half) - (half - r), 0.f);
            const float dy = std::max(std::abs(y + 0.5f - half) - (half - r), 0.f);
            const float a = std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.f, 1.f);
            // The pitch is in bytes and may include padding, so it is divided by 4 to step rows in
            // 32-bit pixels. Alpha goes in the top byte over plain white, which lets the vertex
            // colour tint the tile.
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                (static_cast<Uint32>(a * 255) << 24) | 0xFFFFFFu;
        }
    return s;
}

// A vertical two-colour gradient covering the window.
SDL_Texture* Background(SDL_Renderer* renderer, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        // t runs from 0 on the top row to just under 1 on the last. Halfway down, red is 31 + (11
        // - 31) * 0.5 = 21; the mix is done in signed numbers because each channel falls.
        const float t = static_cast<float>(y) / static_cast<float>(h);
        const auto mix = [t](int a, int b) { return static_cast<Uint32>(a + (b - a) * t); };
        const Uint32 c = 0xFF000000u | (mix(0x1F, 0x0B) << 16) | (mix(0x7A, 0x3D) << 8) | mix(0x8C, 0x52);
        Uint32* row = static_cast<Uint32*>(s->pixels) + y * (s->pitch / 4);
        std::fill(row, row + w, c);
    }
    // The texture gets its own copy of the pixels, so the surface can be freed at once.
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    // Filtered as the game's pictures are.
    if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// Appends one rectangle as four corners, clockwise from the top left, and two triangles. Indices
// are offset by the vertices already present: the second quad has base 4 and adds 4, 5, 6, 4, 6,
// 7. Source pixels become 0..1 atlas coordinates, so the tile's right edge is 128 / 1024 = 0.125.
void Quad(std::vector<SDL_Vertex>& v, std::vector<int>& idx, SDL_FRect dst, SDL_Rect src, SDL_Color c) {
    const int base = static_cast<int>(v.size());
    const float u0 = src.x / float(kAtlas), v0 = src.y / float(kAtlas);
    const float u1 = (src.x + src.w) / float(kAtlas), v1 = (src.y + src.h) / float(kAtlas);
    v.push_back({{dst.x, dst.y}, c, {u0, v0}});
    v.push_back({{dst.x + dst.w, dst.y}, c, {u1, v0}});
    v.push_back({{dst.x + dst.w, dst.y + dst.h}, c, {u1, v1}});
    v.push_back({{dst.x, dst.y + dst.h}, c, {u0, v1}});
    for (int i : {0, 1, 2, 0, 2, 3}) idx.push_back(base + i);
}

}  // namespace

// Returns 2 for missing arguments, 1 when SDL, the window or the font cannot be opened, and 0
// after a run.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FONT.ttf SECONDS [WIDTHxHEIGHT]\n", argv[0]);
        return 2;
    }
    const double seconds = std::atof(argv[2]);
    int width = 540, height = 960;
    // Numbers that do not parse keep their defaults: "800" alone changes the width and leaves the
    // height at 960.
    if (argc > 3) std::sscanf(argv[3], "%dx%d", &width, &height);
    // Seconds after the first present before frames count, so start-up work does not weigh on the
    // average.
    double measureFrom = 1.0;
    if (const char* from = std::getenv("TILEFALL_BENCH_MEASURE_FROM")) measureFrom = std::atof(from);

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare frame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
               : nullptr;
    // The software fallback does not ask for vsync, so the delay at the end of the loop paces it.
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    TTF_Font* font = TTF_OpenFont(argv[1], 36);
    // Without a window the renderer is null as well, so this test covers all three.
    if (!renderer || !font) {
        std::fprintf(stderr, "cannot open a window or the font: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    // The atlas: the tile shape, then the labels in shelves below it.
    SDL_Texture* atlas =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kAtlas, kAtlas);
    SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
    // The game samples its atlas with linear filtering (its texts and masks are drawn scaled).
    SDL_SetTextureScaleMode(atlas, SDL_ScaleModeLinear);
    // A new static texture has undefined contents. Clearing it makes the gaps between pictures
    // transparent.
    std::vector<Uint32> blank(static_cast<size_t>(kAtlas) * kAtlas, 0u);
    SDL_UpdateTexture(atlas, nullptr, blank.data(), kAtlas * 4);
    SDL_Surface* tile = RoundedTile();
    const SDL_Rect tileRect{0, 0, kTile, kTile};
    SDL_UpdateTexture(atlas, &tileRect, tile->pixels, tile->pitch);
    SDL_FreeSurface(tile);
    std::vector<SDL_Rect> labels;
    // Shelf packing: x and y are the next free spot, shelf the tallest label of the row plus one.
    int x = 0, y = kTile, shelf = 0;
    for (int i = 0; i < kLabels; ++i) {
        const std::string text = "Label " + std::to_string(i + 1) + " WORD";
        SDL_Surface* raw = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        // SDL_UpdateTexture copies raw pixels without converting them, so the label must already
        // have the atlas's format.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        // Starts a new row when the label would cross the right edge. With labels 300 wide, x goes
        // 0, 301, 602, 903, and the fourth wraps because 1203 is over 1024. The one-pixel gaps
        // keep linear filtering from picking up a neighbour.
        if (x + s->w > kAtlas) x = 0, y += shelf, shelf = 0;
        const SDL_Rect r{x, y, s->w, s->h};
        SDL_UpdateTexture(atlas, &r, s->pixels, s->pitch);
        labels.push_back(r);
        x += s->w + 1;
        shelf = std::max(shelf, s->h + 1);
        SDL_FreeSurface(s);
    }
    int pw = 0, ph = 0;
    // On a high-DPI screen the output has more pixels than the window size says, so the layout and
    // the fill count use this size.
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    SDL_Texture* background = Background(renderer, pw, ph);

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // Room for all 80 quads, 320 vertices and 480 indices. clear() keeps the capacity, so the
    // frames do not reallocate.
    vertices.reserve(4 * (kTiles + kLabels));
    indices.reserve(6 * (kTiles + kLabels));
    const double start = Now();
    long long firstPresentNs = -1;
    // A negative cpuStart means no baseline has been taken yet.
    double firstPresent = 0, cpuStart = -1, cpuLast = 0;
    double fill = 0;  // pixels a frame covers
    int measured = 0;
    bool running = true;
    while (running && Now() - start < seconds) {
        const double loopStart = Now();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) running = false;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        vertices.clear();
        indices.clear();
        fill = static_cast<double>(pw) * ph;
        // Ten columns and six rows. At 540 pixels a cell is 54 and a tile 50, so tile 37 sits in
        // column 7, row 3, at x 380.
        const float cell = pw / 10.f;
        const float t = static_cast<float>(loopStart - start);
        for (int i = 0; i < kTiles; ++i) {
            // Each tile bobs by up to 2 pixels in its own phase, so the geometry differs from
            // frame to frame.
            const float wobble = 2.f * std::sin(t * 3.f + static_cast<float>(i));
            const SDL_FRect dst{(i % 10) * cell + 2, ph * 0.45f + (i / 10) * cell + wobble, cell - 4,
                                cell - 4};
            Quad(vertices, indices, dst, tileRect, SDL_Color{250, 246, 238, 255});
            fill += dst.w * dst.h;
        }
        for (int i = 0; i < kLabels; ++i) {
            const SDL_Rect& src = labels[static_cast<size_t>(i)];
            // Labels are sized for a 1080-pixel width and halve at 540. They fill two columns of
            // ten rows.
            const float scale = pw / 1080.f;
            const SDL_FRect dst{(i % 2) * pw * 0.5f + 20, 40.f + (i / 2) * src.h * scale * 1.4f,
                                src.w * scale, src.h * scale};
            Quad(vertices, indices, dst, src, SDL_Color{255, 255, 255, 255});
            fill += dst.w * dst.h;
        }
        // Tiles and labels share the atlas, so one call draws them all.
        SDL_RenderGeometry(renderer, atlas, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        SDL_RenderPresent(renderer);
        const double now = Now();
        if (firstPresentNs < 0) {
            // Wall-clock time, which a script can compare with the moment it launched the program;
            // the steady clock has no such shared origin.
            firstPresentNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
            firstPresent = now;
        }
        // The first sample past the warm-up only sets the baseline, so measured counts the
        // intervals between samples: 121 samples give 120 frames.
        if (now - firstPresent >= measureFrom) {
            cpuLast = CpuSeconds();
            if (cpuStart < 0)
                cpuStart = cpuLast;
            else
                ++measured;
        }
        // The game's pacing without vsync: about 60 frames a second.
        const double spent = Now() - loopStart;
        // A frame that took 8 ms or more is taken as paced by vsync and gets no delay. One that
        // took 3 ms sleeps 13.
        if (spent < 0.008) SDL_Delay(static_cast<Uint32>(16 - spent * 1000));
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("bench: first-present-ns %lld\n", firstPresentNs);
    std::printf("bench: frames %d cpu-ms-per-frame %.4f\n", measured,
                measured > 0 ? (cpuLast - cpuStart) * 1000.0 / measured : 0.0);
    std::printf("bench: peak-rss-kb %ld\n", usage.ru_maxrss);
    // The last frame's covered area in screens. The background is 1.0, and at 540x960 the tiles
    // add 60 * 50 * 50 / 518400, about 0.29.
    std::printf("bench: fill-screens %.2f\n", fill / (static_cast<double>(pw) * ph));
    // Textures go before their renderer, the renderer before its window, and the font before
    // TTF_Quit.
    SDL_DestroyTexture(background);
    SDL_DestroyTexture(atlas);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
