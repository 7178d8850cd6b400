// The per-user cache of rendered sounds: a file is played only if it is whole and was made from
// the very same recipe; anything else is rendered anew.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "engine/audio/SampleCache.h"
#include "tests/unit/progression/TemporaryFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Each test has its own folder and points the cache at it. That setting belongs to the whole
// process, not to an object, so TearDown changes it back before the fixture's folder member is
// destroyed.
class SampleCacheTest : public ::testing::Test {
protected:
    void SetUp() override { SampleCache::SetFolder(folder.path); }
    void TearDown() override { SampleCache::SetFolder(""); }

    // Names the very file that Store writes for this name and key, so a test can damage or replace
    // it behind the cache's back.
    std::string PathOf(const std::string& name, std::uint64_t cacheKey) const {
        return (fs::path(folder.path) / SampleCache::FileName(name, cacheKey)).string();
    }
    // Reads in binary so that no byte is translated. A file that cannot be opened gives an empty
    // string, not an error.
    std::string Bytes(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The unnamed stream closes at the end of the statement, so the bytes have left its buffer
    // before the next Load reads the file.
    void Write(const std::string& path, const std::string& bytes) const {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    TemporaryFolder folder;
    // Zero, both signs and values at the edge of 16 bits, so a lost sign or swapped bytes would
    // show in the comparison.
    const std::vector<std::int16_t> pcm{0, 1, -1, 32767, -32767, 1234, -4321};
    const std::uint64_t key = SampleCache::Key("voice\n  at 0 0.1\n", 44100);
};

}  // namespace

TEST_F(SampleCacheTest, KeysFollowEveryPartOfTheRecipe) {
    EXPECT_EQ(key, SampleCache::Key("voice\n  at 0 0.1\n", 44100));
    EXPECT_NE(key, SampleCache::Key("voice\n  at 0 0.2\n", 44100));
    // One extra space before the line break is enough for another key: the text counts byte for
    // byte, not by its meaning.
    EXPECT_NE(key, SampleCache::Key("voice\n  at 0 0.1 \n", 44100));
    EXPECT_NE(key, SampleCache::Key("voice\n  at 0 0.1\n", 22050));
}

TEST_F(SampleCacheTest, GivesBackWhatWasStoredForTheSameRecipeOnly) {
    ASSERT_TRUE(SampleCache::Store("coin", key, 44100, pcm));
    std::vector<std::int16_t> back;
    ASSERT_TRUE(SampleCache::Load("coin", key, 44100, static_cast<int>(pcm.size()), back));
    EXPECT_EQ(back, pcm);
    // The four loads that follow each differ from the stored entry in one thing: the key, the
    // rate, the sample count or the name.
    const std::uint64_t changed = SampleCache::Key("voice\n  at 0 0.2\n", 44100);
    EXPECT_FALSE(SampleCache::Load("coin", changed, 44100, static_cast<int>(pcm.size()), back));
    EXPECT_FALSE(SampleCache::Load("coin", key, 22050, static_cast<int>(pcm.size()), back));
    EXPECT_FALSE(SampleCache::Load("coin", key, 44100, static_cast<int>(pcm.size()) + 1, back));
    EXPECT_FALSE(SampleCache::Load("fuel", key, 44100, static_cast<int>(pcm.size()), back));

    SampleCache::SetFolder("");
    EXPECT_FALSE(SampleCache::Load("coin", key, 44100, static_cast<int>(pcm.size()), back)) << "no cache folder";
    EXPECT_FALSE(SampleCache::Store("coin", key, 44100, pcm));
}

TEST_F(SampleCacheTest, ADamagedFileIsNeverPlayed) {
    ASSERT_TRUE(SampleCache::Store("coin", key, 44100, pcm));
    const std::string path = PathOf("coin", key);
    const std::string whole = Bytes(path);
    // Each damage flips a byte (counted from the end when negative) and/or changes the length.
    constexpr long kNoFlip = 1000000;
    struct Case {
        const char* what;
        long flip;
        long grow;
    } cases[] = {
        {"a sample changed", 25, 0},     {"the checksum changed", -1, 0}, {"cut short", kNoFlip, -1},
        {"a byte too many", kNoFlip, 1}, {"another kind of file", 0, 0},  {"empty", kNoFlip, -100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string damaged = whole;
        if (c.flip != kNoFlip) {
            // A negative flip counts back from the end: -1 gives size - 1, the last byte. The XOR
            // with 0x10 then turns over one bit, so the byte is sure to differ from what it was.
            const size_t at = c.flip >= 0 ? static_cast<size_t>(c.flip) : damaged.size() - static_cast<size_t>(-c.flip);
            damaged.at(at) = static_cast<char>(damaged.at(at) ^ 0x10);
        }
        // The sum is done in signed long and held at zero: -100000 on a much shorter file would
        // otherwise wrap round to a huge size. A growth of 1 appends an 'x'.
        const long size = std::max(0L, static_cast<long>(damaged.size()) + c.grow);
        damaged.resize(static_cast<size_t>(size), 'x');
        Write(path, damaged);
        std::vector<std::int16_t> back;
        EXPECT_FALSE(SampleCache::Load("coin", key, 44100, static_cast<int>(pcm.size()), back));
    }
    // The untouched bytes, written back the same way, load again, so the refusals above came from
    // the damage and not from the rewriting.
    Write(path, whole);
    std::vector<std::int16_t> back;
    EXPECT_TRUE(SampleCache::Load("coin", key, 44100, static_cast<int>(pcm.size()), back));
}

TEST_F(SampleCacheTest, ANewRecipeReplacesTheClipsOldFileAndNoOtherClips) {
    const std::uint64_t changed = SampleCache::Key("voice\n  at 0 0.2\n", 44100);
    ASSERT_TRUE(SampleCache::Store("explosion", key, 44100, pcm));
    // This name begins with the other clip's name, so a clean-up that matched old files by bare
    // prefix would delete it too.
    ASSERT_TRUE(SampleCache::Store("explosion_1", key, 44100, pcm));
    ASSERT_TRUE(SampleCache::Store("explosion", changed, 44100, pcm));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{SampleCache::FileName("explosion", changed),
                                                        SampleCache::FileName("explosion_1", key)}));
}

TEST_F(SampleCacheTest, APipeOrAFolderInTheCacheIsNotWaitedOnNorPlayed) {
    const std::string path = PathOf("coin", key);
    // Opening a pipe to read normally blocks until someone opens it to write, and nobody does
    // here.
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    // A load that waited on the pipe would never end; it runs apart so the test can free it.
    auto load = std::async(std::launch::async, [&] {
        std::vector<std::int16_t> back;
        return SampleCache::Load("coin", key, 44100, static_cast<int>(pcm.size()), back);
    });
    // The failure is recorded without leaving the test, since the reader must still be freed:
    // load.get() and the future's destructor both wait for the thread.
    if (load.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "the load waits on the pipe";
        ::close(::open(path.c_str(), O_WRONLY));  // its end of file frees the reader
    }
    EXPECT_FALSE(load.get());
    fs::remove(path);
    fs::create_directory(path);
    std::vector<std::int16_t> back;
    EXPECT_FALSE(SampleCache::Load("coin", key, 44100, static_cast<int>(pcm.size()), back));
}

TEST_F(SampleCacheTest, ALinkPlantedAtATemporaryNameNeverLeadsTheWriteOutside) {
    TemporaryFolder outside;
    const std::string victim = outside.path + "/notes.txt";
    Write(victim, "the player's own file");
    const std::string target = PathOf("coin", key);
    // Links at the names a writer of this process could choose for its temporary file.
    for (const std::string& name :
         {target + "." + std::to_string(getpid()) + ".tmp", target + ".tmp-" + std::to_string(getpid()) + "-0"})
        fs::create_symlink(victim, name);
    ASSERT_TRUE(SampleCache::Store("coin", key, 44100, pcm));
    EXPECT_EQ(Bytes(victim), "the player's own file");
    std::vector<std::int16_t> back;
    ASSERT_TRUE(SampleCache::Load("coin", key, 44100, static_cast<int>(pcm.size()), back));
    EXPECT_EQ(back, pcm);
    // Renaming a planted link into place would leave the target itself a link, even though Load
    // might read through it.
    EXPECT_FALSE(fs::is_symlink(target));
}
