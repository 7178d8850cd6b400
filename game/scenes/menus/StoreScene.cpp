/*
 * Builds the coin store: grass and clouds in the world, and on the canvas a shop front that shows
 * the coin total. The WS_MenuStore component is created before the widgets, which then fill its
 * pointers, and the back button calls into it. The store sells nothing here; its texts explain how
 * coins are earned.
 */
#include "game/scenes/menus/StoreScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menus/WS_MenuStore.h"
#include "game/scenes/ServiceTemplates.h"
#include "game/scenes/kit/SceneFrame.h"
#include "game/scenes/kit/UiBuild.h"
#include "game/scenes/kit/WorldBuild.h"
#include "game/scenes/menus/MenuLooks.h"

using namespace engine;
using namespace UiBuild;

namespace {

// The store stands on the same grass as the main menu, under the same sky.
constexpr float kCameraHalfHeight = MenuLooks::kGrassCameraHalfHeight;

void BuildBackdrop() {
    using MenuLooks::Cloud;
    // The ground's top edge lies at -6.9. Both clouds carry the same name, so the name cannot tell
    // them apart; they differ in drawing, place and opacity.
    const WorldBuild::SpriteDef backdrop[] = {
        MenuLooks::Ground("StoreGround", -6.9f),
        Cloud("StoreCloud", "cloud_white_2.svg", {196, 154}, {-3.4f, -4.6f, 0}, 0.8f, 0.8f),
        Cloud("StoreCloud", "cloud_white_6.svg", {268, 92}, {3.5f, -4.0f, 0}, 0.8f, 0.7f),
    };
    for (const WorldBuild::SpriteDef& def : backdrop) WorldBuild::AddSprite(def);
}

}  // namespace

void SetupStoreScene() {
    SceneFrame::Parts frame = MenuLooks::BuildFrame(kCameraHalfHeight);
    BuildBackdrop();
    Transform& root = *frame.ui.root;

    GameObject& controllerObj = GameObject::Create("MenuStore");
    // A reference to the component on the controller object. The back button's handler captures it
    // and is called long after this function has returned, so the component must live as long as
    // the button.
    auto& store = controllerObj.AddComponent<WS_MenuStore>();
    store._Globals = ServiceTemplates::Globals();
    store.sceneChanger = frame.sceneChanger;

    // The shop front: an awning, its sign, and the chest of coins under it.
    AddImage(root, {.name = "imgAwning",
                    .sprite = "store_awning.svg",
                    .pos = {0, 790},
                    .size = {1040, 218},
                    .raycastTarget = false});
    AddImage(
        root,
        {.name = "imgSign", .sprite = "store_sign.svg", .pos = {0, 590}, .size = {820, 170}, .raycastTarget = false});
    AddText(root, {.name = "txtTitle", .text = "COIN STORE", .pos = {0, 578}, .fontSize = 92, .outline = true});

    // The positions of the chest, caption, coins and texts below are relative to this panel's
    // centre. At 760 high it reaches from 380 to -380; the lowest text, centred on -268 and 160
    // high, ends at -348.
    Transform& front =
        AddPanel(root, {.name = "pnlStore", .sprite = "panel_store.svg", .pos = {0, 0}, .size = {960, 760}})
            .transform();
    AddImage(
        front,
        {.name = "imgChest", .sprite = "store_chest.svg", .pos = {0, 200}, .size = {420, 320}, .raycastTarget = false});
    AddText(front,
            {.name = "txtCaption", .text = "YOUR COINS", .pos = {0, 0}, .fontSize = 44, .color = MenuLooks::kSoftText});
    // The two coins flank the caption, which is centred between them at the same height; a longer
    // caption needs them further apart.
    for (float x : {-200.0f, 200.0f})
        AddImage(front,
                 {.name = "imgCoin", .sprite = "coin.svg", .pos = {x, 0}, .size = {64, 64}, .raycastTarget = false});
    // The store component keeps this pointer for the total; "0" is just the text it is built with.
    store.txtTotalCoins = &AddRichText(front, {.name = "txtTotalCoins",
                                               .text = "0",
                                               .pos = {0, -110},
                                               .size = {760, 170},
                                               .fontSize = 140,
                                               .color = Palette::Coin});
    AddText(front, {.name = "txtHowToEarn",
                    .text = "Coins come from your flights\nand from achievement rewards.\nFly higher, earn more!",
                    .pos = {0, -268},
                    .size = {820, 160},
                    .fontSize = MenuLooks::kBodyText,
                    .bold = false});

    // Never shown: the store offers no video.
    store.gobjBtnAdvertisement = &AddButton(root, {.name = "btnAdvertisement",
                                                   .sprite = "button_primary.svg",
                                                   .pos = {0, -500},
                                                   .size = {600, 140},
                                                   .fontSize = 52})
                                      .gameObject();

    Button& back = AddButton(root, {.name = "btnBack",
                                    .sprite = "button_secondary.svg",
                                    .pos = {0, -700},
                                    .size = {560, 140},
                                    .fontSize = 60,
                                    .handler = "WS_MenuStore.menu_BackMenu",
                                    .onClick = [&store] { store.menu_BackMenu(); },
                                    .isDefault = true});
    // The button is made without a label so that this text is the only one on it. It reads
    // UPGRADES here, not BACK as in the records menu, though the shortcut is the same.
    MenuLooks::IconLabel(back, "icon_back.svg", "UPGRADES", 60);
    MenuLooks::BackOnEscape(back);
}
