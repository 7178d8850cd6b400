/*
 * Shared building blocks for menu scenes: a framed scene on the day sky, descriptions of the
 * backdrop sprites, an Escape shortcut, and a button label with an icon. Ground and Cloud just
 * fill in a SpriteDef and add nothing to the scene; a caller hands the result to
 * WorldBuild::AddSprite. BackOnEscape and IconLabel change a button that already exists, so they
 * come after the button is added.
 */
#include "game/scenes/menus/MenuLooks.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/kit/SharedLooks.h"
#include "game/scenes/kit/UiBuild.h"

namespace MenuLooks {

namespace {
// Judges by the sprite file of the button's own Image, and so decides whether IconLabel outlines
// the text. A button without an Image counts as not warm.
bool Warm(const engine::Button& button) {
    const engine::Image* face = button.gameObject().GetComponent<engine::Image>();
    return face && UiBuild::IsWarmButtonSprite(face->sprite.file);
}
}  // namespace

SceneFrame::Parts BuildFrame(float cameraHalfHeight) {
    // A named definition: g++ 12 at -O2 takes the temporary's strings for uninitialised.
    SceneFrame::Def look;
    look.camera.halfHeight = cameraHalfHeight;
    look.camera.background = Palette::DaySky;
    SceneFrame::Parts frame = SceneFrame::Build(look);
    SceneFrame::AddKeyboardFocus(*frame.ui.canvas);
    return frame;
}

WorldBuild::SpriteDef Ground(const std::string& name, float topY) {
    return {.name = name,
            .file = SharedLooks::kGroundSprite,
            .size = SharedLooks::kGroundTileSize,
            .pivot = SharedLooks::kGroundPivot,
            .layer = "Background",
            .position = {0, topY, 0}};
}

WorldBuild::SpriteDef Cloud(const std::string& name, const std::string& file, engine::Vector2 drawing,
                            engine::Vector3 where, float scale, float alpha) {
    return {.name = name,
            .file = file,
            .size = SharedLooks::CloudSize(drawing, scale),
            .layer = "Clouds",
            .position = where,
            .alpha = alpha};
}

void BackOnEscape(engine::Button& button) {
    button.hasShortcut = true;
    button.shortcut = engine::Key::Escape;
}

engine::Image& IconLabel(engine::Button& button, const std::string& icon, const std::string& text, float fontSize) {
    const engine::RectTransform* rt = button.gameObject().GetComponent<engine::RectTransform>();
    // The height sets the icon and the margins, so the layout scales with the button. At 560 by
    // 140 the icon is 67.2 wide, its centre at -280 + 42 + 33.6 = -204.4, and the text starts at
    // its right edge, -170.8. Without a RectTransform the button is laid out as 400 by 140.
    const engine::Vector2 size = rt ? rt->sizeDelta : engine::Vector2{400, 140};
    const float iconSize = size.y * 0.48f;
    const float lift = size.y * UiBuild::kLabelLift;
    const float iconX = -size.x * 0.5f + size.y * 0.3f + iconSize * 0.5f;
    const float textLeft = iconX + iconSize * 0.5f;
    const float textRight = size.x * 0.5f - size.y * UiBuild::kLabelInset;  // clear of the rounded end
    engine::Image& image = UiBuild::AddImage(button.transform(), {.name = "imgIcon",
                                                                  .sprite = icon,
                                                                  .pos = {iconX, lift},
                                                                  .size = {iconSize, iconSize},
                                                                  .raycastTarget = false});
    // The outline follows the sprite the button has at this moment, so the face must be set before
    // this call.
    UiBuild::AddText(button.transform(), {.name = "Label",
                                          .text = text,
                                          .pos = {(textLeft + textRight) * 0.5f, lift},
                                          .size = {textRight - textLeft, fontSize * UiBuild::kLineHeightPerFontSize},
                                          .fontSize = fontSize,
                                          .outline = Warm(button)});
    return image;
}

}  // namespace MenuLooks
