// Damaged, oversized and foreign streams: the reader refuses each of them without reading
// outside the bytes it was given (the sanitizer build checks the latter). What .NET's own reader
// accepts of streams like these is in NrbfDotNetReadsTest.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "game/progression/NrbfStream.h"
#include "tests/unit/progression/NrbfTestStreams.h"

namespace {

using namespace nrbf_test;

using Build = std::function<void(StreamBytes&)>;

// A small valid stream assembled from parts, so that each case can swap exactly one part.
struct Parts {
    // The ids tie the parts together: the class is object 1, which is the header's default root,
    // it names library 2, and its one member refers to array 3. A replacement part has to keep the
    // ids it does not mean to break, or the stream is refused for a second reason.
    Build header = [](StreamBytes& s) { s.Header().Library(2, "Lib"); };
    // One member named stats, declared as an int array. Its type here and the type inside the
    // array record have to agree, which the case of an int member holding a bool array breaks.
    Build classRecord = [](StreamBytes& s) { s.ClassWithTypes(1, "Data", {{"stats", kInt32}}, 2); };
    // One value for each declared member. A case that declares two members must also replace this
    // part with two values, as the reference to the class itself does.
    Build values = [](StreamBytes& s) { s.Reference(3); };
    // The array comes after the reference to it, so the reader has to remember id 3 until this
    // record arrives.
    Build arrays = [](StreamBytes& s) { s.IntArray(3, {5, 6}); };
    // Cases that add a stray record replace this part and put the extra record before a proper
    // end, so the stream is still complete apart from that record.
    Build end = [](StreamBytes& s) { s.End(); };

    // Picks the part through a pointer to member, so one function serves all five. It returns the
    // same object, so calls can be chained when a case has to change two parts that depend on each
    // other.
    Parts& Set(Build Parts::*part, Build build) {
        this->*part = std::move(build);
        return *this;
    }

    std::vector<std::uint8_t> Bytes() const {
        StreamBytes s;
        // The order of this list is the order of the stream. The builders run only here, so
        // whatever a case's lambda captures by reference has to be alive when Bytes is called.
        for (const Build* part : {&header, &classRecord, &values, &arrays, &end}) (*part)(s);
        return s.bytes;
    }
};

std::vector<std::uint8_t> Raw(std::string_view text) { return {text.begin(), text.end()}; }

// Holds finished bytes rather than a builder, so a case does not depend on the locals of BadCases
// once that function has returned.
struct BadCase {
    const char* what;
    std::vector<std::uint8_t> stream;
};

// Each case leaves the rest of the stream well formed where it can, so that the named damage is
// the reason for the refusal. The reference to the class itself adds a second member so that array
// 3 is still referred to. The odd-shaped binary arrays carry their one element, 5, so no data is
// short. Name lengths are seven bits a byte: C8 01 is 72 + 128 = 200, more than the bytes that
// follow; FF FF FF FF 0F is 2^32 - 1; and five 80 bytes ask for a sixth.
std::vector<BadCase> BadCases() {
    // Writes a class record only as far as its member count, since ClassWithTypes takes the count
    // from its list and so cannot state a wrong one. Names, types and library id are left to the
    // caller.
    auto classStart = [](StreamBytes& s, std::int32_t memberCount) {
        // With a count of 3 and the single name stats, the type byte 7 that follows stands where
        // the second name's length belongs, so a reader that follows the count runs into the later
        // records.
        s.Byte(0x05).Int32(1).String("Data").Int32(memberCount);
    };
    // One element past the cap, with all of its data present. The stream is not short, unlike the
    // case of length 2^31-1, so the cap itself has to refuse it. The case's lambda captures this
    // vector by reference, which works because Bytes runs before this function returns.
    std::vector<std::int32_t> overCap(kNrbfMaxArrayLength + 1, 0);
    // clang-format off
    return {
        {"an empty file", {}},
        {"a text file", Raw("this is not a saved game at all")},
        {"only a header", StreamBytes().Header().bytes},
        // Header.
        {"another record first", Parts().Set(&Parts::header, [](StreamBytes& s) { s.Library(2, "Lib"); }).Bytes()},
        {"major version 2", Parts().Set(&Parts::header, [](StreamBytes& s) { s.Header(1, 2, 0).Library(2, "Lib"); }).Bytes()},
        {"major version 2^31-1", Parts().Set(&Parts::header, [](StreamBytes& s) { s.Header(1, 0x7FFFFFFF, 0).Library(2, "Lib"); }).Bytes()},
        {"root id 0", Parts().Set(&Parts::header, [](StreamBytes& s) { s.Header(0).Library(2, "Lib"); }).Bytes()},
        {"the root is the array", Parts().Set(&Parts::header, [](StreamBytes& s) { s.Header(3).Library(2, "Lib"); }).Bytes()},
        {"the root is nothing", Parts().Set(&Parts::header, [](StreamBytes& s) { s.Header(9).Library(2, "Lib"); }).Bytes()},
        // Libraries.
        {"no library for the class", Parts().Set(&Parts::header, [](StreamBytes& s) { s.Header(); }).Bytes()},
        {"the class names an unknown library",
         Parts().Set(&Parts::header, [](StreamBytes& s) { s.Header().Library(4, "Lib"); }).Bytes()},
        {"one library id twice",
         Parts().Set(&Parts::header, [](StreamBytes& s) { s.Header().Library(2, "A").Library(2, "B"); }).Bytes()},
        {"library id 0", Parts().Set(&Parts::header, [](StreamBytes& s) { s.Header().Library(0, "A").Library(2, "B"); }).Bytes()},
        {"library name not UTF-8", Parts().Set(&Parts::header, [](StreamBytes& s) { s.Header().Library(2, "\xC3\x28"); }).Bytes()},
        // Record types that have no place in one of our files.
        {"an unknown record type", Parts().Set(&Parts::end, [](StreamBytes& s) { s.Byte(0xFF).End(); }).Bytes()},
        {"a second header", Parts().Set(&Parts::end, [](StreamBytes& s) { s.Header().End(); }).Bytes()},
        {"a string as the root (a foreign file)", StreamBytes().Header().Byte(0x06).Int32(1).String("hello").End().bytes},
        {"an object array", Parts().Set(&Parts::arrays, [](StreamBytes& s) { s.Byte(0x10).Int32(3).Int32(0); }).Bytes()},
        {"a string array", Parts().Set(&Parts::arrays, [](StreamBytes& s) { s.Byte(0x11).Int32(3).Int32(0); }).Bytes()},
        {"a second class record",
         Parts().Set(&Parts::end, [](StreamBytes& s) { s.ClassWithTypes(5, "More", {}, 2).End(); }).Bytes()},
        {"a class by id", Parts().Set(&Parts::end, [](StreamBytes& s) { s.Byte(0x01).Int32(5).Int32(1).Reference(3).End(); }).Bytes()},
        {"a stray member reference", Parts().Set(&Parts::end, [](StreamBytes& s) { s.Reference(3).End(); }).Bytes()},
        {"message end before the member values", Parts().Set(&Parts::values, [](StreamBytes&) {}).Bytes()},
        // Counts and lengths.
        {"a negative member count", Parts().Set(&Parts::classRecord, [&](StreamBytes& s) { classStart(s, -1); }).Bytes()},
        {"member count 2^31-1", Parts().Set(&Parts::classRecord, [&](StreamBytes& s) { classStart(s, 0x7FFFFFFF); }).Bytes()},
        {"member count above the cap",
         Parts().Set(&Parts::classRecord, [&](StreamBytes& s) { classStart(s, int(kNrbfMaxMembers) + 1); }).Bytes()},
        {"more members than names",
         Parts().Set(&Parts::classRecord, [&](StreamBytes& s) { classStart(s, 3); s.String("stats").Byte(7).Byte(8).Int32(2); }).Bytes()},
        {"a name length beyond 31 bits",
         Parts().Set(&Parts::classRecord, [](StreamBytes& s) { s.Byte(0x05).Int32(1).Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0xFF).Byte(0x0F).Raw("Data"); }).Bytes()},
        {"a name length past the end",
         Parts().Set(&Parts::classRecord, [](StreamBytes& s) { s.Byte(0x05).Int32(1).Byte(0xC8).Byte(0x01).Raw("Data"); }).Bytes()},
        {"a six-byte name length",
         Parts().Set(&Parts::classRecord, [](StreamBytes& s) { s.Byte(0x05).Int32(1).Byte(0x80).Byte(0x80).Byte(0x80).Byte(0x80).Byte(0x80).Byte(0x00); }).Bytes()},
        {"a name above the cap",
         Parts().Set(&Parts::classRecord, [](StreamBytes& s) { s.ClassWithTypes(1, std::string(kNrbfMaxNameBytes + 1, 'x'), {{"stats", kInt32}}, 2); }).Bytes()},
        {"a class name not UTF-8",
         Parts().Set(&Parts::classRecord, [](StreamBytes& s) { s.ClassWithTypes(1, "Da\xFFta", {{"stats", kInt32}}, 2); }).Bytes()},
        {"a negative array length", Parts().Set(&Parts::arrays, [](StreamBytes& s) { s.Byte(0x0F).Int32(3).Int32(-1).Byte(8); }).Bytes()},
        {"array length 2^31-1",
         Parts().Set(&Parts::arrays, [](StreamBytes& s) { s.Byte(0x0F).Int32(3).Int32(0x7FFFFFFF).Byte(8).Int32(5); }).Bytes()},
        {"array length above the cap", Parts().Set(&Parts::arrays, [&](StreamBytes& s) { s.IntArray(3, overCap); }).Bytes()},
        {"an array longer than the data",
         Parts().Set(&Parts::arrays, [](StreamBytes& s) { s.Byte(0x0F).Int32(3).Int32(3).Byte(8).Int32(5).Int32(6); }).Bytes()},
        {"a binary array length 2^31-1",
         Parts().Set(&Parts::arrays, [](StreamBytes& s) { s.Byte(0x07).Int32(3).Byte(0).Int32(1).Int32(0x7FFFFFFF).Byte(0).Byte(8); }).Bytes()},
        // Members of other kinds.
        {"two members of one name",
         Parts().Set(&Parts::classRecord, [](StreamBytes& s) { s.ClassWithTypes(1, "Data", {{"stats", kInt32}, {"stats", kInt32}}, 2); }).Bytes()},
        {"an int field, not an array",
         Parts().Set(&Parts::classRecord, [](StreamBytes& s) { s.ClassInfo(0x05, 1, "Data", {"stats"}).Byte(0).Byte(8).Int32(2); }).Bytes()},
        {"a string field",
         Parts().Set(&Parts::classRecord, [](StreamBytes& s) { s.ClassInfo(0x05, 1, "Data", {"stats"}).Byte(1).Int32(2); }).Bytes()},
        {"an array of bytes",
         Parts().Set(&Parts::classRecord, [](StreamBytes& s) { s.ClassWithTypes(1, "Data", {{"stats", 2}}, 2); }).Bytes()},
        {"an array of strings",
         Parts().Set(&Parts::classRecord, [](StreamBytes& s) { s.ClassWithTypes(1, "Data", {{"stats", 18}}, 2); }).Bytes()},
        {"an inline int member value", Parts().Set(&Parts::values, [](StreamBytes& s) { s.Byte(0x08).Byte(8).Int32(5); }).Bytes()},
        {"an inline string member value", Parts().Set(&Parts::values, [](StreamBytes& s) { s.Byte(0x06).Int32(3).String("x"); }).Bytes()},
        {"an array stored as bytes",
         Parts().Set(&Parts::arrays, [](StreamBytes& s) { s.Byte(0x0F).Int32(3).Int32(2).Byte(2).Byte(5).Byte(6); }).Bytes()},
        {"int member holding a bool array", Parts().Set(&Parts::arrays, [](StreamBytes& s) { s.BoolArray(3, {1, 0}); }).Bytes()},
        // References and ids.
        {"a reference to nothing", Parts().Set(&Parts::values, [](StreamBytes& s) { s.Reference(4); }).Bytes()},
        {"reference id 0", Parts().Set(&Parts::values, [](StreamBytes& s) { s.Reference(0); }).Bytes()},
        {"a reference to the class itself",
         Parts()
             .Set(&Parts::classRecord, [](StreamBytes& s) { s.ClassWithTypes(1, "Data", {{"stats", kInt32}, {"more", kInt32}}, 2); })
             .Set(&Parts::values, [](StreamBytes& s) { s.Reference(1).Reference(3); })
             .Bytes()},
        {"two arrays of one id", Parts().Set(&Parts::arrays, [](StreamBytes& s) { s.IntArray(3, {5}).IntArray(3, {6}); }).Bytes()},
        {"an array with the class's id",
         Parts()
             .Set(&Parts::values, [](StreamBytes& s) { s.Reference(1); })
             .Set(&Parts::arrays, [](StreamBytes& s) { s.IntArray(1, {5}); })
             .Bytes()},
        {"an array no member refers to", Parts().Set(&Parts::arrays, [](StreamBytes& s) { s.IntArray(3, {5}).IntArray(4, {6}); }).Bytes()},
        // Nulls.
        {"a null run of 0", Parts().Set(&Parts::values, [](StreamBytes& s) { s.Byte(0x0D).Byte(0); }).Bytes()},
        {"a null run past the members", Parts().Set(&Parts::values, [](StreamBytes& s) { s.Byte(0x0D).Byte(2); }).Bytes()},
        {"a negative null run", Parts().Set(&Parts::values, [](StreamBytes& s) { s.Byte(0x0E).Int32(-1); }).Bytes()},
        {"a null member without member types",
         Parts()
             .Set(&Parts::classRecord, [](StreamBytes& s) { s.ClassInfo(0x03, 1, "Data", {"stats", "more"}).Int32(2); })
             .Set(&Parts::values, [](StreamBytes& s) { s.Reference(3).Null(); })
             .Bytes()},
        // Binary arrays of shapes we do not take.
        {"a binary array of rank 2",
         Parts().Set(&Parts::arrays, [](StreamBytes& s) { s.Byte(0x07).Int32(3).Byte(2).Int32(2).Int32(1).Int32(1).Byte(0).Byte(8).Int32(5); }).Bytes()},
        {"a jagged binary array",
         Parts().Set(&Parts::arrays, [](StreamBytes& s) { s.Byte(0x07).Int32(3).Byte(1).Int32(1).Int32(1).Byte(0).Byte(8).Int32(5); }).Bytes()},
        {"a binary array with a lower bound",
         Parts().Set(&Parts::arrays, [](StreamBytes& s) { s.Byte(0x07).Int32(3).Byte(3).Int32(1).Int32(1).Int32(0).Byte(0).Byte(8).Int32(5); }).Bytes()},
        {"a binary array of arrays",
         Parts().Set(&Parts::arrays, [](StreamBytes& s) { s.Byte(0x07).Int32(3).Byte(0).Int32(1).Int32(1).Byte(7).Byte(8).Int32(5); }).Bytes()},
    };
    // clang-format on
}

// The control for the refusals: if the unchanged parts were refused, the damaged cases would all
// pass without testing anything.
TEST(NrbfMalformed, TheUndamagedPartsRead) {
    // Every case below breaks this stream in one place.
    std::optional<NrbfRecord> read = ReadNrbf(Parts().Bytes());
    // An assertion rather than an expectation, because the next line dereferences the result.
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, (NrbfRecord{"Data", {IntMember("stats", {5, 6})}}));
}

// A refusal is an empty optional; no reason is reported. The test therefore cannot tell whether a
// case was refused for the damage it names, which is why each case should change as little as
// possible.
TEST(NrbfMalformed, DamagedStreamsAreRefused) {
    for (const BadCase& bad : BadCases()) {
        // Adds the case's label to a failure, since the loop checks every case on the same line.
        SCOPED_TRACE(bad.what);
        EXPECT_FALSE(ReadNrbf(bad.stream).has_value());
    }
}

// Cuts at every length from 0 up to one byte short of the whole. The player file of 188 bytes
// gives 188 streams, the longest of which lacks only the final 0x0B, so a stream with all its
// arrays but no end record has to be refused as well.
TEST(NrbfMalformed, EveryTruncationIsRefused) {
    for (const NrbfRecord& record : FileRecords()) {
        std::vector<std::uint8_t> whole = WriteNrbf(record);
        for (std::size_t length = 0; length < whole.size(); ++length) {
            // A separate vector of exactly this length, so a read past the cut leaves the vector's
            // own storage, where the sanitizer build can notice it. Passing a view into the whole
            // file would hide that.
            std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_FALSE(ReadNrbf(cut).has_value()) << record.className << " cut to " << length << " bytes";
        }
    }
}

// Does not demand a refusal, because many changes give another valid file: turning the player's
// first value byte from E1 to E0 just makes 4321 into 4320. What must not happen is that the
// reader hands out something the writer cannot store. A flag byte changed to 7F shows why:
// returned as 127, it would come back as 1 after a rewrite and fail.
TEST(NrbfMalformed, ChangedBytesNeverYieldAnInconsistentRecord) {
    // Whatever a single changed byte turns a file into, a record it still yields must write and
    // read back as itself.
    for (const NrbfRecord& record : FileRecords()) {
        std::vector<std::uint8_t> whole = WriteNrbf(record);
        // Every position is tried, so record types, ids, counts, name lengths, text and values are
        // all hit in turn.
        for (std::size_t at = 0; at < whole.size(); ++at) {
            // The fixed values cover zero, one, the largest byte without the top bit, the top bit
            // alone and all bits set; the last one flips the lowest bit of the original. Where a
            // fixed value equals the byte already there, the file is unchanged and has to
            // round-trip anyway. The cast is needed because the exclusive or yields an int, which
            // the braces would not narrow.
            for (std::uint8_t value : std::array<std::uint8_t, 6>{0x00, 0x01, 0x7F, 0x80, 0xFF,
                                                                  static_cast<std::uint8_t>(whole[at] ^ 0x01)}) {
                // A fresh copy for each value, so that no earlier change is still in the stream
                // and exactly one position can differ.
                std::vector<std::uint8_t> changed = whole;
                changed[at] = value;
                std::optional<NrbfRecord> read = ReadNrbf(changed);
                if (read) {
                    // Compares two optionals, so a rewritten stream that the reader refuses fails
                    // here too, not only one that reads back differently.
                    EXPECT_EQ(ReadNrbf(WriteNrbf(*read)), read) << record.className << " byte " << at;
                }
            }
        }
    }
}

TEST(NrbfMalformed, AForeignClassReadsUnderItsOwnName) {
    // The reader does not know which class a file should hold; it reports the name it found so
    // that the file's loader can refuse a foreign one.
    NrbfRecord foreign{"Someone.Else+Data", {IntMember("stats", {1, 2, 3})}};
    // Goes through the writer as well, which puts down the class name it is given. That a loader
    // refuses a foreign class is tested in PlayerAndOptionsFilesTest, where the records file's
    // class yields no player.
    std::optional<NrbfRecord> read = ReadNrbf(WriteNrbf(foreign));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->className, "Someone.Else+Data");
}

}  // namespace
