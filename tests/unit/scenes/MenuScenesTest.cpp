// The four menu scenes as built: every controller has what its routines write to (they pass
// over a missing reference silently, so only this notices), every button does something, and
// the records menu binds each goal's collect button to that goal's own string.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/DataFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/_Mix.h"
#include "game/menus/WS_MenuMain.h"
#include "game/menus/WS_MenuRecords.h"
#include "game/menus/WS_MenuStore.h"
#include "game/menus/WS_MenuUpgade.h"
#include "game/progression/GLB_Records.h"
#include "game/progression/UpgradeLines.h"
#include "game/scenes/Scenes.h"
#include "tests/unit/progression/TemporaryFolder.h"

using namespace engine;

namespace {

// Loads the game's scenes as they are registered and inspects the finished objects: references the
// controllers need, handlers bound to buttons, outlines on labels. The fixture starts each test
// from the main menu with a fixed random seed and a temporary data folder. Open then switches to
// one scene and hands back its controller, whose fields the test reads directly, while the tests
// that span scenes load them in a loop. Searches go through the World's whole component list,
// which can still hold destroyed components, so each search skips those.
class MenuScenesTest : public ::testing::Test {
protected:
    // The data folder is set before the first scene loads, so whatever the services read or write
    // at startup stays in this test's own folder and no earlier progress leaks in.
    void SetUp() override {
        World::Reset();
        Random::InitState(1);
        DataFiles::SetFolder(folder.path);
        RegisterAllScenes();
        // Every run begins at the main menu, which brings up every service.
        World::LoadSceneNow(_Mix::scene_MenuMain);
        World::RunFrame(1.0f / 60.0f);
    }
    // The World goes first, while the folder is still set, so objects being torn down still see
    // the temporary one. The folder member itself is destroyed only after this returns.
    void TearDown() override {
        World::Reset();
        DataFiles::SetFolder("");
    }
    // Runs one frame after loading so the scene's startup routines have had their turn, then
    // returns the first living T, or null when the scene has none. Callers assert on the result
    // before using it.
    template <class T>
    static T* Open(int scene) {
        World::LoadSceneNow(scene);
        World::RunFrame(1.0f / 60.0f);
        for (Component* c : World::Components())
            if (auto* t = dynamic_cast<T*>(c); t && !c->lifecycle().destroyed) return t;
        return nullptr;
    }
    // Every button of the scene, shown or not, with no handler or no function bound.
    static std::vector<std::string> ButtonsDoingNothing(const std::set<std::string>& allowed = {}) {
        // Returns names rather than a count, so comparing with an empty vector prints the culprits
        // when a test fails. The exceptions in allowed go by object name and therefore cover every
        // button of that name.
        std::vector<std::string> idle;
        for (Component* c : World::Components()) {
            auto* b = dynamic_cast<Button*>(c);
            if (!b || c->lifecycle().destroyed || allowed.count(b->gameObject().name())) continue;
            // Both halves are needed: the name is only text and fn is what gets called, so either
            // can be missing while the other is there.
            if (b->onClick.name.empty() || !b->onClick.fn) idle.push_back(b->gameObject().name());
        }
        return idle;
    }
    TemporaryFolder folder;
};

TEST_F(MenuScenesTest, EveryLabelOnAnOrangeButtonHasItsDarkEdge) {
    // White on the orange drawings is about 2:1; the dark outline lifts a label past 3:1. Tabs
    // turn orange when chosen, so theirs count whatever they show now.
    const std::set<std::string> orange = {"button_primary.svg", "button_buy.svg", "button_offer.svg", "tab_active.svg"};
    for (int scene : {_Mix::scene_MenuMain, _Mix::scene_MenuUpgrade, _Mix::scene_MenuStore, _Mix::scene_MenuRecords,
                      _Mix::scene_GamePlay}) {
        World::LoadSceneNow(scene);
        World::RunFrame(1.0f / 60.0f);
        for (Component* c : World::Components()) {
            auto* b = dynamic_cast<Button*>(c);
            if (!b || c->lifecycle().destroyed) continue;
            const auto* face = b->gameObject().GetComponent<Image>();
            const std::string& name = b->gameObject().name();
            // rfind with position 0 is a prefix test, so a button whose name starts with btnTab is
            // checked even while it shows another drawing. Buttons without an Image have no face
            // to judge and are passed over.
            if (!face || (!orange.count(face->sprite.file) && name.rfind("btnTab", 0) != 0)) continue;
            for (Component* t : World::Components()) {
                auto* text = dynamic_cast<Text*>(t);
                if (!text || t->lifecycle().destroyed || text->text.empty()) continue;
                // Only direct children count as the button's label; a text nested deeper is not
                // checked.
                if (text->gameObject().transform().parent() != &b->gameObject().transform()) continue;
                EXPECT_TRUE(text->outline) << "scene " << scene << ", " << name << ": " << text->text;
            }
        }
    }
}

TEST_F(MenuScenesTest, TheMainMenuHasEveryPartItsRoutinesUse) {
    auto* m = Open<WS_MenuMain>(_Mix::scene_MenuMain);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->_Globals.size(), 5u);
    // The fields have different pointer types, so they are cast to const void* to share one list.
    for (const void* part : {static_cast<const void*>(m->SceneChanger), static_cast<const void*>(m->imgMusic),
                             static_cast<const void*>(m->imgSound), static_cast<const void*>(m->imgVibration),
                             static_cast<const void*>(m->imgRecords), static_cast<const void*>(m->bgImageReset),
                             static_cast<const void*>(m->txtTotalCoins), static_cast<const void*>(m->txtBestHeight)})
        EXPECT_NE(part, nullptr);
    // Sprites are held by value and cannot be null; an empty file name is what marks one that was
    // not set.
    for (const Sprite* s : {&m->MusicOn, &m->MusicOff, &m->SoundOn, &m->SoundOff, &m->VibrationOn, &m->VibrationOff})
        EXPECT_FALSE(s->file.empty());
    EXPECT_EQ(ButtonsDoingNothing(), std::vector<std::string>{});
}

TEST_F(MenuScenesTest, TheUpgradeMenuHasEveryRowAndTwentyOneLevelImages) {
    auto* m = Open<WS_MenuUpgade>(_Mix::scene_MenuUpgrade);
    ASSERT_NE(m, nullptr);
    EXPECT_NE(m->SceneChanger, nullptr);
    EXPECT_NE(m->pnlHelp, nullptr);
    EXPECT_NE(m->txtTotalCoins, nullptr);
    for (std::size_t line = 0; line < kUpgradeLineCount; ++line) {
        SCOPED_TRACE(UpgradeLines()[line].name);
        // RowFieldsOf gives pointers to members, and ->* applies them to this menu. The call and
        // .price bind tighter than ->*, so no parentheses are needed. Going through the table
        // means a new upgrade line is checked without a change here.
        EXPECT_NE(m->*WS_MenuUpgade::RowFieldsOf(line).price, nullptr);
        EXPECT_NE(m->*WS_MenuUpgade::RowFieldsOf(line).levelImage, nullptr);
    }
    ASSERT_EQ(m->spriteUpgrades.size(), 21u);
    std::set<std::string> files;
    for (const Sprite& s : m->spriteUpgrades) files.insert(s.file);
    // The set drops repeats, so two levels sharing a picture would leave 20.
    EXPECT_EQ(files.size(), 21u) << "each level has a picture of its own";
    EXPECT_EQ(ButtonsDoingNothing(), std::vector<std::string>{});
}

TEST_F(MenuScenesTest, TheStoreHasItsCounterAndAHiddenAdvertisement) {
    auto* s = Open<WS_MenuStore>(_Mix::scene_MenuStore);
    ASSERT_NE(s, nullptr);
    EXPECT_NE(s->sceneChanger, nullptr);
    EXPECT_NE(s->txtTotalCoins, nullptr);
    ASSERT_NE(s->gobjBtnAdvertisement, nullptr);
    EXPECT_FALSE(s->gobjBtnAdvertisement->activeSelf());
    // The advertisement button is never shown, so it needs nothing to do.
    EXPECT_EQ(ButtonsDoingNothing({s->gobjBtnAdvertisement->name()}), std::vector<std::string>{});
}

TEST_F(MenuScenesTest, EveryGoalsCollectButtonCarriesItsOwnTwoCharacters) {
    auto* m = Open<WS_MenuRecords>(_Mix::scene_MenuRecords);
    ASSERT_NE(m, nullptr);
    EXPECT_NE(m->SceneChanger, nullptr);
    EXPECT_NE(m->pnlAchievements, nullptr);
    EXPECT_NE(m->pnlTopScores, nullptr);
    EXPECT_NE(m->imgBtnAchievements, nullptr);
    EXPECT_NE(m->imgBtnTopScore, nullptr);
    for (Text* t : {m->txtTopHeight, m->txtTopAlive, m->txtTopEnemyDestroyed, m->txtTopDamageReceived,
                    m->txtTopRepaired, m->txtTopBonusesCollected})
        EXPECT_NE(t, nullptr);

    // Holds references to the controller's own vectors, so a Group is valid only while the menu
    // lives.
    struct Group {
        const std::vector<Text*>& status;
        const std::vector<Text*>& label;
        const std::vector<GameObject*>& button;
    };
    // The order must match GLB_Records::Ladders(), since groups[g] is compared with ladders[g] and
    // g also goes into the collect string.
    const Group groups[] = {
        {m->txtHeightIsAchieved, m->txtHeightCollect, m->btnHeight},
        {m->txtAliveIsAchieved, m->txtAliveCollect, m->btnAlive},
        {m->txtDestroyIsAchieved, m->txtDestroyCollect, m->btnDestroy},
        {m->txtRecieveIsAchieved, m->txtRecieveCollect, m->btnReceive},
        {m->txtRepairIsAchieved, m->txtRepairCollect, m->btnRepair},
        {m->txtBonusCollectIsAchieved, m->txtBonusCollectCollect, m->btnBonusCollect},
    };
    const auto ladders = GLB_Records::Ladders();
    ASSERT_EQ(ladders.size(), 6u);
    size_t rows = 0;
    for (size_t g = 0; g < 6; ++g) {
        const size_t goals = ladders[g].goals.size();
        // These three sizes are asserted, not just expected, because the loop below indexes all
        // three vectors up to goals.
        ASSERT_EQ(groups[g].status.size(), goals);
        ASSERT_EQ(groups[g].label.size(), goals);
        ASSERT_EQ(groups[g].button.size(), goals);
        for (size_t i = 0; i < goals; ++i) {
            const Button* b = groups[g].button[i]->GetComponent<Button>();
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->onClick.name, "WS_MenuRecords.OnClick_Collect");
            // Ladder number then goal number, both counted from 1: g = 0, i = 0 gives "11", and g
            // = 2, i = 4 gives "35". It stays at two characters only while a ladder has at most
            // nine goals; a tenth would give "110".
            EXPECT_EQ(b->onClick.argument, std::to_string(g + 1) + std::to_string(i + 1));
            // The row's texts are the row's own: the label sits on its button.
            EXPECT_EQ(&groups[g].label[i]->transform().parent()->gameObject(), groups[g].button[i]);
            EXPECT_NE(groups[g].status[i], nullptr);
            ++rows;
        }
    }
    // The total over all six ladders. The loop follows the ladders' own sizes, so this is the
    // check that notices a goal added or dropped on both sides at once.
    EXPECT_EQ(rows, 38u);
    EXPECT_EQ(ButtonsDoingNothing(), std::vector<std::string>{});
}

// A handler's name is typed beside the function bound to it: each button of every scene names a
// component of that scene by its class, so a mistyped class (or a button wired to another
// scene's controller) shows here.
TEST_F(MenuScenesTest, EveryButtonsHandlerNamesAComponentOfItsScene) {
    for (int scene : {_Mix::scene_MenuMain, _Mix::scene_MenuUpgrade, _Mix::scene_MenuStore, _Mix::scene_MenuRecords,
                      _Mix::scene_GamePlay}) {
        SCOPED_TRACE(scene);
        World::LoadSceneNow(scene);
        World::RunFrame(1.0f / 60.0f);
        // Collected in a full pass of its own, because a button may come before its controller in
        // the list. Destroyed components are left out so that a controller of the previous scene
        // cannot vouch for a button.
        std::set<std::string> classes;
        for (Component* c : World::Components())
            if (!c->lifecycle().destroyed) classes.insert(std::string(c->TypeName()));
        for (Component* c : World::Components()) {
            auto* b = dynamic_cast<Button*>(c);
            if (!b || c->lifecycle().destroyed) continue;
            const std::string& handler = b->onClick.name;
            if (handler.empty()) continue;  // the store's hidden video button; the tests above check
            const std::size_t dot = handler.find('.');
            // This has to stop the test: npos + 1 wraps to 0, so a name without a dot would pass
            // the length check below.
            ASSERT_NE(dot, std::string::npos) << b->gameObject().name() << ": " << handler;
            // For "WS_MenuRecords.OnClick_Collect" the dot is at 14 and "WS_MenuRecords" is looked
            // up. The part after the dot only has to be non-empty; whether such a method exists is
            // not checked.
            EXPECT_TRUE(classes.count(handler.substr(0, dot))) << b->gameObject().name() << ": " << handler;
            EXPECT_LT(dot + 1, handler.size()) << b->gameObject().name() << ": " << handler;
        }
    }
}

}  // namespace
