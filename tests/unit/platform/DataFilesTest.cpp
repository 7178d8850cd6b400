// The data folder and its files: reads within a size limit, atomic replacement, clean failure.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/platform/DataFiles.h"
#include "engine/platform/DefaultDataFolder.h"
#include "engine/platform/InstanceLock.h"
#include "tests/unit/progression/TemporaryFolder.h"

namespace {

using engine::DataFiles;

// Byte i is seed + 7 * i cut to eight bits, so the content is the same on each run and tests can
// tell buffers apart by seed. Seed 3 gives 3, 10, 17 and so on, repeating after 256 bytes.
std::vector<std::uint8_t> Pattern(std::size_t size, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
    return bytes;
}

// Plants a file through a plain stream, without going through DataFiles, so no temporary, sweep or
// after-write hook is involved. Opening truncates what was there, and the stream closes on return,
// before the caller reads the file.
void WritePlain(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Each test gets a fresh fixture and so its own folder. The folder set in DataFiles, its hook and
// the instance lock belong to the process and outlive the fixture, so a test that changes them has
// to put them back itself.
class DataFilesTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    // Must stay below folder: members are initialised in declaration order and this one reads
    // folder.path. It is just a name at first; no file exists there until a test makes one.
    std::string path = folder.path + "/player.sav";
};

TEST_F(DataFilesTest, ReadsWholeFilesUpToTheLimit) {
    // The two nines are a marker: a failed read that cleared or partly filled the buffer would
    // show up against them.
    std::vector<std::uint8_t> out = {9, 9};
    EXPECT_FALSE(DataFiles::Exists(path));
    EXPECT_FALSE(DataFiles::ReadAll(path, out, 100));
    EXPECT_EQ(out, (std::vector<std::uint8_t>{9, 9})) << "a failed read leaves the buffer alone";

    std::vector<std::uint8_t> content = Pattern(10000, 3);  // more than one read chunk
    WritePlain(path, content);
    EXPECT_TRUE(DataFiles::Exists(path));
    // The limit is inclusive: 10000 bytes pass with a limit of 10000. With 9999 the read below is
    // refused outright instead of returning a shortened file.
    ASSERT_TRUE(DataFiles::ReadAll(path, out, content.size()));
    EXPECT_EQ(out, content);

    out = {9, 9};
    EXPECT_FALSE(DataFiles::ReadAll(path, out, content.size() - 1));
    EXPECT_EQ(out, (std::vector<std::uint8_t>{9, 9}));

    WritePlain(path, {});
    // An empty file is a success even with a limit of 0, and it empties the buffer, unlike a
    // failed read, which would leave the nines.
    ASSERT_TRUE(DataFiles::ReadAll(path, out, 0));
    EXPECT_TRUE(out.empty());
}

TEST_F(DataFilesTest, OnlyRegularFilesAreReadAndNothingIsWaitedOn) {
    // Each of these stands where a save file should be. A pipe would block a plain open until
    // someone writes to it, and a device would read for ever.
    struct Row {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing. It returns
        // void because ASSERT_EQ, used in one of them, needs a void function.
        void (*plant)(const std::string& path);
    };
    const Row rows[] = {
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
        {"a named pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"a link to an endless device", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"a link to nothing", [](const std::string& p) { std::filesystem::create_symlink(p + ".gone", p); }},
        {"a sparse file of 1 GB",
         [](const std::string& p) {
             WritePlain(p, {});
             // Growing the file sets its length to 2^30 bytes without writing them, so the row is
             // cheap to set up yet far beyond the 64 KB limit used below.
             std::filesystem::resize_file(p, 1u << 30);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Clears the previous row's object. It removes a link itself, not what the link leads to,
        // and does not mind that nothing is there in the first round.
        std::filesystem::remove_all(path);
        row.plant(path);
        std::vector<std::uint8_t> out = {7};
        std::string whyNot;
        // Exists answers for the name, not for what can be read: even the link to nothing counts.
        // A caller therefore still has to handle a ReadAll that fails after Exists said true.
        EXPECT_TRUE(DataFiles::Exists(path));
        EXPECT_FALSE(DataFiles::ReadAll(path, out, 64 * 1024, whyNot));
        EXPECT_FALSE(whyNot.empty());
        EXPECT_EQ(out, (std::vector<std::uint8_t>{7}));
    }
    // A link to a regular file reads like the file.
    std::filesystem::remove_all(path);
    WritePlain(path + ".real", {1, 2, 3});
    std::filesystem::create_symlink(path + ".real", path);
    std::vector<std::uint8_t> out;
    ASSERT_TRUE(DataFiles::ReadAll(path, out, 100));
    EXPECT_EQ(out, (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(DataFilesTest, MovingAsideTakesTheNextFreeNumberAndReplacesNothing) {
    WritePlain(path, {1});
    std::string whyNot;
    // The copy's name is the path, a dot, the given word and a number counted from 1. The returned
    // value is the full new path.
    EXPECT_EQ(DataFiles::MoveAside(path, "unreadable", whyNot), path + ".unreadable-1");
    // An earlier copy, and anything else under the next name, stays as it is.
    WritePlain(path, {2});
    // A folder takes number 2, so the next move has to skip to 3. Number 1 holds a file that a
    // careless rename would silently overwrite.
    std::filesystem::create_directory(path + ".unreadable-2");
    EXPECT_EQ(DataFiles::MoveAside(path, "unreadable", whyNot), path + ".unreadable-3");
    std::vector<std::uint8_t> first, third;
    ASSERT_TRUE(DataFiles::ReadAll(path + ".unreadable-1", first, 10));
    ASSERT_TRUE(DataFiles::ReadAll(path + ".unreadable-3", third, 10));
    EXPECT_EQ(first, (std::vector<std::uint8_t>{1}));
    EXPECT_EQ(third, (std::vector<std::uint8_t>{2}));
    EXPECT_TRUE(std::filesystem::is_directory(path + ".unreadable-2"));
    // The file was moved, not copied, so its old name is free for a new save.
    EXPECT_FALSE(DataFiles::Exists(path));

    // Whatever stands there moves, a pipe included; nothing there is a refusal.
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    EXPECT_EQ(DataFiles::MoveAside(path, "unreadable", whyNot), path + ".unreadable-4");
    EXPECT_TRUE(std::filesystem::is_fifo(path + ".unreadable-4"));
    // The pipe was moved away just above, so nothing stands at the path now. The result is then
    // empty and the reason is in whyNot.
    EXPECT_EQ(DataFiles::MoveAside(path, "unreadable", whyNot), std::nullopt);
    EXPECT_FALSE(whyNot.empty());
}

TEST_F(DataFilesTest, AtomicWriteReplacesTheWholeFileAndLeavesNothingElse) {
    ASSERT_TRUE(DataFiles::WriteAtomic(path, Pattern(5000, 1)));
    // 40 bytes after 5000: overwriting in place without truncating would leave 4960 old bytes
    // behind the new ones.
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
    // A regular file cannot be renamed over a folder, so the failure comes at the last step. The
    // name list below shows that the finished temporary was removed as well.
    EXPECT_FALSE(DataFiles::WriteAtomic(path, Pattern(100, 1)));
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"player.sav"}));

    // This one fails for want of a parent folder, and the next check shows that a write does not
    // create one.
    EXPECT_FALSE(DataFiles::WriteAtomic(folder.path + "/missing/player.sav", Pattern(100, 1)));
    EXPECT_FALSE(DataFiles::Exists(folder.path + "/missing"));
}

// The browser build mirrors the folder to the page's storage from this hook: it must hear of
// every save that stands, and of none that failed.
int g_savesHeard = 0;

TEST_F(DataFilesTest, TheAfterWriteHookHearsOfEverySaveThatStoodAndNoOther) {
    g_savesHeard = 0;
    // The counter lives at namespace scope so that the lambda can reach it without a capture.
    DataFiles::SetAfterWriteHook([] { ++g_savesHeard; });
    ASSERT_TRUE(DataFiles::WriteAtomic(path, Pattern(10, 1)));
    EXPECT_EQ(g_savesHeard, 1);
    EXPECT_FALSE(DataFiles::WriteAtomic(folder.path + "/missing/player.sav", Pattern(10, 1)));
    EXPECT_EQ(g_savesHeard, 1);
    ASSERT_TRUE(DataFiles::WriteAtomic(path, Pattern(10, 2)));
    EXPECT_EQ(g_savesHeard, 2);
    // The hook is shared by the whole process, so it is taken out before the test ends. The save
    // after it shows that writing works with no hook and that the old one is no longer called.
    DataFiles::SetAfterWriteHook(nullptr);
    ASSERT_TRUE(DataFiles::WriteAtomic(path, Pattern(10, 3)));
    EXPECT_EQ(g_savesHeard, 2);
}

TEST_F(DataFilesTest, TemporariesOfDeadWritersAreSweptOnTheNextWrite) {
    pid_t dead = fork();
    ASSERT_GE(dead, 0);
    // _exit skips exit handlers and stream flushing, so the child does not repeat output or
    // cleanup that belongs to the test process it was copied from.
    if (dead == 0) _exit(0);
    // The wait must come before the id is used: until it is reaped, an ended child still occupies
    // its process id and could pass for a live writer.
    ASSERT_EQ(waitpid(dead, nullptr, 0), dead);
    // The parent's id serves as a writer that is still running and is not this process.
    std::string live = std::to_string(getppid());
    // Each temporary here misses one condition for removal: the first has a live writer, the next
    // belongs to another save file, and the last has no process id in its name.
    std::vector<std::string> kept = {"player.sav", "player.sav.tmp-" + live + "-0",
                                     "records.sav.tmp-" + std::to_string(dead) + "-0", "player.sav.tmp-notes"};
    for (const std::string& name : kept) WritePlain(folder.path + "/" + name, {1});
    // This name meets all the conditions: it belongs to the file being saved, its writer is dead
    // and it ends in a number.
    WritePlain(folder.path + "/player.sav.tmp-" + std::to_string(dead) + "-3", {1});

    ASSERT_TRUE(DataFiles::WriteAtomic(path, Pattern(10, 1)));
    // The lists are compared element by element, so the expected names have to be in sorted order
    // too.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(folder.Names(), kept) << "only the dead writer's temporary of this file goes";
}

TEST_F(DataFilesTest, FolderIsCreatedAndHasNoTrailingSlash) {
    // Neither set nor deeper exists yet, so this covers creating nested folders as well as cutting
    // off both slashes.
    DataFiles::SetFolder(folder.path + "/set/deeper//");
    EXPECT_EQ(DataFiles::Folder(), folder.path + "/set/deeper");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path + "/set/deeper"));

    // The default is the per-user preference folder, which follows XDG_DATA_HOME here.
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied before setenv runs, because changing the environment can invalidate the pointer that
    // getenv returned.
    std::string saved = previous != nullptr ? previous : "";
    setenv("XDG_DATA_HOME", folder.path.c_str(), 1);
    DataFiles::SetFolder("");
    // Read while the variable still points at the temporary folder; the environment is put back
    // before the result is checked.
    std::string defaultFolder = DataFiles::Folder();
    if (previous != nullptr) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    // Set again with the real environment restored, so later tests do not inherit a default inside
    // a temporary folder that is about to disappear.
    DataFiles::SetFolder("");
    EXPECT_EQ(defaultFolder, folder.path + "/Skyward/Skyward");
    EXPECT_TRUE(std::filesystem::is_directory(defaultFolder));
}

// A dead process's id, for the names of temporaries that a killed save left behind.
pid_t DeadProcess() {
    // The child ends at once and is reaped here, so the returned id belongs to no process, not
    // even an ended one still waiting to be collected.
    pid_t dead = fork();
    if (dead == 0) _exit(0);
    waitpid(dead, nullptr, 0);
    return dead;
}

TEST_F(DataFilesTest, ASecondClaimOfAHeldFolderFailsAndTouchesNothing) {
    DataFiles::SetFolder(folder.path);
    const std::string leftover = "player.sav.tmp-" + std::to_string(DeadProcess()) + "-0";
    WritePlain(path, {1, 2, 3});
    WritePlain(folder.path + "/" + leftover, {4});

    // The first instance: another process that takes the folder and keeps it.
    int ready[2];
    // The pipe orders the two processes: the holder sends its byte after its claim, and the read
    // below blocks until then, so our claim cannot come first.
    ASSERT_EQ(pipe(ready), 0);
    pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        std::string error;
        char taken = DataFiles::ClaimFolder(error) == DataFiles::Claim::Ours ? 'y' : 'n';
        if (write(ready[1], &taken, 1) != 1) _exit(1);
        // Keeps the holder, and with it the lock, alive until the test kills it.
        pause();
        _exit(0);
    }
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    ASSERT_EQ(taken, 'y');
    // Its claim swept the dead writer's temporary away; put one back for ours to find.
    EXPECT_FALSE(DataFiles::Exists(folder.path + "/" + leftover));
    WritePlain(folder.path + "/" + leftover, {4});
    // Taken after the leftover is back in place, so a second claim that swept before checking the
    // lock would change this list.
    const std::vector<std::string> before = folder.Names();
    // The list of names would not reveal a lock file that was rewritten in place; its modification
    // time can.
    const auto lockChanged = std::filesystem::last_write_time(folder.path + "/" + engine::InstanceLock::kFileName);

    std::string error;
    EXPECT_EQ(DataFiles::ClaimFolder(error), DataFiles::Claim::HeldElsewhere);
    EXPECT_NE(error.find("another running instance"), std::string::npos) << error;
    EXPECT_EQ(folder.Names(), before) << "the second instance removes nothing and adds nothing";
    EXPECT_EQ(std::filesystem::last_write_time(folder.path + "/" + engine::InstanceLock::kFileName), lockChanged);

    // The kernel drops the lock with the process, however it ends: no stale lock stays.
    kill(holder, SIGKILL);
    // kill merely sends the signal. Waiting makes sure the holder is gone and its lock released
    // before the folder is claimed again.
    waitpid(holder, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(DataFiles::ClaimFolder(error), DataFiles::Claim::Ours) << error;
    // This claim succeeded, so it swept the leftover that the refused one had left alone. The lock
    // file is still listed: whether it exists says nothing about whether it is held.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{engine::InstanceLock::kFileName, "player.sav"}));
    std::vector<std::uint8_t> kept;
    ASSERT_TRUE(DataFiles::ReadAll(path, kept, 10));
    EXPECT_EQ(kept, (std::vector<std::uint8_t>{1, 2, 3}));
    // The test process lives on after this test, so the lock has to be given up explicitly before
    // other tests claim their folders.
    engine::InstanceLock::Release();
    DataFiles::SetFolder("");
}

TEST_F(DataFilesTest, AClaimSweepsOnlyTheTemporariesOfWritersThatAreGone) {
    const std::string dead = std::to_string(DeadProcess());
    const std::string live = std::to_string(getppid());
    // Near misses of the pattern name.tmp-id-number: a live writer, no number part, a letter after
    // the number, an empty number, no file name in front, and an extension behind. A looser match
    // would delete one of them.
    std::vector<std::string> kept = {"player.sav",
                                     "player.sav.tmp-" + live + "-0",
                                     "player.sav.tmp-" + dead,
                                     "player.sav.tmp-" + dead + "-1x",
                                     "player.sav.tmp-" + dead + "-",
                                     ".tmp-" + dead + "-0",
                                     "notes.tmp-" + dead + "-0.txt"};
    for (const std::string& name : kept) WritePlain(folder.path + "/" + name, {1});
    // A claim sweeps for different save files at once, whereas a write sweeps for the file it is
    // saving.
    for (const char* name : {"player.sav.tmp-", "records.sav.tmp-", "options.sav.tmp-"})
        WritePlain(folder.path + "/" + name + dead + "-7", {1});
    // A folder or a link of that name is not a temporary of ours.
    std::filesystem::create_directory(folder.path + "/achievements.sav.tmp-" + dead + "-2");
    // The link leads to player.sav, which is in the kept list too, so removing either the link or
    // its target would be noticed.
    std::filesystem::create_symlink(path, folder.path + "/player.sav.tmp-" + dead + "-9");
    kept.push_back("achievements.sav.tmp-" + dead + "-2");
    kept.push_back("player.sav.tmp-" + dead + "-9");

    DataFiles::SetFolder(folder.path);
    std::string error;
    ASSERT_EQ(DataFiles::ClaimFolder(error), DataFiles::Claim::Ours) << error;
    // The claim itself creates this file, so it joins the expected names just before sorting.
    kept.push_back(engine::InstanceLock::kFileName);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(folder.Names(), kept);
    engine::InstanceLock::Release();
    DataFiles::SetFolder("");
}

}  // namespace

namespace {

// Whether another process can take the folder's lock while this one holds it.
engine::InstanceLock::Result TakenByAnotherProcess(const std::string& folder) {
    pid_t other = fork();
    if (other == 0) {
        // A process of its own: the copy of this one's descriptor is not its lock.
        engine::InstanceLock::Release();
        std::string detail;
        // The answer travels back as the exit status, which carries eight bits, so the values of
        // Result have to stay within 0 to 255.
        _exit(static_cast<int>(engine::InstanceLock::Take(folder, detail)));
    }
    int status = 0;
    waitpid(other, &status, 0);
    return static_cast<engine::InstanceLock::Result>(WEXITSTATUS(status));
}

TEST_F(DataFilesTest, TheLockIsNeverALinkAndWhateverStandsAtItsNameIsReplaced) {
    TemporaryFolder outside;
    // The victim lies in a second temporary folder, outside the one being claimed, as the target
    // of a planted link.
    const std::string victim = outside.path + "/purchases.txt";
    const std::string lock = folder.path + "/" + engine::InstanceLock::kFileName;
    struct Row {
        const char* what;
        void (*plant)(const std::string& lock, const std::string& victim);
    };
    const Row rows[] = {
        {"a link to nothing",
         [](const std::string& at, const std::string&) { std::filesystem::create_symlink("/nonexistent/x", at); }},
        {"a link to a file",
         [](const std::string& at, const std::string& to) { std::filesystem::create_symlink(to, at); }},
        {"a pipe", [](const std::string& at, const std::string&) { mkfifo(at.c_str(), 0644); }},
        {"an empty folder", [](const std::string& at, const std::string&) { std::filesystem::create_directory(at); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Written afresh for each row, so damage done in one round cannot hide or cause a failure
        // in the next.
        WritePlain(victim, {1, 3, 0});
        // Removes the lock file left by the previous round. Like the removal of a link, this does
        // not touch a target, and a missing file is no error.
        std::filesystem::remove(lock);
        row.plant(lock, victim);
        DataFiles::SetFolder(folder.path);
        std::string error;
        ASSERT_EQ(DataFiles::ClaimFolder(error), DataFiles::Claim::Ours) << error;
        // symlink_status looks at the name itself. A plain is_regular_file(lock) would follow a
        // surviving link to the victim and pass wrongly.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(lock)));
        // Having a regular file there is not enough: another process has to find it locked, which
        // shows that the replacement is the file the lock is on.
        EXPECT_EQ(TakenByAnotherProcess(folder.path), engine::InstanceLock::Result::HeldElsewhere);
        std::vector<std::uint8_t> kept;
        ASSERT_TRUE(DataFiles::ReadAll(victim, kept, 10));
        EXPECT_EQ(kept, (std::vector<std::uint8_t>{1, 3, 0})) << "the file a link led to is untouched";
        engine::InstanceLock::Release();
    }
    DataFiles::SetFolder("");
}

TEST_F(DataFilesTest, AFolderThatCannotBeLockedIsNotUsed) {
    // A folder holding a file where the lock belongs cannot be replaced: the lock cannot be had.
    const std::string lock = folder.path + "/" + engine::InstanceLock::kFileName;
    std::filesystem::create_directory(lock);
    // The file inside makes the difference from the empty folder of the previous test, which could
    // be removed and replaced; this one would lose content.
    WritePlain(lock + "/keep", {1});
    DataFiles::SetFolder(folder.path);
    std::string error;
    // Unusable is kept apart from HeldElsewhere: no other instance is involved, and the message
    // names the path that stands in the way.
    EXPECT_EQ(DataFiles::ClaimFolder(error), DataFiles::Claim::Unusable);
    EXPECT_NE(error.find(lock), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::exists(lock + "/keep"));
    DataFiles::SetFolder("");
}

TEST(DefaultDataFolderTest, AnEmptyOrRelativeValueMeansTheDefault) {
    struct Row {
        const char* xdg;
        const char* home;
        const char* folder;
    };
    // A value counts if it starts with a slash, and XDG_DATA_HOME goes before HOME. So "data" with
    // "/home/ann" falls back to the home folder, while "data" with "home" leaves no folder at all.
    // A trailing slash is not doubled: "/data/" gives the same result as "/data", and "/" gives
    // "/.local/share/...".
    const Row rows[] = {
        {"/data", "/home/ann", "/data/Skyward/Skyward"},
        {"/data/", "/home/ann", "/data/Skyward/Skyward"},
        {nullptr, "/home/ann", "/home/ann/.local/share/Skyward/Skyward"},
        {"", "/home/ann", "/home/ann/.local/share/Skyward/Skyward"},
        {"data", "/home/ann", "/home/ann/.local/share/Skyward/Skyward"},
        {"./data", "/home/ann/", "/home/ann/.local/share/Skyward/Skyward"},
        {"", "/", "/.local/share/Skyward/Skyward"},
        {"", "", ""},
        {nullptr, nullptr, ""},
        {"data", "home", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(engine::DefaultDataFolder::Choose(row.xdg, row.home), row.folder)
            << (row.xdg ? row.xdg : "(unset)") << " " << (row.home ? row.home : "(unset)");
}

// Sets an environment variable for one test, or unsets it (null), and puts it back afterwards.
class ScopedVariable {
public:
    // The old value is copied before the variable changes, since getenv's pointer may not survive
    // that. The name is kept as a pointer, so it must outlive this object, as a string literal
    // does.
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        had_ = std::getenv(name) != nullptr;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would restore the variable a second time, possibly after someone else had changed it.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::string old_;
    // Tells a variable that was set but empty from one that was not set; old_ is empty in both
    // cases.
    bool had_ = false;
};

TEST_F(DataFilesTest, WithNoHomeNothingIsSavedAndTheWorkingFolderIsLeftAlone) {
    // Shaped like a dead writer's temporary, so a sweep that strayed into the working folder would
    // delete it.
    const std::string userFile = "report.txt.tmp-" + std::to_string(DeadProcess()) + "-1";
    WritePlain(folder.path + "/" + userFile, {7});
    const std::filesystem::path working = std::filesystem::current_path();
    // With no absolute folder to use, a relative path would end up in the working folder. Making
    // that the test's own folder lets the name list below reveal it.
    std::filesystem::current_path(folder.path);
    {
        // The block limits both variables: they are restored at its closing brace, before the
        // working folder and the data folder are put back.
        ScopedVariable xdg("XDG_DATA_HOME", "");
        ScopedVariable home("HOME", nullptr);
        DataFiles::SetFolder("");
        std::string error;
        EXPECT_EQ(DataFiles::ClaimFolder(error), DataFiles::Claim::Unusable);
        EXPECT_NE(error.find("$HOME/.local/share/Skyward/Skyward"), std::string::npos) << error;
    }
    // The working folder belongs to the whole process and must be left before the fixture deletes
    // the temporary folder.
    std::filesystem::current_path(working);
    // The list would also show a lock file, had the failed claim made one here.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{userFile}) << "no file made, none removed";
    DataFiles::SetFolder("");
}

}  // namespace
