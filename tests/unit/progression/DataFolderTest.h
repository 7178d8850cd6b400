#pragma once
// A test with the game's data folder in a fresh temporary folder: no objects before or after,
// and a few ways to put bytes into the folder's files and read them back.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/DataFiles.h"
#include "game/progression/NrbfRecord.h"
#include "game/progression/NrbfStream.h"
#include "tests/unit/progression/TemporaryFolder.h"

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::DataFiles::SetFolder(folder.path);
    }
    void TearDown() override {
        engine::World::Reset();
        engine::DataFiles::SetFolder("");
    }

    // The folder followed directly by the name ("/player.sav"), as the game builds its paths.
    std::string PathOf(const std::string& name) const { return folder.path + name; }
    void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        std::ofstream out(PathOf(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<std::uint8_t> Bytes(const std::string& name) const {
        std::vector<std::uint8_t> bytes;
        EXPECT_TRUE(engine::DataFiles::ReadAll(PathOf(name), bytes, 1 << 16)) << name;
        return bytes;
    }
    // The file's record, or nothing for a missing or unreadable file.
    std::optional<NrbfRecord> ReadFile(const std::string& name) const {
        std::vector<std::uint8_t> bytes;
        if (!engine::DataFiles::ReadAll(PathOf(name), bytes, 1 << 16)) return std::nullopt;
        return ReadNrbf(bytes);
    }

    TemporaryFolder folder;
};
