#pragma once
// What the save managers share: where a save file lives, writing a data record over it in one
// atomic step, and reading one back only when it really is the record that file should hold.
//
// A player's progress is never thrown away: a save file that exists but cannot be used (damaged,
// foreign, unreadable, not a file at all) is moved aside once to "<file>.unreadable-N" beside it
// when it is loaded, where a player or a support engineer can recover it, and the game goes on
// with the values it has. If it cannot be moved aside either, it is not written over: every save
// of that file is skipped (and logged) until it can be. A file the system fails to read (an I/O
// error, no descriptors left) says nothing about its content: it stays where it is, the game
// plays on without it and never writes over it in that session.
//
// A player is told when progress is not kept: the first failed save of a file shows the save
// notice (SaveNotice), and it comes back only after a save of that file has succeeded and a
// later one fails again. Every later save is tried all the same.
//
// Saves survive growth both ways. A stored array shorter than this version's (written by an
// earlier version with fewer upgrade lines or goals) is read for what it holds and the rest keep
// their defaults; a longer one (written by a later version) keeps its extra values: once a file
// is loaded, writing it back appends the stored tail to any array written shorter than it was.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DataFiles.h"
#include "game/progression/NrbfRecord.h"

class SLM_SaveFile {
public:
    // Our files are a few hundred bytes; anything far larger is not one of them.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;
    // The label of a copy that was moved aside: "player.sav.unreadable-1".
    static constexpr std::string_view kUnreadableLabel = "unreadable";

    // The data folder followed directly by the name ("/player.sav").
    static std::string PathOf(std::string_view fileName);
    // Replaces the file whole; a failed write leaves the old file, goes to the log and, the
    // first time, to the save notice. Each array written shorter than the one last loaded from
    // this file carries the stored tail.
    static void Write(std::string_view fileName, const NrbfRecord& record);
    // Reads the file and hands its record to `take`, which copies the values it needs and
    // answers whether the record held them. True once `take` has; false for a missing file and
    // for one that cannot be used, which is then set aside (see above) with one log line, and
    // for one the system failed to read, which is left alone.
    static bool Load(std::string_view fileName, std::string_view className,
                     const std::function<bool(const NrbfRecord&)>& take);
    // The file's record when it reads as a stream whose root object is of that class; nothing
    // for a missing, oversized, garbled or foreign file. Changes nothing on the disk.
    static std::optional<NrbfRecord> Read(std::string_view fileName, std::string_view className);
    // The elements of a member that is an array of that type with at least minLength elements.
    static const std::vector<std::int32_t>* ArrayMember(const NrbfRecord& record, std::string_view memberName,
                                                        NrbfElementType elementType, std::size_t minLength = 0);

    // A few words on why a save failed with this error number ("no space left on the disk").
    static std::string ReasonOf(int error);
    // Forgets which files failed and which were held back (a new session, in tests).
    static void ForgetProblems();

private:
    // The record, or nothing with `whyNot` saying what is wrong with the file and `result` how
    // the read itself went.
    static std::optional<NrbfRecord> ReadRecord(const std::string& path, std::string_view className,
                                                std::string& whyNot, engine::DataFiles::ReadResult& result);
    // Notes how a save of `path` went; a first failure shows the notice.
    static void Saved(const std::string& path, bool ok, const std::string& why);
    // Moves an unusable file aside; when that fails, keeps it from being saved over.
    static void SetAside(const std::string& path, const std::string& whyUnusable);
    // The record with the tails of the arrays last loaded from that path appended.
    static NrbfRecord WithStoredTails(const std::string& path, const NrbfRecord& record);

    // Unusable files that could not be moved aside, by path.
    static inline std::set<std::string> kept_;
    // Files the system failed to read at load: not written this session.
    static inline std::set<std::string> heldBack_;
    // Files whose last save failed.
    static inline std::set<std::string> failing_;
    // The record each file held when it was last loaded, by path: the source of stored tails.
    static inline std::map<std::string, NrbfRecord> loaded_;
};
