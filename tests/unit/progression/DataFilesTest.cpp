// The data folder and its files: reads within a size limit, atomic replacement, clean failure.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/platform/DataFiles.h"
#include "tests/unit/progression/TemporaryFolder.h"

namespace {

using engine::DataFiles;

// These tests check DataFiles on real files in a temporary folder that each test gets anew. Byte
// patterns with different seeds and lengths tell one version of a file from another, and files are
// planted with a plain stream so that the setup does not rely on the writer under test. Reads must
// deliver the whole file or leave the caller's buffer untouched. Writes are judged by the target's
// contents and by the names left in the folder, which would show a forgotten temporary.
std::vector<std::uint8_t> Pattern(std::size_t size, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(size);
    // The cast wraps modulo 256: seed 3 gives 3, 10, 17 and so on.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
    return bytes;
}

// Replaces the contents directly, with no temporary, no sweep and no after-write hook.
void WritePlain(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class DataFilesTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    // Members are initialised in order of declaration, so folder has to stay above path.
    std::string path = folder.path + "/player.sav";
};

TEST_F(DataFilesTest, ReadsWholeFilesUpToTheLimit) {
    std::vector<std::uint8_t> out = {9, 9};
    EXPECT_FALSE(DataFiles::Exists(path));
    EXPECT_FALSE(DataFiles::ReadAll(path, out, 100));
    EXPECT_EQ(out, (std::vector<std::uint8_t>{9, 9})) << "a failed read leaves the buffer alone";

    std::vector<std::uint8_t> content = Pattern(10000, 3);  // more than one read chunk
    WritePlain(path, content);
    EXPECT_TRUE(DataFiles::Exists(path));
    // The limit is inclusive: 10000 bytes pass with a limit of 10000 and fail below with 9999.
    ASSERT_TRUE(DataFiles::ReadAll(path, out, content.size()));
    EXPECT_EQ(out, content);

    out = {9, 9};
    EXPECT_FALSE(DataFiles::ReadAll(path, out, content.size() - 1));
    EXPECT_EQ(out, (std::vector<std::uint8_t>{9, 9}));

    WritePlain(path, {});
    // An empty file is a successful read even with a limit of 0, and it clears the two old bytes
    // from the buffer.
    ASSERT_TRUE(DataFiles::ReadAll(path, out, 0));
    EXPECT_TRUE(out.empty());
}

TEST_F(DataFilesTest, AFolderIsNotAReadableFile) {
    std::filesystem::create_directory(path);
    std::vector<std::uint8_t> out;
    EXPECT_FALSE(DataFiles::ReadAll(path, out, 100));
}

TEST_F(DataFilesTest, AtomicWriteReplacesTheWholeFileAndLeavesNothingElse) {
    ASSERT_TRUE(DataFiles::WriteAtomic(path, Pattern(5000, 1)));
    std::vector<std::uint8_t> shorter = Pattern(40, 2);
    ASSERT_TRUE(DataFiles::WriteAtomic(path, shorter));
    std::vector<std::uint8_t> out;
    ASSERT_TRUE(DataFiles::ReadAll(path, out, 1 << 20));
    EXPECT_EQ(out, shorter) << "no bytes of the longer old file may remain";
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"player.sav"}));
}

TEST_F(DataFilesTest, AFailedWriteKeepsTheOldStateAndRemovesItsTemporary) {
    // Renaming over a folder fails after the temporary file has been written.
    std::filesystem::create_directory(path);
    EXPECT_FALSE(DataFiles::WriteAtomic(path, Pattern(100, 1)));
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"player.sav"}));

    // This write fails earlier than the one above: with no parent folder the temporary cannot be
    // created, and WriteAtomic does not make the folder itself.
    EXPECT_FALSE(DataFiles::WriteAtomic(folder.path + "/missing/player.sav", Pattern(100, 1)));
    EXPECT_FALSE(DataFiles::Exists(folder.path + "/missing"));
}

// The browser build mirrors the folder to the page's storage from this hook: it must hear of
// every save that stands, and of none that failed.
int g_savesHeard = 0;

TEST_F(DataFilesTest, TheAfterWriteHookHearsOfEverySaveThatStoodAndNoOther) {
    // The count outlives a test run, so a repeat in the same process must start again from 0.
    g_savesHeard = 0;
    DataFiles::SetAfterWriteHook([] { ++g_savesHeard; });
    ASSERT_TRUE(DataFiles::WriteAtomic(path, Pattern(10, 1)));
    EXPECT_EQ(g_savesHeard, 1);
    EXPECT_FALSE(DataFiles::WriteAtomic(folder.path + "/missing/player.sav", Pattern(10, 1)));
    EXPECT_EQ(g_savesHeard, 1);
    ASSERT_TRUE(DataFiles::WriteAtomic(path, Pattern(10, 2)));
    EXPECT_EQ(g_savesHeard, 2);
    // Removing the hook is checked by the next write, which succeeds while the count stays at 2,
    // and it keeps later tests from calling it.
    DataFiles::SetAfterWriteHook(nullptr);
    ASSERT_TRUE(DataFiles::WriteAtomic(path, Pattern(10, 3)));
    EXPECT_EQ(g_savesHeard, 2);
}

TEST_F(DataFilesTest, TemporariesOfDeadWritersAreSweptOnTheNextWrite) {
    pid_t dead = fork();
    ASSERT_GE(dead, 0);
    // _exit skips the exit handlers and stream buffers copied from the test process.
    if (dead == 0) _exit(0);
    // Until it is waited for, an exited child still holds its process id and could pass for a live
    // writer.
    ASSERT_EQ(waitpid(dead, nullptr, 0), dead);
    // The parent process is a writer other than this one that is still running.
    std::string live = std::to_string(getppid());
    std::vector<std::string> kept = {"player.sav", "player.sav.tmp-" + live + "-0",
                                     "records.sav.tmp-" + std::to_string(dead) + "-0", "player.sav.tmp-notes"};
    // These stay for different reasons: the file itself, a temporary whose writer lives, one that
    // belongs to another file, and one whose suffix is no process id.
    for (const std::string& name : kept) WritePlain(folder.path + "/" + name, {1});
    WritePlain(folder.path + "/player.sav.tmp-" + std::to_string(dead) + "-3", {1});

    ASSERT_TRUE(DataFiles::WriteAtomic(path, Pattern(10, 1)));
    // Names() is compared element by element, so the expected names must be in sorted order.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(folder.Names(), kept) << "only the dead writer's temporary of this file goes";
}

TEST_F(DataFilesTest, FolderIsCreatedAndHasNoTrailingSlash) {
    DataFiles::SetFolder(folder.path + "/set/deeper//");
    EXPECT_EQ(DataFiles::Folder(), folder.path + "/set/deeper");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path + "/set/deeper"));

    // The default is the per-user preference folder, which follows XDG_DATA_HOME here.
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer that getenv returned.
    std::string saved = previous != nullptr ? previous : "";
    setenv("XDG_DATA_HOME", folder.path.c_str(), 1);
    DataFiles::SetFolder("");
    // The result is kept and checked only after the environment is restored, so a failed check
    // cannot leave the variable changed.
    std::string defaultFolder = DataFiles::Folder();
    if (previous != nullptr) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        // A variable that was unset is removed again, since setting it to empty would not be the
        // same state.
        unsetenv("XDG_DATA_HOME");
    }
    // Chosen again under the restored environment, so later tests do not keep a folder inside this
    // temporary one.
    DataFiles::SetFolder("");
    EXPECT_EQ(defaultFolder, folder.path + "/Skyward/Skyward");
    EXPECT_TRUE(std::filesystem::is_directory(defaultFolder));
}

}  // namespace
