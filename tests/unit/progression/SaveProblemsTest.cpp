// What a player's progress goes through when the system fails: a read that fails is no damaged
// file (the file stays, and is not saved over), and a save that fails is told on the screen.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/DataFiles.h"
#include "engine/ui/Text.h"
#include "game/progression/GLB_PlayerInfo.h"
#include "game/progression/NrbfStream.h"
#include "game/progression/SLM_SaveFile.h"
#include "game/progression/SaveNotice.h"
#include "game/scenes/ServiceTemplates.h"
#include "tests/unit/progression/NrbfTestStreams.h"
#include "tests/unit/progression/TemporaryFolder.h"

namespace {

using engine::DataFiles;
using engine::World;

// The fault the system calls of one kind fail with: `times` calls (-1: every one) fail with `error`.
struct Fault {
    // Which kind of system call is to fail; calls of other kinds go through untouched.
    DataFiles::Call call = DataFiles::Call::Open;
    int error = 0;
    int times = 0;
};
// Shared between the tests, which set it, and the hook, which counts it down as calls fail.
Fault fault;

// Returning 0 lets the real call run. With times at 1, the first matching call gets the error and
// brings the count to 0, so a retry succeeds; a negative count is never lowered and the fault
// lasts until a test clears it.
int Inject(DataFiles::Call call, const std::string&) {
    if (call != fault.call || fault.times == 0) return 0;
    if (fault.times > 0) --fault.times;
    return fault.error;
}

class SaveProblemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        // The memory of earlier problems lives outside the world, so World::Reset does not clear
        // it. Left in place, it could keep a notice from being shown in the next test.
        SLM_SaveFile::ForgetProblems();
        DataFiles::SetFolder(folder.path);
        DataFiles::SetFaultHook(Inject);
        fault = {};
    }
    void TearDown() override {
        // The hook goes first, so that nothing in the rest of the clean-up meets an injected
        // error.
        DataFiles::SetFaultHook(nullptr);
        World::Reset();
        SLM_SaveFile::ForgetProblems();
        DataFiles::SetFolder("");
    }
    // A new start of the game: the profile created as every scene creates it.
    static GLB_PlayerInfo& Launch() {
        // Objects and remembered problems go, as with a new process, but the disk and the current
        // fault stay. That lets a test start the game while a fault is active. Earlier profile
        // references are dead after this.
        World::Reset();
        SLM_SaveFile::ForgetProblems();
        return *World::Instantiate(ServiceTemplates::PlayerInfo().object).GetComponent<GLB_PlayerInfo>();
    }
    // The notice's text while it is on screen, empty when none is.
    static std::string NoticeShown() {
        // A hidden notice counts as none, which HideNotice relies on. The label is checked as
        // well, so a notice without one also gives an empty string.
        engine::GameObject* notice = engine::GameObject::Find(SaveNotice::kObjectName);
        return notice && notice->GetComponent<SaveNotice>()->label ? notice->GetComponent<SaveNotice>()->label->text
                                                                   : std::string();
    }
    static void HideNotice() {
        if (engine::GameObject* notice = engine::GameObject::Find(SaveNotice::kObjectName)) notice->SetActive(false);
    }
    // Reads the file directly, past the fault hook, so the check works while the game's own reads
    // fail. A missing file gives an empty result.
    std::vector<std::uint8_t> Bytes() const {
        std::ifstream in(folder.path + "/player.sav", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TemporaryFolder folder;
    // The first number is the coin total, 130, a value a fresh profile cannot show by chance.
    const std::vector<std::uint8_t> profile130 =
        WriteNrbf({"SLM_Player+PlayerData", {nrbf_test::IntMember("stats", {130, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1})}});
};

// A single failure is tried again and the progress arrives. A lasting one gives a profile with
// defaults, which must not replace the good file: the flight's 21 coins are then not saved, and
// the next start finds 130 again. Where the read worked, the save goes through and the next start
// finds 151.
TEST_F(SaveProblemsTest, AReadTheSystemFailsNeverSetsAGoodSaveAsideNorLetsItBeSavedOver) {
    struct Row {
        const char* what;
        DataFiles::Call call;
        int error;
        int times;
        bool read;
    };
    const Row rows[] = {
        {"interrupted once", DataFiles::Call::Open, EINTR, 1, true},
        {"an I/O error once", DataFiles::Call::Open, EIO, 1, true},
        {"a read that fails once", DataFiles::Call::Read, EIO, 1, true},
        {"an I/O error that stays", DataFiles::Call::Open, EIO, -1, false},
        {"no descriptors left", DataFiles::Call::Open, EMFILE, -1, false},
        {"no memory left", DataFiles::Call::Open, ENOMEM, -1, false},
        {"a read that keeps failing", DataFiles::Call::Read, EIO, -1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Written anew for each row, since a row whose read worked leaves 151 coins behind. The
        // temporary stream closes at the end of the statement, so the file is complete before the
        // launch.
        std::ofstream(folder.path + "/player.sav", std::ios::binary)
            .write(reinterpret_cast<const char*>(profile130.data()), static_cast<std::streamsize>(profile130.size()));
        fault = {row.call, row.error, row.times};
        GLB_PlayerInfo& profile = Launch();
        EXPECT_EQ(profile.TotalCoins, row.read ? 130 : 0);
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"player.sav"}) << "nothing is set aside";
        if (!row.read) {
            // A search for the text at position 0 tests that the notice begins with it; the reason
            // that follows differs with the error.
            EXPECT_EQ(NoticeShown().rfind("Progress could not be loaded: player.sav", 0), 0u) << NoticeShown();
        }

        // A flight ends and saves: only a profile that was read is saved over.
        profile.Add_TotalCoins(21);
        profile.SavePlayer();
        if (!row.read) {
            EXPECT_EQ(Bytes(), profile130) << "the file the game could not read is left as it was";
        }

        // The next start, with the system well again, finds the progress.
        fault = {};
        EXPECT_EQ(Launch().TotalCoins, row.read ? 151 : 130);
    }
}

// Walks through the states of the notice: shown at the first failure, quiet while the failure goes
// on, and ready again after a save that works or a new start. Each row fails at a different step
// of writing the file, and the text has to name the cause.
TEST_F(SaveProblemsTest, AFailedSaveIsToldOnceAndAgainOnlyAfterASaveHasSucceeded) {
    struct Row {
        const char* what;
        DataFiles::Call call;
        int error;
        const char* notice;
    };
    const Row rows[] = {
        {"a full disk", DataFiles::Call::Write, ENOSPC, "Progress could not be saved: no space left on the disk"},
        {"a full disk at the flush", DataFiles::Call::Flush, ENOSPC,
         "Progress could not be saved: no space left on the disk"},
        {"a read-only folder", DataFiles::Call::Create, EROFS, "Progress could not be saved: the folder is read-only"},
        {"a rename refused", DataFiles::Call::Rename, EACCES,
         "Progress could not be saved: no permission to write in the folder"},
        {"the disk failing", DataFiles::Call::Flush, EIO, "Progress could not be saved: the disk reported an error"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        GLB_PlayerInfo& profile = Launch();
        profile.Add_TotalCoins(130);
        profile.SavePlayer();
        EXPECT_EQ(NoticeShown(), "");

        fault = {row.call, row.error, -1};
        profile.Add_TotalCoins(21);
        profile.SavePlayer();
        EXPECT_EQ(NoticeShown(), row.notice);
        // Hiding it makes the next check meaningful: text found afterwards would have to come from
        // a notice shown anew.
        HideNotice();
        profile.SavePlayer();
        EXPECT_EQ(NoticeShown(), "") << "a failure that goes on is not told again at every save";

        fault = {};
        profile.SavePlayer();  // the game kept trying: this one goes through
        // The earlier failed saves lost nothing, as the total stayed in memory: 130 + 21 = 151.
        // This launch also ends the object behind profile, so the lines below go through the
        // static instance.
        EXPECT_EQ(Launch().TotalCoins, 151);
        fault = {row.call, row.error, -1};
        GLB_PlayerInfo::instance->SavePlayer();
        EXPECT_EQ(NoticeShown(), row.notice) << "the first failed save of a session";
        HideNotice();
        fault = {};
        GLB_PlayerInfo::instance->SavePlayer();
        fault = {row.call, row.error, -1};
        GLB_PlayerInfo::instance->SavePlayer();
        EXPECT_EQ(NoticeShown(), row.notice) << "a save that had succeeded fails again";
        fault = {};
        // The next row again expects 130 + 21, so it has to start without a stored total.
        std::filesystem::remove(folder.path + "/player.sav");
    }
}

// No fault is injected here; the refusals come from the real file system and from the limit on
// set-aside copies.
TEST_F(SaveProblemsTest, RealFoldersThatRefuseEverySaveAreTold) {
    // A folder name longer than any the system takes.
    DataFiles::SetFolder(folder.path + "/" + std::string(300, 'x'));
    GLB_PlayerInfo& profile = Launch();
    profile.SavePlayer();
    EXPECT_EQ(NoticeShown(), "Progress could not be saved: the folder's path is too long");

    // A damaged file that cannot be moved aside, since every copy's name is taken.
    DataFiles::SetFolder(folder.path);
    std::ofstream(folder.path + "/player.sav") << "damaged";
    // Takes the numbers 1 to 1000 with empty files. The launch then finds a damaged file it cannot
    // move aside, and the save must report that instead of writing over it.
    for (int n = 1; n <= 1000; ++n) std::ofstream(folder.path + "/player.sav.unreadable-" + std::to_string(n));
    Launch().SavePlayer();
    EXPECT_EQ(NoticeShown(), "Progress could not be saved: the folder holds too many set-aside copies of player.sav");
}

// The notice must survive the scene change, because a save can fail just before one. It also has
// to run on real time: with the time scale at 0, scaled time would stand still and the text would
// never go away.
TEST_F(SaveProblemsTest, TheNoticeOutlastsASceneLoadAndFadesOutInRealTime) {
    World::RegisterScene(0, "A", [] {});
    World::RegisterScene(1, "B", [] {});
    World::LoadSceneNow(0);
    SaveNotice::Show("Progress could not be saved: no space left on the disk");
    World::LoadSceneNow(1);
    EXPECT_EQ(NoticeShown(), "Progress could not be saved: no space left on the disk");
    engine::Time::timeScale = 0.0f;  // a paused game
    // Thirty frames of a quarter second make 7.5 seconds, more than the notice stays.
    for (int frame = 0; frame < 30; ++frame) World::RunFrame(0.25f);
    EXPECT_EQ(NoticeShown(), "") << "gone after a few seconds";
    SaveNotice::Show("Progress could not be saved: the folder is read-only");
    EXPECT_EQ(NoticeShown(), "Progress could not be saved: the folder is read-only") << "the same notice, shown again";
}

}  // namespace
