#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

// A real frame through SDL's software renderer into a memory surface, as headless runs draw.
// The drawable is square, so the 9:16 game view (225 x 400) sits between black bars.
class HeadlessRenderTest : public ::testing::Test {
protected:
    static constexpr int kSize = 400;

    void SetUp() override {
        World::Reset();
        SortingLayers::Define({"Background", "Default", "Player"});
        assetDir = fs::temp_directory_path() / ("skyward-render-" + std::to_string(::getpid()));
        fs::create_directories(assetDir / "sprites");
        WriteSvg("red.svg", R"(<rect width="10" height="10" fill="#FF0000"/>)");
        WriteSvg("white.svg", R"(<rect width="10" height="10" fill="#FFFFFF"/>)");
        WriteSvg("quarter.svg",
                 R"(<rect width="10" height="10" fill="#0000FF"/><rect x="5" width="5" height="5" fill="#FF0000"/>)");
        setenv("SKYWARD_ASSET_DIR", assetDir.c_str(), 1);

        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        Screen::SetDrawableSize(kSize, kSize, 1.0f);
        RenderSystem::Init(renderer);

        GameObject& c = GameObject::Create("camera");
        c.transform().SetPosition({0, 0, -10});
        camera = &c.AddComponent<Camera>();
        camera->backgroundColor = Color::Hex(0xC5E9E9);
    }
    void TearDown() override {
        World::Reset();
        RenderSystem::Shutdown();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        unsetenv("SKYWARD_ASSET_DIR");
        Screen::SetDrawableSize(1080, 1920, 1.0f);
        std::error_code ec;
        fs::remove_all(assetDir, ec);
    }

    void WriteSvg(const std::string& name, const std::string& body) {
        std::ofstream(assetDir / "sprites" / name)
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)" << body
            << "</svg>";
    }
    SpriteRenderer& MakeSprite(const std::string& file, Vector3 position, Vector2 size = {2, 2}) {
        GameObject& o = GameObject::Create(file);
        o.transform().SetPosition(position);
        auto& r = o.AddComponent<SpriteRenderer>();
        r.sprite = {file, size, {0.5f, 0.5f}};
        return r;
    }
    // Pixel of the drawable, top-left origin.
    Rgb At(int x, int y) const {
        Uint32 p = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
        Uint8 r, g, b;
        SDL_GetRGB(p, surface->format, &r, &g, &b);
        return {r, g, b};
    }
    // Drawable pixel of a world point: the view is 225 x 400 at x = 87, 20 pixels per unit.
    Rgb AtWorld(float x, float y) const {
        return At(87 + static_cast<int>(112.5f + x * 20.0f), static_cast<int>(200.0f - y * 20.0f));
    }

    fs::path assetDir;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Camera* camera = nullptr;
    const Rgb sky{0xC5, 0xE9, 0xE9};
    const Rgb red{255, 0, 0};
    const Rgb blue{0, 0, 255};
    const Rgb black{0, 0, 0};
};

TEST_F(HeadlessRenderTest, SpritesLandInTheLetterboxedViewOverTheBackground) {
    ASSERT_EQ(Screen::view(), (PixelRect{87, 0, 225, 400}));
    MakeSprite("red.svg", {2, 3});
    MakeSprite("red.svg", {-5.625f, -6});  // half over the left edge of the view
    RenderSystem::RenderFrame();

    EXPECT_EQ(AtWorld(2, 3), red);
    EXPECT_EQ(AtWorld(2.9f, 3.9f), red);
    EXPECT_EQ(AtWorld(3.2f, 3), sky);
    EXPECT_EQ(AtWorld(0, 0), sky);
    EXPECT_EQ(AtWorld(-5.3f, -6), red);
    // The bars show the camera's sky, also where a sprite reaches over the view's edge.
    for (int y : {0, 120, 200, 399}) {
        EXPECT_EQ(At(0, y), sky);
        EXPECT_EQ(At(86, y), sky);
        EXPECT_EQ(At(312, y), sky);
        EXPECT_EQ(At(399, y), sky);
    }
    EXPECT_EQ(At(80, 320), sky);
    EXPECT_EQ(At(87, 0), sky);
    EXPECT_EQ(At(311, 399), sky);
}

TEST_F(HeadlessRenderTest, ASecondCameraDrawsItsLayersIntoItsCornerOverTheMainPicture) {
    // The corner camera sees 10 x 10 units around (100, 100) in the view's bottom-left 100 x 100
    // pixels, drawing only layer 4 and leaving its background unfilled.
    camera->cullingMask = ~(1 << 4);
    MakeSprite("red.svg", {-4.5f, -8.5f});  // the main picture, under the corner
    GameObject& c = GameObject::Create("corner");
    c.transform().SetPosition({100, 100, -10});
    auto& corner = c.AddComponent<Camera>();
    corner.rect = {0.0f, 0.0f, 100.0f / 225.0f, 0.25f};
    corner.orthographicSize = 5.0f;
    corner.cullingMask = 1 << 4;
    corner.clearWithBackground = false;
    corner.depth = 1;
    MakeSprite("quarter.svg", {102.5f, 100}, {5, 10}).gameObject().SetLayer(4);
    RenderSystem::RenderFrame();

    // Its sprite: the right half of the corner, blue below and red in the top quarter.
    EXPECT_EQ(At(87 + 75, 400 - 25), blue);
    EXPECT_EQ(At(87 + 90, 400 - 90), red);
    // Its left half shows what the main camera drew there: its red square on the sky.
    EXPECT_EQ(At(87 + 30, 400 - 30), red);
    EXPECT_EQ(At(87 + 5, 400 - 95), sky);
    // The corner camera's sprite is not in the main picture, and nothing spills out of the corner.
    EXPECT_EQ(AtWorld(0, 0), sky);
    EXPECT_EQ(At(87 + 75, 400 - 110), sky);
}

TEST_F(HeadlessRenderTest, ASpriteWithAFixedRasterSizeIsStretchedOverItsArea) {
    auto& r = MakeSprite("quarter.svg", {0, 0}, {8, 8});
    r.sprite.rasterWidth = 4;
    r.sprite.rasterHeight = 4;
    RenderSystem::RenderFrame();
    EXPECT_EQ(AtWorld(-3, -3), blue);
    EXPECT_EQ(AtWorld(3, 3), red);
    EXPECT_EQ(AtWorld(-3, 3), blue);
}

TEST_F(HeadlessRenderTest, MirroringAndTurningShowInThePixels) {
    // The drawing is blue with a red top-right quarter; where the red quarter ends up shows how
    // the sprite was turned and mirrored.
    struct Case {
        const char* what;
        Vector3 euler;
        bool flipX;
        Vector2 redQuarter;
    };
    const Case cases[] = {
        {"plain", {0, 0, 0}, false, {1, 1}},
        {"turned 180 about y", {0, 180, 0}, false, {-1, 1}},
        {"flipX", {0, 0, 0}, true, {-1, 1}},
        {"flipX undoes the turn about y", {0, 180, 0}, true, {1, 1}},
        {"turned 90 counter-clockwise", {0, 0, 90}, false, {-1, 1}},
        {"mirrored, then turned 90", {0, 180, 90}, false, {1, 1}},
        {"flipX and turned 90", {0, 0, 90}, true, {-1, -1}},
        {"turned -45", {0, 0, -45}, false, {1.3f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World::Reset();
        GameObject& cam = GameObject::Create("camera");
        cam.transform().SetPosition({0, 0, -10});
        cam.AddComponent<Camera>().backgroundColor = Color::Hex(0xC5E9E9);
        auto& r = MakeSprite("quarter.svg", {0, 0}, {4, 4});
        r.transform().SetEulerAngles(c.euler);
        r.flipX = c.flipX;
        RenderSystem::RenderFrame();
        EXPECT_EQ(AtWorld(c.redQuarter.x, c.redQuarter.y), red);
        EXPECT_EQ(AtWorld(-c.redQuarter.x, -c.redQuarter.y), blue);
    }
}

TEST_F(HeadlessRenderTest, ColourAlphaAndDrawOrderBlend) {
    auto& tinted = MakeSprite("white.svg", {-3, 5});
    tinted.color = {0, 0, 1, 1};
    auto& faded = MakeSprite("red.svg", {3, 5});
    faded.color.a = 0.5f;
    auto& hidden = MakeSprite("red.svg", {0, -5});
    hidden.color.a = 0.0f;
    // Overlapping: the later one on a lower layer stays behind.
    MakeSprite("red.svg", {0, 0}).sortingLayerName = "Player";
    MakeSprite("white.svg", {0.5f, 0}).sortingLayerName = "Background";
    RenderSystem::RenderFrame();

    EXPECT_EQ(AtWorld(-3, 5), blue);
    Rgb half = AtWorld(3, 5);
    EXPECT_NEAR(half.r, (255 + 0xC5) / 2, 2);
    EXPECT_NEAR(half.g, 0xE9 / 2, 2);
    EXPECT_EQ(AtWorld(0, -5), sky);
    EXPECT_EQ(AtWorld(0.2f, 0), red);
    EXPECT_EQ(AtWorld(1.3f, 0), (Rgb{255, 255, 255}));
}

TEST_F(HeadlessRenderTest, AMissingSpriteDrawsAMagentaRectangle) {
    MakeSprite("no-such-sprite.svg", {0, 0});
    RenderSystem::RenderFrame();
    EXPECT_EQ(AtWorld(0, 0), (Rgb{255, 0, 255}));
    EXPECT_EQ(AtWorld(0, 1.5f), sky);
    EXPECT_EQ(SpriteCache::Get("no-such-sprite.svg", 10, 10).texture, nullptr);
}

TEST_F(HeadlessRenderTest, SpritesAreRasterisedAtTheirDrawnSizeOnceItHoldsStill) {
    // A wide drawing asked for a square is stretched to the square.
    std::ofstream(assetDir / "sprites" / "wide.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10" fill="#00FF00"/></svg>)";
    const unsigned long long before = SpriteCache::RasteriseCount();
    auto size = [](const SpriteCache::Raster& r) { return std::pair{r.width, r.height}; };

    SpriteCache::Raster first = SpriteCache::Get("wide.svg", 60.3f, 59.6f);
    ASSERT_NE(first.texture, nullptr);
    EXPECT_EQ(size(first), (std::pair{60, 60}));
    EXPECT_TRUE(first.exact);
    int w = 0, h = 0;
    SDL_QueryTexture(first.texture, nullptr, nullptr, &w, &h);
    EXPECT_EQ(std::pair(w, h), (std::pair{60, 60}));
    // A pixel off is drawn from the same raster at its own size.
    EXPECT_EQ(SpriteCache::Get("wide.svg", 61, 59).texture, first.texture);
    EXPECT_TRUE(SpriteCache::Get("wide.svg", 61, 59).exact);
    EXPECT_EQ(SpriteCache::RasteriseCount(), before + 1);

    // A new size is stretched from its size bucket while it may still be moving...
    SpriteCache::Raster moving = SpriteCache::Get("wide.svg", 80, 80);
    EXPECT_FALSE(moving.exact);
    EXPECT_EQ(size(moving), (std::pair{SpriteCache::BucketSize(80), SpriteCache::BucketSize(80)}));
    EXPECT_EQ(SpriteCache::Get("wide.svg", 80, 80).texture, moving.texture);
    EXPECT_EQ(SpriteCache::Get("wide.svg", 81, 81).texture, moving.texture) << "the same bucket";
    EXPECT_EQ(SpriteCache::RasteriseCount(), before + 2);
    // ... and gets its own raster once a frame later it is still the same.
    SpriteCache::EndFrame();
    SpriteCache::Raster settled = SpriteCache::Get("wide.svg", 80, 80);
    EXPECT_TRUE(settled.exact);
    EXPECT_EQ(size(settled), (std::pair{80, 80}));
    EXPECT_EQ(SpriteCache::RasteriseCount(), before + 3);

    RenderSystem::OnResize();
    EXPECT_EQ(SpriteCache::TextureCount(), 0u);
    EXPECT_NE(SpriteCache::Get("wide.svg", 60, 60).texture, nullptr);
    EXPECT_EQ(SpriteCache::RasteriseCount(), before + 4);
}

// Sky objects come back at new random sizes, each size its own raster: past a budget the
// rasters the last frame did not draw are freed, oldest first, and the ones it drew are kept.
TEST_F(HeadlessRenderTest, RastersBeyondTheBudgetGoOldestFirst) {
    ASSERT_NE(SpriteCache::Get("white.svg", 64, 64).texture, nullptr);
    SpriteCache::Raster last;
    for (int i = 0; i < 40; ++i) {
        // About 1 MB each, each a size of its own held for two frames (so it gets its own raster).
        const float w = 512.0f + static_cast<float>(4 * i);
        for (int frame = 0; frame < 2; ++frame) {
            last = SpriteCache::Get("red.svg", w, 512.0f);
            ASSERT_NE(last.texture, nullptr);
            if (i < 39 || frame == 0) SpriteCache::EndFrame();
        }
    }
    ASSERT_TRUE(last.exact);
    SpriteCache::EndFrame();
    EXPECT_LE(SpriteCache::TextureBytes(), size_t{24} << 20);
    EXPECT_GT(SpriteCache::TextureBytes(), size_t{16} << 20) << "only as much as needed goes";
    EXPECT_EQ(SpriteCache::Get("red.svg", 512.0f + 4 * 39, 512.0f).texture, last.texture) << "drawn last: kept";
    const unsigned long long before = SpriteCache::RasteriseCount();
    EXPECT_NE(SpriteCache::Get("white.svg", 64, 64).texture, nullptr);
    EXPECT_EQ(SpriteCache::RasteriseCount(), before + 1) << "drawn first and never since: freed";
}

// A sprite that is neither turned nor stretched is copied pixel for pixel on whole pixels: its
// edges are as sharp as the raster wherever it stands, so a moving sprite does not shimmer.
TEST_F(HeadlessRenderTest, UprightSpritesAreCopiedUnfilteredOnWholePixels) {
    auto& r = MakeSprite("quarter.svg", {0, 0}, {4, 4});  // 80 x 80 pixels
    for (float dx : {0.0f, 0.013f, 0.024f, 0.037f}) {
        SCOPED_TRACE(dx);
        r.transform().SetPosition({dx, 0.01f, 0});
        RenderSystem::RenderFrame();
        int mixed = 0;
        for (int x = 87; x < 312; ++x) {
            Rgb c = At(x, 180);  // across the red quarter, the blue half and the sky
            if (!(c == red || c == blue || c == sky)) ++mixed;
        }
        EXPECT_EQ(mixed, 0);
    }
}

// A mostly empty drawing is copied as the parts that hold something: every part lands where the
// whole copy would have put it, also when part of the drawing is out of view.
TEST_F(HeadlessRenderTest, AMostlyEmptyDrawingShowsEveryDotInItsPlace) {
    WriteSvg("dots.svg",
             R"(<rect width="1" height="1" fill="#FF0000"/><rect x="9" y="9" width="1" height="1" fill="#FF0000"/>)");
    MakeSprite("dots.svg", {0, 0}, {8, 8});   // 160 x 160 pixels: dots at the top-left and bottom-right
    MakeSprite("dots.svg", {-6, 0}, {8, 8});  // its top-left dot is out of view
    RenderSystem::RenderFrame();
    EXPECT_EQ(AtWorld(-3.6f, 3.6f), red);
    EXPECT_EQ(AtWorld(3.6f, -3.6f), red);
    EXPECT_EQ(AtWorld(-2.4f, -3.6f), red);
    EXPECT_EQ(AtWorld(-3.1f, 3.6f), sky) << "the dot ends where the drawing's does";
    EXPECT_EQ(AtWorld(0, 0), sky);
    EXPECT_EQ(AtWorld(-3.6f, -3.6f), sky);
    EXPECT_EQ(At(8, 128), sky) << "the dot out of view does not spill into the bar, which shows the sky";
}

// Only a solid drawing over the whole view hides what lies under it; anything that lets a pixel
// through, or leaves one uncovered, must not.
TEST_F(HeadlessRenderTest, WhatACoveringDrawingHidesDependsOnItBeingSolidEverywhere) {
    WriteSvg("holed.svg", R"(<path fill="#FF0000" fill-rule="evenodd" d="M0 0H10V10H0Z M4 4H6V6H4Z"/>)");
    struct Case {
        const char* what;
        const char* file;
        float alpha;
        Vector2 size;
        float y;
        bool underShows, edgeShowsSky;
    };
    const Case cases[] = {
        {"solid, over everything", "red.svg", 1.0f, {20, 30}, 0, false, false},
        {"half transparent", "red.svg", 0.5f, {20, 30}, 0, true, false},
        {"with a hole", "holed.svg", 1.0f, {20, 30}, 0, true, false},
        {"short of the top edge", "red.svg", 1.0f, {20, 20}, -0.3f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World::Reset();
        GameObject& cam = GameObject::Create("camera");
        cam.transform().SetPosition({0, 0, -10});
        camera = &cam.AddComponent<Camera>();
        camera->backgroundColor = Color::Hex(0xC5E9E9);
        auto& under = MakeSprite("quarter.svg", {0, 0}, {1, 1});  // blue below, red top-right
        under.sortingOrder = 0;
        auto& cover = MakeSprite(c.file, {0, c.y}, c.size);
        cover.sortingOrder = 1;
        cover.color.a = c.alpha;
        RenderSystem::RenderFrame();
        const Rgb centre = AtWorld(-0.25f, -0.25f);  // on the blue of the sprite under it
        if (c.underShows)
            EXPECT_GT(centre.b, 100) << centre;
        else
            EXPECT_EQ(centre, red);
        EXPECT_EQ(AtWorld(3, 9.97f) == sky, c.edgeShowsSky) << AtWorld(3, 9.97f);
    }
}

// A small picture stretched far past the view is drawn from the part of it in view: the view
// shows the same gradient it would over the whole picture, to a level or so.
TEST_F(HeadlessRenderTest, APictureStretchedFarPastTheViewShowsItsPartInPlace) {
    WriteSvg(
        "ramp.svg",
        R"svg(<defs><linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="10"><stop offset="0" stop-color="#000000"/>)svg"
        R"svg(<stop offset="1" stop-color="#FFFFFF"/></linearGradient></defs>)svg"
        R"svg(<rect width="10" height="10" fill="url(#g)"/>)svg");
    // 40 units tall (800 pixels, the view's 400 in the middle) from a raster 16 texels tall.
    auto& r = MakeSprite("ramp.svg", {0, 0}, {40, 40});
    r.sprite.rasterWidth = 4;
    r.sprite.rasterHeight = 16;
    RenderSystem::RenderFrame();
    std::vector<Rgb> clipped;
    for (int y = 0; y < kSize; ++y) clipped.push_back(At(200, y));
    // The reference: SDL stretching the whole raster over the picture's 800 pixels.
    SDL_Texture* whole = SpriteCache::Get("ramp.svg", 4, 16).texture;
    ASSERT_NE(whole, nullptr);
    SDL_Rect view{87, 0, 225, 400};
    SDL_RenderSetViewport(renderer, &view);
    SDL_SetTextureScaleMode(whole, SDL_ScaleModeLinear);
    SDL_FRect dst{-287.5f, -200.0f, 800.0f, 800.0f};
    SDL_RenderCopyF(renderer, whole, nullptr, &dst);
    SDL_RenderFlush(renderer);
    for (int y = 0; y < kSize; ++y) {
        SCOPED_TRACE(y);
        EXPECT_NEAR(clipped[static_cast<size_t>(y)].r, At(200, y).r, 1);
    }
    EXPECT_LT(clipped[10].r, clipped[390].r) << "dark at the top, light at the bottom";
}

TEST(SpriteCacheTest, BucketsRoundUpByLessThanAFifth) {
    int previous = 0;
    for (int px = 1; px <= SpriteCache::kMaxBucket; ++px) {
        int b = SpriteCache::BucketSize(px);
        ASSERT_GE(b, px);
        ASSERT_GE(b, previous);
        ASSERT_LE(b, px + px / 5 + 1) << px;
        previous = b;
    }
    EXPECT_EQ(SpriteCache::BucketSize(0), 1);
    EXPECT_EQ(SpriteCache::BucketSize(100000), SpriteCache::kMaxBucket);
}

}  // namespace
