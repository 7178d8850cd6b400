#include "engine/audio/SampleCache.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/DataFiles.h"

// The build passes a hash of the synthesiser's sources, so a build whose synthesiser sounds
// different never reads what an older one cached.
#ifndef SKYWARD_SYNTH_SOURCE_HASH
#error "SKYWARD_SYNTH_SOURCE_HASH must name the synthesiser's sources"
#endif

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::array<char, 8> kMagic = {'S', 'K', 'Y', 'P', 'C', 'M', '1', '\n'};
constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;
constexpr size_t kHeaderBytes = 8 + 8 + 4 + 4;
constexpr size_t kChecksumBytes = 8;

std::uint64_t Fnv(std::uint64_t h, const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        h ^= p[i];
        h *= kFnvPrime;
    }
    return h;
}

void PutLe(std::string& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::uint64_t GetLe(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    return v;
}

// The samples as little-endian bytes, the order the file keeps them in on every machine.
std::string SampleBytes(const std::vector<std::int16_t>& samples) {
    std::string out;
    out.reserve(samples.size() * 2);
    for (std::int16_t s : samples) PutLe(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

}  // namespace

std::uint64_t SampleCache::Key(std::string_view recipeText, int sampleRate) {
    std::uint64_t h = Fnv(kFnvOffset, recipeText.data(), recipeText.size());
    const std::string rest = "\n" + std::to_string(sampleRate) + "\n" SKYWARD_SYNTH_SOURCE_HASH;
    return Fnv(h, rest.data(), rest.size());
}

std::string SampleCache::DefaultFolder() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
        return std::string(xdg) + "/skyward/sounds";
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return std::string(home) + "/.cache/skyward/sounds";
    return {};
}

std::string SampleCache::FileName(const std::string& name, std::uint64_t key) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(key));
    return name + "-" + hex + ".pcm";
}

bool SampleCache::Load(const std::string& name, std::uint64_t key, int sampleRate, int sampleCount,
                       std::vector<std::int16_t>& out) {
    if (folder_.empty() || sampleCount <= 0) return false;
    // Read as the saves are: a pipe or a device planted in the cache is never waited on, and
    // nothing larger than the clip's file can be is read at all.
    const size_t dataBytes = static_cast<size_t>(sampleCount) * 2;
    const size_t fileBytes = kHeaderBytes + dataBytes + kChecksumBytes;
    std::vector<std::uint8_t> bytes;
    std::string whyNot;
    if (!DataFiles::ReadAll((fs::path(folder_) / FileName(name, key)).string(), bytes, fileBytes, whyNot)) return false;
    // Exactly the promised size: one byte less is a file that was not written by us whole.
    if (bytes.size() != fileBytes) return false;
    const unsigned char* p = bytes.data();
    if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) return false;
    if (GetLe(p + 8, 8) != key || GetLe(p + 16, 4) != static_cast<std::uint64_t>(sampleRate) ||
        GetLe(p + 20, 4) != static_cast<std::uint64_t>(sampleCount))
        return false;
    const unsigned char* data = p + kHeaderBytes;
    if (GetLe(data + dataBytes, 8) != Fnv(kFnvOffset, data, dataBytes)) return false;
    out.resize(static_cast<size_t>(sampleCount));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(GetLe(data + 2 * i, 2)));
    return true;
}

bool SampleCache::Store(const std::string& name, std::uint64_t key, int sampleRate,
                        const std::vector<std::int16_t>& samples) {
    if (folder_.empty()) return false;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    const std::string data = SampleBytes(samples);
    std::string file(kMagic.begin(), kMagic.end());
    PutLe(file, key, 8);
    PutLe(file, static_cast<std::uint64_t>(sampleRate), 4);
    PutLe(file, samples.size(), 4);
    file += data;
    PutLe(file, Fnv(kFnvOffset, data.data(), data.size()), 8);

    const fs::path target = fs::path(folder_) / FileName(name, key);
    // Written as the saves are: a temporary of this process's own, created only where nothing
    // is (a link planted at its name is never followed), then renamed over the file.
    if (!DataFiles::WriteAtomic(target.string(), std::vector<std::uint8_t>(file.begin(), file.end()))) {
        LogInfo("audio: could not write the sample cache in %s", folder_.c_str());
        return false;
    }
    // The clip's files of other keys are of recipes or synthesisers that are gone.
    const std::string prefix = name + "-";
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
        const std::string other = entry.path().filename().string();
        if (other != target.filename().string() && other.rfind(prefix, 0) == 0 &&
            other.size() == prefix.size() + 16 + 4 && other.ends_with(".pcm"))
            fs::remove(entry.path(), ec);
    }
    return true;
}

}  // namespace engine
