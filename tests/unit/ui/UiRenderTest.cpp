/*
 * Draws whole UI frames into memory and compares the colours of chosen pixels with the expected
 * ones. The fixture sets up a temporary asset folder, a software renderer and a camera; a test
 * builds a canvas, renders a frame and samples it with AtCanvas() or measures a region with
 * Find(). Both take canvas units and go through DrawablePixel(), which follows the current Screen
 * size. Where input matters, the order is Input::BeginFrame(), pointer or key,
 * UiSystem::ProcessInput(), then the frame. World, Input and Screen are process-wide state, so
 * TearDown() resets them for the next test.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "UiTestScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/UiSystem.h"

using namespace engine;
using uitest::MakeButton;
using uitest::MakeCanvas;
using uitest::MakeElement;
using uitest::MakeList;
using uitest::Row;
namespace fs = std::filesystem;

namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
// GoogleTest uses this operator in failure messages, which then read rgb(244,162,97) rather than a
// dump of raw bytes.
std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}
// Rounds instead of truncating: a channel kept as the float 162 / 255 can come back a hair under
// 162 after the multiplication, and a bare cast would make it 161 and break the exact comparisons.
Rgb ToRgb(Color c) {
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}
// For blended colours, where the renderer's 8-bit arithmetic and the float arithmetic of the
// expected value may round differently. Each channel is compared on its own.
void ExpectNear(Rgb a, Rgb b, int tolerance = 2) {
    EXPECT_NEAR(a.r, b.r, tolerance) << a << " vs " << b;
    EXPECT_NEAR(a.g, b.g, tolerance) << a << " vs " << b;
    EXPECT_NEAR(a.b, b.b, tolerance) << a << " vs " << b;
}

// Starts inside out, so the first matching pixel sets all four sides through min and max: a single
// pixel at x = 5 gives x0 = x1 = 5 and a width of 1. While empty() is true, width() and height()
// have no meaning, so callers check it first.
struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // inclusive, drawable pixels, top-left origin
    bool empty() const { return x1 < 0; }
    int width() const { return x1 - x0 + 1; }
    int height() const { return y1 - y0 + 1; }
};

// Real frames through SDL's software renderer into a memory surface. The drawable is 600 x 960,
// so the 540 x 960 game view sits between 30-pixel bars and the canvas is drawn at half size.
class UiRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Input::Reset();
        UiSystem::ResetInput();
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        assetDir = fs::temp_directory_path() / ("skyward-ui-" + std::to_string(::getpid()));
        fs::create_directories(assetDir / "sprites");
        fs::create_directories(assetDir / "fonts");
        // The fonts are copied while AssetFolder() still gives the folder they come from;
        // SKYWARD_ASSET_DIR is pointed at the temporary copy further down.
        for (const char* font : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
            fs::copy_file(fs::path(AssetFolder()) / "fonts" / font, assetDir / "fonts" / font,
                          fs::copy_options::overwrite_existing);
        WriteSvg("white.svg", R"(<rect width="10" height="10" fill="#FFFFFF"/>)");
        // The red square has no y, so it starts at 0, which is the top edge in SVG: it covers x 5
        // to 10 and y 0 to 5.
        WriteSvg("quarter.svg",
                 R"(<rect width="10" height="10" fill="#0000FF"/><rect x="5" width="5" height="5" fill="#FF0000"/>)");
        setenv("SKYWARD_ASSET_DIR", assetDir.c_str(), 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        MakeTarget(600, 960);

        GameObject& c = GameObject::Create("camera");
        c.transform().SetPosition({0, 0, -10});
        c.AddComponent<Camera>().backgroundColor = Color::Hex(0xC5E9E9);
    }
    // GoogleTest runs this even when SetUp() stopped at a failed assertion, so DropTarget() has to
    // cope with a target that was never made. The objects go first, then the renderer and its
    // surface, and SDL's video subsystem last.
    void TearDown() override {
        World::Reset();
        DropTarget();
        TextRenderer::Shutdown();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        unsetenv("SKYWARD_ASSET_DIR");
        Screen::SetDrawableSize(1080, 1920, 1.0f);
        Input::Reset();
        UiSystem::ResetInput();
        // With an error code, remove_all reports a failed deletion without throwing, so leftover
        // files do not fail the test.
        std::error_code ec;
        fs::remove_all(assetDir, ec);
    }

    // Overwrites both pointers without freeing what they held, so a test that wants another size
    // calls DropTarget() first.
    void MakeTarget(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        Screen::SetDrawableSize(w, h, 1.0f);
        RenderSystem::Init(renderer);
    }
    void DropTarget() {
        // The engine lets go of the renderer before it is destroyed, and the renderer goes before
        // the surface it draws into. The pointers are then cleared, so a second call, or a call
        // after a partial MakeTarget(), frees nothing twice.
        RenderSystem::Shutdown();
        TextRenderer::SetRenderer(nullptr);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        renderer = nullptr;
        surface = nullptr;
    }
    void WriteSvg(const std::string& name, const std::string& body) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a frame can load it.
        std::ofstream(assetDir / "sprites" / name)
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)" << body
            << "</svg>";
    }

    Rgb At(int x, int y) const {
        // The pitch is in bytes and may include padding, so it is divided by the 4 bytes of an
        // ARGB8888 pixel to step in whole pixels. The caller keeps x and y inside the surface.
        Uint32 p = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
        Uint8 r, g, b;
        SDL_GetRGB(p, surface->format, &r, &g, &b);
        return {r, g, b};
    }
    // Drawable pixel under a canvas point.
    static void DrawablePixel(Vector2 canvasPoint, int& x, int& y) {
        // Canvas y runs upwards and surface y downwards, hence the flip. On the 600 x 960 target,
        // canvas (540, 1100) is (270, 550) in the view, which gives x = 30 + 270 = 300 and y = 960
        // - 550 = 410.
        Vector2 v = UiSystem::CanvasToView(canvasPoint);
        x = Screen::view().x + static_cast<int>(std::floor(v.x));
        y = Screen::view().y + static_cast<int>(std::floor(static_cast<float>(Screen::height()) - v.y));
    }
    Rgb AtCanvas(Vector2 p) const {
        int x, y;
        DrawablePixel(p, x, y);
        return At(x, y);
    }
    // Pixels inside a canvas rectangle that match the predicate.
    template <class Pred>
    Box Find(UiRect r, Pred pred, int* count = nullptr) const {
        int x0, y0, x1, y1;
        // The canvas rectangle's upper left corner becomes the smallest pixel coordinates and its
        // lower right corner the largest; the loops leave out the right and bottom limits. They
        // also clamp to the surface, so a rectangle may reach past it.
        DrawablePixel({r.x, r.y + r.height}, x0, y0);
        DrawablePixel({r.x + r.width, r.y}, x1, y1);
        Box box;
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(surface->h, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(surface->w, x1); ++x)
                if (pred(At(x, y))) {
                    ++n;
                    box.x0 = std::min(box.x0, x);
                    box.y0 = std::min(box.y0, y);
                    box.x1 = std::max(box.x1, x);
                    box.y1 = std::max(box.y1, y);
                }
        if (count) *count = n;
        return box;
    }
    static Text& AddText(GameObject& o, const std::string& s, float size, Color color,
                         TextAlign align = TextAlign::Center) {
        Text& t = o.AddComponent<Text>();
        t.text = s;
        t.fontSize = size;
        t.color = color;
        t.alignment = align;
        return t;
    }

    fs::path assetDir;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    const Rgb sky{0xC5, 0xE9, 0xE9};
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};
    const Rgb dark{0x2B, 0x2D, 0x42};
    const Color orange = Color::Hex(0xF4A261);
};

TEST_F(UiRenderTest, AButtonDrawsInItsTintWithItsLabelOnTop) {
    int clicks = 0;
    GameObject& canvas = MakeCanvas("canvas");
    Button& play = MakeButton("Play", canvas, {540, 960}, {600, 200}, clicks);
    play.gameObject().GetComponent<Image>()->color = orange;
    play.colors.selectedColor = {0.9f, 0.9f, 0.9f, 1};
    GameObject& label = MakeElement("Label", play.gameObject(), {300, 100}, {600, 200});
    AddText(label, "Play", 96, {1, 1, 1, 1});
    const Vector2 body{290, 900};  // inside the button, clear of the label
    const UiRect labelRect{240, 860, 600, 200};

    RenderSystem::RenderFrame();
    EXPECT_EQ(AtCanvas(body), ToRgb(orange));
    // The button covers canvas x 240 to 840 and y 860 to 1060, so these two points lie just left
    // of it and just above it.
    EXPECT_EQ(AtCanvas({200, 960}), sky);
    EXPECT_EQ(AtCanvas({540, 1100}), sky);
    EXPECT_EQ(At(10, 480), sky) << "the bar shows the sky";
    EXPECT_EQ(At(590, 480), sky) << "the bar shows the sky";
    int whitePixels = 0;
    Box glyphs = Find(
        labelRect, [&](Rgb c) { return c == white; }, &whitePixels);
    ASSERT_FALSE(glyphs.empty());
    EXPECT_GT(whitePixels, 300);
    // Centred on the button (drawable x 300, y 480).
    EXPECT_NEAR((glyphs.x0 + glyphs.x1) / 2.0, 300.0, 3.0);
    EXPECT_NEAR((glyphs.y0 + glyphs.y1) / 2.0, 480.0, 6.0);

    struct State {
        const char* what;
        bool held;
        Vector2 pointer;
        bool interactable;
        Color tint;
    };
    // The order matters, because each state grows out of the one before: the press lands on the
    // hovered button, letting go leaves it focused, and a press elsewhere takes that focus away.
    const State states[] = {
        {"hovered", false, {540, 960}, true, play.colors.highlightedColor},
        {"pressed", true, {540, 960}, true, play.colors.pressedColor},
        {"released: focused", false, {540, 960}, true, play.colors.selectedColor},
        {"pressed elsewhere", true, {100, 100}, true, play.colors.normalColor},
        {"disabled", false, {540, 960}, false, play.colors.disabledColor},
    };
    for (const State& s : states) {
        SCOPED_TRACE(s.what);
        play.interactable = s.interactable;
        Input::BeginFrame();
        Input::SetPointer(s.held, UiSystem::CanvasToView(s.pointer));
        UiSystem::ProcessInput();
        RenderSystem::RenderFrame();
        // The tint multiplies the image's colour, and its alpha then blends the result over the
        // sky. For the focused state, orange (244, 162, 97) times 0.9 gives (220, 146, 87) at full
        // alpha.
        Color c{orange.r * s.tint.r, orange.g * s.tint.g, orange.b * s.tint.b, s.tint.a};
        Color seen = Color::Lerp(Color::Hex(0xC5E9E9), c, c.a);
        ExpectNear(AtCanvas(body), ToRgb(seen));
    }
}

TEST_F(UiRenderTest, AButtonHeldDownDrawsSquashedWithItsLabelAndSpringsBack) {
    int clicks = 0;
    GameObject& canvas = MakeCanvas("canvas");
    Button& play = MakeButton("Play", canvas, {540, 960}, {600, 200}, clicks);
    play.gameObject().GetComponent<Image>()->color = orange;
    // With these tints all white, the colour near the edge can change only because the button's
    // shape does.
    play.colors.pressedColor = play.colors.highlightedColor = play.colors.selectedColor = {1, 1, 1, 1};
    GameObject& label = MakeElement("Label", play.gameObject(), {300, 100}, {600, 200});
    AddText(label, "Play", 96, {1, 1, 1, 1});
    // This point is 290 units from the centre of a button 300 units wide on each side, so the held
    // button must shrink below about 97 percent to uncover it.
    const Vector2 nearEdge{250, 960};  // 10 units in from the button's left end
    const UiRect labelRect{240, 860, 600, 200};
    struct Step {
        const char* what;
        bool held;
        bool edgeOrange;
    };
    int widthUp = 0;
    for (const Step& s : {Step{"up", false, true}, Step{"held", true, false}, Step{"let go", false, true}}) {
        SCOPED_TRACE(s.what);
        Input::BeginFrame();
        Input::SetPointer(s.held, UiSystem::CanvasToView({540, 960}));
        UiSystem::ProcessInput();
        RenderSystem::RenderFrame();
        EXPECT_EQ(AtCanvas(nearEdge) == ToRgb(orange), s.edgeOrange);
        const Box glyphs = Find(labelRect, [&](Rgb c) { return c == white; });
        ASSERT_FALSE(glyphs.empty());
        // The first step records the label's resting width; the held step must come out narrower,
        // and the last step must match it exactly.
        if (!s.held && widthUp == 0) widthUp = glyphs.width();
        if (s.held) {
            EXPECT_LT(glyphs.width(), widthUp) << "the label shrinks with its button";
        } else {
            EXPECT_EQ(glyphs.width(), widthUp);
        }
    }
    EXPECT_EQ(clicks, 1) << "the squash takes nothing from the click";
}

TEST_F(UiRenderTest, ImagesStretchTheirSpriteAndFillPartOfTheirRect) {
    GameObject& canvas = MakeCanvas("canvas");
    // The drawing is blue with a red top-right quarter.
    GameObject& wide = MakeElement("wide", canvas, {540, 1500}, {800, 300});
    // The square 10 x 10 drawing is stretched to 800 x 300, covering x 140 to 940 and y 1350 to
    // 1650, so its red quarter lies right of x 540 and above y 1500.
    wide.AddComponent<Image>().sprite.file = "quarter.svg";
    GameObject& mirrored = MakeElement("mirrored", canvas, {540, 1000}, {400, 400});
    mirrored.AddComponent<Image>().sprite.file = "quarter.svg";
    // A negative x scale flips the drawing about the element's centre, so it still covers x 340 to
    // 740.
    mirrored.transform().SetLocalScale({-1, 1, 1});
    GameObject& tinted = MakeElement("tinted", canvas, {540, 650}, {400, 100});
    Image& tint = tinted.AddComponent<Image>();
    tint.sprite.file = "white.svg";
    tint.color = Color::Hex(0x2A9D8F);
    GameObject& bar = MakeElement("bar", canvas, {540, 450}, {800, 100});
    Image& fill = bar.AddComponent<Image>();
    fill.color = Color::Hex(0x3A86FF);
    fill.fillMethod = Image::FillMethod::Horizontal;
    // The bar runs from x 140 to 940; a quarter of its 800 units ends at x 340, between the
    // samples at 200 and 360.
    fill.fillAmount = 0.25f;
    GameObject& column = MakeElement("column", canvas, {540, 200}, {100, 200});
    Image& rise = column.AddComponent<Image>();
    rise.sprite.file = "quarter.svg";
    rise.fillMethod = Image::FillMethod::Vertical;
    // The vertical fill starts at the bottom: of y 100 to 300, the part up to 200 is drawn.
    rise.fillAmount = 0.5f;
    RenderSystem::RenderFrame();

    const Rgb red{255, 0, 0}, blue{0, 0, 255};
    EXPECT_EQ(AtCanvas({900, 1600}), red);
    EXPECT_EQ(AtCanvas({180, 1380}), blue);
    EXPECT_EQ(AtCanvas({900, 1380}), blue);
    EXPECT_EQ(AtCanvas({180, 1600}), blue);
    EXPECT_EQ(AtCanvas({960, 1500}), sky);
    EXPECT_EQ(AtCanvas({400, 1150}), red) << "mirrored: the red quarter is top-left";
    EXPECT_EQ(AtCanvas({680, 1150}), blue);
    EXPECT_EQ(AtCanvas({540, 650}), ToRgb(tint.color));
    EXPECT_EQ(AtCanvas({200, 450}), ToRgb(fill.color));
    EXPECT_EQ(AtCanvas({360, 450}), sky) << "past the filled quarter";
    EXPECT_EQ(AtCanvas({500, 150}), blue) << "the lower half of the drawing";
    EXPECT_EQ(AtCanvas({580, 150}), blue);
    EXPECT_EQ(AtCanvas({580, 250}), sky) << "the red upper half is not filled";

    fill.fillAmount = 0.0f;
    RenderSystem::RenderFrame();
    EXPECT_EQ(AtCanvas({200, 450}), sky);
}

TEST_F(UiRenderTest, CanvasesDrawInSortingOrderAndOnlyWhatIsActive) {
    // The red canvas is made first but has the higher sorting order, so it covers the blue one
    // only if the order of drawing follows sortingOrder and not creation.
    GameObject& red = MakeCanvas("red", 1);
    Image& redImage = MakeElement("panel", red, {540, 960}, {1080, 1920}).AddComponent<Image>();
    redImage.color = {1, 0, 0, 1};
    GameObject& blue = MakeCanvas("blue", 0);
    Image& blueImage = MakeElement("panel", blue, {540, 960}, {1080, 1920}).AddComponent<Image>();
    blueImage.color = {0, 0, 1, 1};
    // A half-transparent panel shows what is below it.
    GameObject& glass = MakeElement("glass", red, {540, 960}, {200, 200});
    glass.AddComponent<Image>().color = {1, 1, 1, 0.5f};

    RenderSystem::RenderFrame();
    EXPECT_EQ(AtCanvas({100, 100}), (Rgb{255, 0, 0}));
    // Half white over red leaves red at 255 and brings green and blue to 127.5, which may round
    // either way.
    ExpectNear(AtCanvas({540, 960}), {255, 128, 128}, 1);
    redImage.SetEnabled(false);
    RenderSystem::RenderFrame();
    EXPECT_EQ(AtCanvas({100, 100}), (Rgb{0, 0, 255}));
    // Disabling the red image left the glass panel in place; deactivating the whole canvas object
    // removes it too, so the centre turns pure blue.
    red.SetActive(false);
    RenderSystem::RenderFrame();
    EXPECT_EQ(AtCanvas({540, 960}), (Rgb{0, 0, 255}));
    blue.GetComponent<Canvas>()->SetEnabled(false);
    RenderSystem::RenderFrame();
    EXPECT_EQ(AtCanvas({540, 960}), sky);
}

TEST_F(UiRenderTest, TextAlignsInsideItsRect) {
    GameObject& canvas = MakeCanvas("canvas");
    const UiRect rect{140, 860, 800, 200};
    GameObject& o = MakeElement("text", canvas, {540, 960}, {800, 200});
    Text& t = AddText(o, "HHH", 100, Color::Hex(0x2B2D42));
    // Larger than the text's own rect on every side, so text that spills out of the rect is still
    // found.
    const UiRect wider{0, 800, 1080, 320};
    auto isDark = [&](Rgb c) { return c == dark; };
    int left, right;
    {
        int y;
        // Only x matters here: the rect's sides, canvas 140 and 940, fall on drawable x 100 and
        // 500.
        DrawablePixel({rect.x, 0}, left, y);
        DrawablePixel({rect.x + rect.width, 0}, right, y);
    }
    struct Case {
        TextAlign align;
        const char* what;
    };
    for (Case c : {Case{TextAlign::Left, "left"}, Case{TextAlign::Center, "centre"}, Case{TextAlign::Right, "right"}}) {
        SCOPED_TRACE(c.what);
        t.alignment = c.align;
        RenderSystem::RenderFrame();
        Box b = Find(wider, isDark);
        ASSERT_FALSE(b.empty());
        if (c.align == TextAlign::Left) {
            // The slack allows for the blank space a font leaves beside its letters.
            EXPECT_NEAR(b.x0, left, 8);
        } else if (c.align == TextAlign::Right) {
            EXPECT_NEAR(b.x1, right, 8);
        } else {
            EXPECT_NEAR((b.x0 + b.x1) / 2.0, (left + right) / 2.0, 2.0);
        }
    }

    // Too long for one line: it wraps, and stays inside the rect's width.
    t.text = "HHH HHH HHH HHH HHH";
    t.alignment = TextAlign::Center;
    RenderSystem::RenderFrame();
    Box wrapped = Find(wider, isDark);
    ASSERT_FALSE(wrapped.empty());
    EXPECT_GE(wrapped.x0, left);
    EXPECT_LE(wrapped.x1, right);
    // One line of capitals is about 36 pixels tall at this size, so more than twice that proves at
    // least a second line.
    EXPECT_GT(wrapped.height(), 2 * 36);
}

TEST_F(UiRenderTest, TextIsRasterisedAtTheViewsPixelSize) {
    // A surface large enough for both sizes; the drawable first covers only its top-left part.
    DropTarget();
    MakeTarget(1200, 1920);
    // MakeTarget() set the drawable to the full surface; this shrinks it again without a new
    // renderer, so both frames below share one text cache.
    Screen::SetDrawableSize(600, 960, 1.0f);
    GameObject& canvas = MakeCanvas("canvas");
    GameObject& o = MakeElement("text", canvas, {540, 960}, {1000, 300});
    AddText(o, "HH", 100, Color::Hex(0x2B2D42));
    const UiRect area{0, 700, 1080, 520};
    auto isDark = [&](Rgb c) { return c == dark; };

    RenderSystem::RenderFrame();
    int solidSmall = 0;
    Box small = Find(area, isDark, &solidSmall);
    // 100 reference units on a half-size view: a 50-pixel font, capitals about 36 pixels tall.
    EXPECT_NEAR(small.height(), 36, 2);
    EXPECT_GT(TextRenderer::CachedCount(), 0u);

    // Twice the pixels (a high-density window): the cached text is dropped and drawn anew,
    // twice as tall and just as crisp.
    Screen::SetDrawableSize(1200, 1920, 1.0f);
    UiSystem::OnResize();
    EXPECT_EQ(TextRenderer::CachedCount(), 0u);
    RenderSystem::RenderFrame();
    int solidLarge = 0;
    Box large = Find(area, isDark, &solidLarge);
    EXPECT_NEAR(large.height(), 2 * small.height(), 2);
    // Solid strokes grow with the area: a blurred upscale would leave far fewer exact pixels.
    EXPECT_GT(solidLarge, 3 * solidSmall);
}

TEST_F(UiRenderTest, LargeNumbersHaveADarkOutlineAndADropShadow) {
    GameObject& canvas = MakeCanvas("canvas");
    GameObject& o = MakeElement("score", canvas, {540, 960}, {1000, 300});
    auto& label = o.AddComponent<RichTextLabel>();
    label.text = "1234";
    label.fontSize = 160;
    const UiRect area{0, 700, 1080, 520};
    auto notSky = [&](Rgb c) { return !(c == sky); };
    // Accepts a total difference below 12 over the three channels, so outline pixels that are
    // slightly blended still count.
    auto nearDark = [&](Rgb c) {
        return std::abs(c.r - dark.r) + std::abs(c.g - dark.g) + std::abs(c.b - dark.b) < 12;
    };

    // The label without its shadow gives the reference box that the shadowed one is compared with.
    label.shadow = false;
    RenderSystem::RenderFrame();
    int darkPixels = 0, whitePixels = 0;
    Box plain = Find(area, notSky);
    Find(area, nearDark, &darkPixels);
    Find(
        area, [&](Rgb c) { return c == white; }, &whitePixels);
    EXPECT_GT(whitePixels, 500);
    EXPECT_GT(darkPixels, 300) << "the outline";

    label.shadow = true;
    RenderSystem::RenderFrame();
    Box shadowed = Find(area, notSky);
    // Box y grows downwards, so a larger y1 is a lower bottom edge, while the unchanged y0 shows
    // that nothing was added above the digits.
    EXPECT_GT(shadowed.y1, plain.y1) << "the shadow falls below";
    EXPECT_EQ(shadowed.y0, plain.y0);

    // A plain text has no outline.
    label.SetEnabled(false);
    Text& t = AddText(o, "1234", 160, {1, 1, 1, 1});
    t.bold = true;
    RenderSystem::RenderFrame();
    Find(area, nearDark, &darkPixels);
    EXPECT_EQ(darkPixels, 0);
}

}  // namespace

TEST_F(UiRenderTest, AListShowsOnlyItsViewportAndTheFocusRingGoesAroundTheFocus) {
    GameObject& canvas = MakeCanvas("canvas");
    FocusNavigation& look = canvas.AddComponent<FocusNavigation>();
    // Ten red rows of 150 in a viewport from canvas y 660 to 1260: rows 4 on lie below it.
    ScrollRect& list = MakeList("list", canvas, {540, 960}, {800, 600}, 10, 150);
    for (int i = 0; i < 10; ++i) Row(list, i).AddComponent<Image>().color = {1, 0, 0, 1};
    int clicks = 0;
    Button& back = MakeButton("back", canvas, {540, 300}, {400, 120}, clicks);
    back.gameObject().GetComponent<Image>()->color = orange;
    back.isDefault = true;  // where the first key puts the focus

    RenderSystem::RenderFrame();
    const Rgb red{255, 0, 0};
    // Row 0 spans y 1110 to 1260 and row 3 spans 660 to 810, so these samples hit the first and
    // the last visible row.
    EXPECT_EQ(AtCanvas({540, 1200}), red);
    EXPECT_EQ(AtCanvas({540, 700}), red);
    EXPECT_EQ(AtCanvas({540, 620}), sky) << "row 4 is clipped away";
    EXPECT_EQ(AtCanvas({540, 1300}), sky);
    EXPECT_EQ(AtCanvas({100, 960}), sky) << "nor does anything show beside the viewport";

    // A key shows the focus: a yellow band edged dark, clear of the button by its padding.
    Input::BeginFrame();
    Input::SetKey(Key::Down, true);
    UiSystem::ProcessInput();
    Input::SetKey(Key::Down, false);
    ASSERT_TRUE(back.IsSelected());
    RenderSystem::RenderFrame();
    const float top = 360.0f;  // the button's top edge
    // Going up from the button come the padding, a dark edge, the yellow band and a second dark
    // edge; this is the middle of the band.
    const float band = top + look.padding + look.outlineWidth + look.thickness * 0.5f;
    ExpectNear(AtCanvas({540, band}), ToRgb(look.ringColor), 3);
    // The middle of the outer dark edge. The tolerance is wider because so thin a line can blend
    // with its neighbours.
    ExpectNear(AtCanvas({540, top + look.padding + look.outlineWidth + look.thickness + look.outlineWidth * 0.5f}),
               ToRgb(look.outlineColor), 12);
    EXPECT_EQ(AtCanvas({540, top + look.padding * 0.5f}), sky);
    // The pointer takes over: the ring goes.
    Input::BeginFrame();
    // The press lands on an empty part of the canvas, away from the list and the button.
    Input::SetPointer(true, UiSystem::CanvasToView({100, 1800}));
    UiSystem::ProcessInput();
    RenderSystem::RenderFrame();
    EXPECT_EQ(AtCanvas({540, band}), sky);
}
