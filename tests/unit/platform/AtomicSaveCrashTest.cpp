// A process killed while it saves, over and over, at random moments and at every stage of a
// write: the file it was saving must always be one whole version that reads back.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <random>

#include "engine/platform/DataFiles.h"
#include "engine/platform/InstanceLock.h"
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
    RecordProperty("killedInsideASave", killedInsideASave);

    // The next save clears what the killed savers left behind.
    ASSERT_TRUE(DataFiles::WriteAtomic(path, versions[0]));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"player.sav"}));
}

// The saver stops for good at the how-manyth time it reaches one stage of a write, after telling
// the test which versions it was replacing and writing.
struct StopPoint {
    DataFiles::WriteStage stage;
    int occurrence;
    int reached = 0;
    int notify = -1;
    char replacing = '-';  // the version on disk before this write ('-' for the first write's start)
    char writing = '-';
};
StopPoint stopPoint{DataFiles::WriteStage::Created, 1};

void StopAtTheChosenPoint(DataFiles::WriteStage stage) {
    if (stage != stopPoint.stage || ++stopPoint.reached != stopPoint.occurrence) return;
    const char versions[2] = {stopPoint.replacing, stopPoint.writing};
    if (write(stopPoint.notify, versions, 2) != 2) _exit(3);
    for (;;) pause();
}

TEST(DataFilesCrash, SavesKilledAtEveryStageOfAWriteLeaveTheOldOrTheNewVersionWhole) {
    TemporaryFolder folder;
    std::string path = folder.path + "/player.sav";
    const std::vector<std::vector<std::uint8_t>> versions = {Version(0, 1000), Version(1, 60000), Version(2, 35000)};
    ASSERT_TRUE(DataFiles::WriteAtomic(path, versions[0]));
    using Stage = DataFiles::WriteStage;
    const Stage stages[] = {Stage::Created, Stage::PartWritten, Stage::Written,
                            Stage::Flushed, Stage::Closed,      Stage::Renamed};

    std::mt19937 random(20240612);
    int killedInsideAWrite = 0;
    int temporariesLeft = 0;
    for (int round = 0; round < 360; ++round) {
        const Stage stage = stages[round % 6];
        // A part of a long version is written dozens of times per save; every other stage once.
        std::uniform_int_distribution<int> occurrence(1, stage == Stage::PartWritten ? 40 : 3);
        const int stopAt = occurrence(random);
        std::vector<std::uint8_t> before;
        ASSERT_TRUE(DataFiles::ReadAll(path, before, 1 << 20));
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            stopPoint = {stage, stopAt, 0, pipeEnds[1]};
            DataFiles::SetWriteStageHook(&StopAtTheChosenPoint);
            // On disk is version 0 or whatever the last killed saver left; the first write of
            // each round is checked against what the test reads there.
            stopPoint.replacing = '?';
            for (std::size_t i = static_cast<std::size_t>(round);; ++i) {
                stopPoint.writing = static_cast<char>('0' + i % 3);
                DataFiles::WriteAtomic(path, versions[i % 3]);
                stopPoint.replacing = stopPoint.writing;
            }
        }
        char told[2] = {0, 0};
        pollfd ready{pipeEnds[0], POLLIN, 0};
        ASSERT_EQ(poll(&ready, 1, 20000), 1) << "round " << round << ": the saver never reached its stop";
        ASSERT_EQ(read(pipeEnds[0], told, 2), 2);
        ASSERT_EQ(kill(saver, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFSIGNALED(status));
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        ++killedInsideAWrite;

        std::vector<std::uint8_t> onDisk;
        ASSERT_TRUE(DataFiles::ReadAll(path, onDisk, 1 << 20)) << "round " << round;
        ASSERT_TRUE(ReadNrbf(onDisk).has_value()) << "round " << round;
        // Up to the rename the file is the version it replaced; from the rename on, the new one.
        const std::vector<std::uint8_t>& expected =
            stage == Stage::Renamed ? versions[static_cast<std::size_t>(told[1] - '0')]
            : told[0] == '?'        ? before
                                    : versions[static_cast<std::size_t>(told[0] - '0')];
        ASSERT_EQ(onDisk, expected) << "round " << round << ", killed at stage " << static_cast<int>(stage);
        if (folder.Names().size() > 1) ++temporariesLeft;
    }
    EXPECT_EQ(killedInsideAWrite, 360);
    EXPECT_GT(temporariesLeft, 0);
    RecordProperty("killedInsideAWrite", killedInsideAWrite);
    RecordProperty("temporariesLeft", temporariesLeft);

    // The next start clears every temporary the killed savers left behind.
    DataFiles::SetFolder(folder.path);
    std::string error;
    ASSERT_EQ(DataFiles::ClaimFolder(error), DataFiles::Claim::Ours) << error;
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{engine::InstanceLock::kFileName, "player.sav"}));
    engine::InstanceLock::Release();
    DataFiles::SetFolder("");
}

}  // namespace
