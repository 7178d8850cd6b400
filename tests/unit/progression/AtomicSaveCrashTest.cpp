// A process killed at random moments while it saves, over and over: the file it was saving must
// always be one whole version that reads back.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <random>

#include "engine/platform/DataFiles.h"
#include "game/progression/NrbfStream.h"
#include "tests/unit/progression/TemporaryFolder.h"

namespace {

using engine::DataFiles;

// Versions of different lengths and contents, large enough that a write takes a while.
std::vector<std::uint8_t> Version(int number, std::size_t length) {
    std::vector<std::int32_t> values(length);
    for (std::size_t i = 0; i < length; ++i) values[i] = number * 1000003 + static_cast<std::int32_t>(i);
    return WriteNrbf({"Version",
                      {{"number", NrbfElementType::Int32, std::vector<std::int32_t>{number}},
                       {"values", NrbfElementType::Int32, values}}});
}

TEST(DataFilesCrash, SavesKilledAtRandomMomentsLeaveOneWholeVersion) {
    TemporaryFolder folder;
    std::string path = folder.path + "/player.sav";
    const std::vector<std::vector<std::uint8_t>> versions = {Version(0, 1000), Version(1, 60000), Version(2, 35000)};
    ASSERT_TRUE(DataFiles::WriteAtomic(path, versions[0]));

    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> killAfterMicroseconds(0, 15000);
    int killedInsideASave = 0;
    for (int round = 0; round < 200; ++round) {
        pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // Each saver starts at another version, so every version replaces every other.
            for (std::size_t i = static_cast<std::size_t>(round);; ++i) DataFiles::WriteAtomic(path, versions[i % 3]);
        }
        usleep(static_cast<useconds_t>(killAfterMicroseconds(random)));
        ASSERT_EQ(kill(saver, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFSIGNALED(status));

        std::vector<std::uint8_t> onDisk;
        ASSERT_TRUE(DataFiles::ReadAll(path, onDisk, 1 << 20)) << "round " << round;
        ASSERT_NE(std::find(versions.begin(), versions.end(), onDisk), versions.end())
            << "round " << round << ": " << onDisk.size() << " bytes that are no whole version";
        std::optional<NrbfRecord> record = ReadNrbf(onDisk);
        ASSERT_TRUE(record.has_value()) << "round " << round;
        // A temporary left behind shows that the kill fell between its creation and the rename.
        if (folder.Names().size() > 1) ++killedInsideASave;
    }
    EXPECT_GT(killedInsideASave, 0) << "no kill landed inside a save; the test proved nothing";

    // The next save clears what the killed savers left behind.
    ASSERT_TRUE(DataFiles::WriteAtomic(path, versions[0]));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"player.sav"}));
}

}  // namespace
