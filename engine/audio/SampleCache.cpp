#include "engine/audio/SampleCache.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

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
    std::ifstream in(fs::path(folder_) / FileName(name, key), std::ios::binary);
    if (!in) return false;
    const size_t dataBytes = static_cast<size_t>(sampleCount) * 2;
    std::string bytes(kHeaderBytes + dataBytes + kChecksumBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Exactly the promised size: one byte more or less is a file that was not written by us whole.
    if (static_cast<size_t>(in.gcount()) != bytes.size() - 1) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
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
    // Another copy of the game may be writing the same file: each writes its own temporary.
    const fs::path temporary = target.string() + "." + std::to_string(::getpid()) + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(file.data(), static_cast<std::streamsize>(file.size()));
        out.close();
        if (!out) {
            fs::remove(temporary, ec);
            LogInfo("audio: could not write the sample cache in %s", folder_.c_str());
            return false;
        }
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        fs::remove(temporary, ec);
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
