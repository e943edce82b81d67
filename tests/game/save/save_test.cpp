/*
 * Checks that progress gets into the save file and back out, and that a file which cannot be fully
 * read is kept. The first tests need no disk: they pass byte strings, written by hand or by
 * encodeSave, to decodeSave and decodeSaveInFull. The SaveTest ones put a file or link in
 * dataFolder, call restart() so that it is loaded, change the record through its static functions,
 * which save as they go, and then look at the folder. Record::current() is shared with the running
 * game, so the order of restart, change and check matters.
 */
#include <climits>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "game/save/save_file.h"
#include "game/save/save_format.h"
#include "support/world_test.h"

namespace game {
namespace {

using namespace std::string_literals;
using Record = savedParametersScript2;

class SaveTest : public WorldTest {
public:
    // The ending follows the whole name and does not replace ".gd": ".unreadable" gives
    // savedParameters.gd.unreadable.
    std::filesystem::path file(const std::string& ending = "") const {
        return dataFolder / ("savedParameters.gd" + ending);
    }
};

// Pointer and size are both given, so zero bytes inside the number are kept; the order is the
// machine's own.
std::string int32(int value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }
// One length byte and then the letters, so this fits short names only: "coins" becomes a 5 and its
// five letters.
std::string text(const std::string& letters) { return static_cast<char>(letters.size()) + letters; }

/// Written out by hand, as another writer might: few members, in another order, with other ids.
std::string foreignStream(const std::string& className, int powerCount) {
    // The s suffix matters: as a plain literal, "\0" would end at its zero and add nothing to the
    // stream.
    return "\0"s + int32(7) + int32(-1) + int32(1) + int32(0) +  // header
           "\x0c" + int32(40) + text("Other") +                  // library
           "\x05" + int32(7) + text(className) + int32(5) +      // class
           text("coins") + text("unlockedPowers") + text("dsaList") + text("unlockedSubLevel") + text("later") +
           "\0\7\7\0\0"s + "\x08\x01\x01\x08\x01" + int32(40) +         // types
           int32(-5) + "\x09" + int32(3) + "\x0a" + int32(99) + "\1" +  // values
           "\x0f" + int32(3) + int32(powerCount) + "\1" + "\0\1"s + "\x0b";
}

TEST(SaveFormatTest, ReadsAnotherWritersStreamAndRepairsIt) {
    // Members not set here must come back with their defaults, so the stream's -5 coins are not
    // taken over, its 99 for unlockedSubLevel is brought down to 29, and the unknown "later" is
    // dropped.
    Record wanted;
    wanted.unlockedPowers[1] = true;
    wanted.unlockedSubLevel = 29;
    EXPECT_EQ(decodeSave(foreignStream("savedParametersScript2", 2)), wanted);
    EXPECT_FALSE(decodeSave(foreignStream("somethingElse", 2)));
    // The array claims INT_MAX entries while two bytes follow, so the count has to be checked
    // against what is there.
    EXPECT_FALSE(decodeSave(foreignStream("savedParametersScript2", INT_MAX)));
}

/// A record of a later version, with members of types that this one has none of.
std::string laterStream(char coinsType) {
    // Filler for values that the record cannot hold. Only its length counts, as the expected
    // record shows nothing of it.
    const std::string eight(8, '\x40');
    // The values follow each other in the order of the names with nothing between them. A reader
    // that takes a wrong length for one it passes over loses its place before unlockedSubLevel,
    // whose 5 is the last of them. The text for motto comes later still, after the class, and is
    // tied to it by the number 22.
    return "\0"s + int32(1) + int32(-1) + int32(1) + int32(0) +  // header
           "\x0c" + int32(2) + text("Later") +                   // library
           "\x05" + int32(1) + text("savedParametersScript2") + int32(9) + text("coins") + text("nickname") +
           text("playTime") + text("lastSeen") + text("initial") + text("worth") + text("ratings") + text("motto") +
           text("unlockedSubLevel") + "\0\1\0\0\0\0\7\1\0"s +   // shapes
           coinsType + "\x06\x0d\x03\x05\x0b\x08" + int32(2) +  // types, then the library
           int32(12) + "\x06" + int32(20) + text("Ann") + eight + eight + "\xc3\xa9" + text("1.5") +  // values
           "\x0f" + int32(21) + int32(2) + "\x0b" + eight + "\x09" + int32(22) + int32(5) + "\x06" + int32(22) +
           text("Onward") + "\x0b";
}

TEST(SaveFormatTest, MembersOfTypesTheRecordLacksArePassedOver) {
    Record wanted;
    wanted.coins = 12;
    wanted.unlockedSubLevel = 5;
    EXPECT_EQ(decodeSave(laterStream('\x08')), wanted);
    // A member that the record has must still be of its type.
    EXPECT_FALSE(decodeSave(laterStream('\x0b')));
    const std::string whole = laterStream('\x08');
    // Every shorter beginning must be refused, the empty one and the one that lacks just the last
    // byte included.
    for (std::size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(decodeSave(whole.substr(0, size))) << size;
}

TEST(SaveFormatTest, EveryMemberSurvivesAndNoPartOfAFileIsAccepted) {
    Record record;
    int next = 0;
    // Each member gets the next number, so two numbers that changed places would show. In a bool
    // any of them becomes true. A list gets one entry more than its default, so its length has to
    // survive too.
    Record::forEachMember(record, [&]<class Member>(std::string_view, Member& member) {
        if constexpr (std::is_arithmetic_v<Member>) {
            member = static_cast<Member>(++next);
        } else {
            member.push_back(static_cast<typename Member::value_type>(++next));
        }
    });
    // This library name is far longer than those in the streams above, so a long text has to
    // survive as well.
    const std::string bytes = encodeSave(record, std::string(200, 'L'));
    // Counts the members visited; one added to forEachMember makes this number wrong until it is
    // raised.
    EXPECT_EQ(next, 28);
    EXPECT_EQ(decodeSave(bytes), record);
    for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(decodeSave(bytes.substr(0, size))) << size;
}

/// The bytes with one bit of the name `member` flipped, as a worn disk might leave them.
std::string damagedName(std::string bytes, const std::string& member) {
    // The length byte is part of what is searched for, so a short name is not found inside a
    // longer one.
    const std::size_t at = bytes.find(text(member));
    EXPECT_NE(at, std::string::npos) << member;
    // The length byte is at `at`, so this is the second letter: the l of "playerLevel" (0x6c)
    // becomes d (0x64). The length stays right and the stream can still be followed.
    bytes[at + 2] = static_cast<char>(bytes[at + 2] ^ 0x08);
    return bytes;
}

TEST(SaveFormatTest, AStreamIsReadWholeOnlyWhenTheRecordKeepsAllOfIt) {
    Record record;
    record.playerLevel = 17;
    record.coins = 123456;
    const std::string own = encodeSave(record, "Ours");
    struct Case {
        const char* what;
        std::string bytes;
        bool whole;
    };
    // The last two cases take off the final byte, insert a record with the otherwise unused id 99
    // and close the stream again.
    const std::vector<Case> cases{
        {"the game's own", own, true},
        {"with a member of its own", foreignStream("savedParametersScript2", 2), false},
        {"with members of types the record lacks", laterStream('\x08'), false},
        {"with a damaged name", damagedName(own, "playerLevel"), false},
        {"with bytes after its end", own + "\0"s, false},
        {"with a text of its own", own.substr(0, own.size() - 1) + "\x06" + int32(99) + text("note") + "\x0b", false},
        {"with an array that no member refers to",
         own.substr(0, own.size() - 1) + "\x0f" + int32(99) + int32(1) + "\x08" + int32(5) + "\x0b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<DecodedSave> decoded = decodeSaveInFull(c.bytes);
        // All of these decode, damaged or not; only readWhole tells them apart. The check also
        // guards the dereference below.
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->readWhole, c.whole);
    }
    // What a damaged name held is not in the record.
    EXPECT_EQ(decodeSave(damagedName(own, "playerLevel"))->playerLevel, 0);
    // The loss is limited to the member whose name was damaged.
    EXPECT_EQ(decodeSave(damagedName(own, "playerLevel"))->coins, 123456);
}

TEST_F(SaveTest, ProgressSurvivesRestartsAndAddsUp) {
    // The valid indices end one below maxUnlockablePowers, so this changes nothing and does not
    // even create a file.
    Record::setUnlockedPower(Record::maxUnlockablePowers, true);
    EXPECT_FALSE(std::filesystem::exists(file()));
    Record::setchallCOOPcleared(hydraFightIndex, 3);
    restart();
    Record::modifyCoins(INT_MAX);
    // A plain int sum would overflow here; the total has to stay at INT_MAX.
    Record::modifyCoins(5);
    restart();
    EXPECT_TRUE(Record::current().isCleared(hydraFightIndex, 3));
    EXPECT_EQ(Record::current().coins, INT_MAX);
    // INT_MAX + INT_MIN is -1, which is held at 0.
    Record::modifyCoins(INT_MIN);
    EXPECT_EQ(Record::current().coins, 0);
}

TEST_F(SaveTest, TheArrowSoundAndShakingOptionsLastARunAndALoadedRecordTakesThem) {
    Record::current().arrowSoundCurrent = Record::current().shakeScreenCurrent = true;
    // This writes the file, so the 3 coins found below show that it was read, and that the two
    // flags are false for another reason than a missing save.
    Record::modifyCoins(3);
    restart();
    EXPECT_FALSE(Record::current().arrowSoundCurrent);
    EXPECT_FALSE(Record::current().shakeScreenCurrent);
    EXPECT_EQ(Record::current().coins, 3);

    Record::changeOption(2, true);
    Record::changeOption(1, true);
    // changeOption changes what is stored; the value in use follows only when the record is
    // loaded.
    EXPECT_FALSE(Record::current().shakeScreenCurrent);
    SaveLoad::Load();
    EXPECT_FALSE(Record::current().arrowSoundCurrent);
    EXPECT_TRUE(Record::current().shakeScreenCurrent);
    EXPECT_TRUE(std::ranges::none_of(Record::current().dsaList, [](bool shown) { return shown; }));
    Record::changeOption(1, false);
    restart();
    EXPECT_TRUE(std::ranges::all_of(Record::current().dsaList, [](bool shown) { return shown; }));
    EXPECT_FALSE(Record::current().shakeScreenCurrent);
}

TEST_F(SaveTest, UnreadableFilesAreSetAsideAndNeverReplaced) {
    // The second round puts new junk over the good save of the first, so a second name is needed
    // beside the copy already there.
    for (const char* junk : {"first", "second"}) {
        ASSERT_TRUE(engine::replaceFile(file(), junk));
        restart();
        EXPECT_EQ(Record::current(), Record());
        Record::modifyCoins(1);
    }
    EXPECT_EQ(engine::readFile(file(".unreadable")), "first");
    EXPECT_EQ(engine::readFile(file(".unreadable2")), "second");
    EXPECT_TRUE(decodeSave(engine::readFile(file()).value()));
}

TEST_F(SaveTest, AFileReadInPartIsKeptOnceBeforeItIsSavedOverAndNoCopyIsReplaced) {
    Record stored;
    stored.playerLevel = 17;
    stored.coins = 123456;
    const std::string damaged = damagedName(encodeSave(stored, "Ours"), "playerLevel");
    std::vector<std::string> lines;
    engine::listenToLog([&](std::string_view line) { lines.emplace_back(line); });
    for (const char* copy : {".partlyread", ".partlyread2"}) {
        SCOPED_TRACE(copy);
        ASSERT_TRUE(engine::replaceFile(file(), damaged));
        // Loads the damaged file. Its coins are usable, so play goes on from them, and the save
        // that follows must first put the original bytes aside.
        restart();
        EXPECT_EQ(Record::current().coins, 123456);
        Record::modifyCoins(1);
        EXPECT_EQ(engine::readFile(file(copy)), damaged);
        EXPECT_TRUE(decodeSaveInFull(engine::readFile(file()).value())->readWhole);
        // Once kept, the copy is not made again.
        Record::modifyCoins(1);
        // In the first round these names are .partlyread2 and .partlyread3, which further copies
        // would take.
        EXPECT_FALSE(std::filesystem::exists(file(copy + "2"s)));
        EXPECT_FALSE(std::filesystem::exists(file(copy + "3"s)));
    }
    // The listener refers to the local `lines`, so it must be gone before that vector is.
    engine::listenToLog(nullptr);
    EXPECT_EQ(engine::readFile(file(".partlyread")), damaged);
    EXPECT_TRUE(std::ranges::any_of(lines, [](const std::string& line) {
        return line.find("partly read") != std::string::npos && line.find(".partlyread2") != std::string::npos;
    }));
    restart();
    // Each round begins again from the damaged file, so only the two coins of the last one are
    // added: 123456 + 2.
    EXPECT_EQ(Record::current().coins, 123458);
}

TEST_F(SaveTest, AFileFarLargerThanAnySaveIsRefusedUnreadAndKept) {
    Record stored;
    stored.coins = 77;
    const std::string bytes = encodeSave(stored, "Ours");
    // A sound save with zeros after it, up to the largest file that is read and one byte beyond.
    for (const std::size_t size : {SaveLoad::largestFile, SaveLoad::largestFile + 1}) {
        SCOPED_TRACE(size);
        restart();
        // Emptied for each size, so that the copy gets its name without a number.
        for (const std::filesystem::path& old : std::filesystem::directory_iterator(dataFolder))
            std::filesystem::remove(old);
        ASSERT_TRUE(engine::replaceFile(file(), bytes + std::string(size - bytes.size(), '\0')));
        restart();
        const bool read = size <= SaveLoad::largestFile;
        EXPECT_EQ(Record::current().coins, read ? 77 : 0);
        Record::modifyCoins(1);
        // At the limit the file is read, and the zeros after its end make it a partial read. One
        // byte more and it counts as unreadable, though it begins with a sound save.
        EXPECT_EQ(std::filesystem::file_size(file(read ? ".partlyread" : ".unreadable")), size);
    }
}

/// Where the link leads, or nothing for a plain file.
std::filesystem::path linkedTo(const std::filesystem::path& link) {
    // With an error code, a plain or missing file gives an empty path where the other overload
    // would throw.
    std::error_code error;
    return std::filesystem::read_symlink(link, error);
}

/// A save kept in another folder, as a synced one, by a link in the data folder: directly or by a link to a link.
TEST_F(SaveTest, ASaveThatIsALinkIsSavedWhereItLeadsAndStaysALink) {
    namespace fs = std::filesystem;
    const fs::path synced = dataFolder / "synced";
    const fs::path kept = synced / "progress.gd";
    for (const bool byAHop : {false, true}) {
        SCOPED_TRACE(byAHop ? "a link to a link" : "a link");
        fs::remove_all(synced);
        fs::remove(file());
        fs::create_directories(synced);
        Record stored;
        stored.coins = 40;
        ASSERT_TRUE(engine::replaceFile(kept, encodeSave(stored, "Ours")));
        if (byAHop) fs::create_symlink("progress.gd", synced / "hop");
        // A relative target is resolved from the folder that holds the link, so "synced/hop"
        // starts at dataFolder and "progress.gd" at synced.
        const fs::path link = byAHop ? fs::path("synced/hop") : kept;
        fs::create_symlink(link, file());
        restart();
        EXPECT_EQ(Record::current().coins, 40);
        Record::modifyCoins(2);
        EXPECT_EQ(linkedTo(file()), link);
        EXPECT_EQ(decodeSave(engine::readFile(kept).value())->coins, 42);
        // Counting the entries shows that saving left nothing else behind: the save, and the hop
        // if there is one, here; the link and the synced folder in dataFolder.
        EXPECT_EQ(std::distance(fs::directory_iterator(synced), fs::directory_iterator()), byAHop ? 2 : 1);
        EXPECT_EQ(std::distance(fs::directory_iterator(dataFolder), fs::directory_iterator()), 2);
    }
    // What cannot be read there is set aside there, and the link goes on leading to the new save.
    ASSERT_TRUE(engine::replaceFile(kept, "junk"));
    restart();
    Record::modifyCoins(1);
    // The copy is named after the file at the end of the links, not after the link that the game
    // opens.
    EXPECT_EQ(engine::readFile(synced / "progress.gd.unreadable"), "junk");
    EXPECT_EQ(decodeSave(engine::readFile(file()).value())->coins, 1);
    EXPECT_TRUE(fs::is_symlink(file()));
}

TEST_F(SaveTest, ALinkThatLeadsToNoFileIsNamedAndSetAsideBeforeAPlainFileIsSaved) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        fs::path to;
        bool breaksAfterTheLoad = false;
    };
    // The loop is closed by the second link made below: savedParameters.gd leads to
    // savedParameters.gd.loop, which leads back.
    const std::vector<Case> cases{
        {"a dangling link", "gone/progress.gd"},
        {"a loop", "savedParameters.gd.loop"},
        {"a link to a folder", "."},
        {"a link whose file goes after the load", "progress.gd", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // remove() takes away a link itself and not what it leads to.
        for (const fs::path& old : fs::directory_iterator(dataFolder)) fs::remove(old);
        fs::create_symlink(c.to, file());
        fs::create_symlink("savedParameters.gd", file(".loop"));
        Record stored;
        stored.coins = 40;
        if (c.breaksAfterTheLoad) {
            ASSERT_TRUE(engine::replaceFile(dataFolder / c.to, encodeSave(stored, "Ours")));
        }
        std::vector<std::string> lines;
        engine::listenToLog([&](std::string_view line) { lines.emplace_back(line); });
        restart();
        EXPECT_EQ(Record::current().coins, c.breaksAfterTheLoad ? 40 : 0);
        if (c.breaksAfterTheLoad) fs::remove(dataFolder / c.to);
        Record::modifyCoins(1);
        engine::listenToLog(nullptr);
        // It is the link that was moved, still with its old target.
        EXPECT_EQ(linkedTo(file(".unreadable")), c.to);
        EXPECT_FALSE(fs::is_symlink(file()));
        // If the file cannot be read, `stored` gives 40, which is neither expected number, so the
        // check fails without throwing.
        EXPECT_EQ(decodeSave(engine::readFile(file()).value_or("")).value_or(stored).coins,
                  c.breaksAfterTheLoad ? 41 : 1);
        // The space after the path keeps the longer name ending in .unreadable from passing as the
        // path itself.
        EXPECT_TRUE(std::ranges::any_of(lines, [&](const std::string& line) {
            return line.find("link") != std::string::npos && line.find(file().string() + " ") != std::string::npos &&
                   line.find(".unreadable") != std::string::npos;
        }));
    }
}

TEST_F(SaveTest, AFailedSaveLeavesTheOldFileAndSaysWhy) {
    Record::modifyCoins(30);
    std::vector<std::string> lines;
    engine::listenToLog([&](std::string_view line) { lines.emplace_back(line); });
    {
        // Another copy of the game that never lets go of the folder.
        const int other = open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY);
        // An flock lock belongs to the open file, not to the process, so this second opening of
        // the folder shuts out others in the same program too.
        ASSERT_EQ(flock(other, LOCK_EX), 0);
        Record::modifyCoins(30);
        close(other);
    }
    engine::listenToLog(nullptr);
    // Comparing the whole vector also demands that the failure is reported once only.
    EXPECT_EQ(lines, std::vector<std::string>{fmt::format(
                         "progress could not be saved to {}: another program has held {} for more than a second",
                         file().string(), dataFolder.string())});
    restart();
    // The first 30 were saved and the second were not, so the file does not hold 60.
    EXPECT_EQ(Record::current().coins, 30);
}

/// A data folder that is a link to one that is still to be made, as a synced folder not yet there.
TEST_F(SaveTest, ADataFolderThatIsALinkToNothingYetIsMadeAndSavedInto) {
    namespace fs = std::filesystem;
    // Kept because dataFolder is pointed at the link for the rest of the test and has to be put
    // back at its end.
    const fs::path home = dataFolder;
    const fs::path synced = home / "synced/Fablefray";
    fs::create_symlink("synced/Fablefray", home / "link");
    dataFolder = home / "link";
    restart();
    std::vector<std::string> lines;
    engine::listenToLog([&](std::string_view line) { lines.emplace_back(line); });
    Record::modifyCoins(5);
    engine::listenToLog(nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{});
    // Read by the real path and not through the link, so the file must lie in the folder that the
    // link names.
    EXPECT_EQ(decodeSave(engine::readFile(synced / "savedParameters.gd").value_or("")).value_or(Record{}).coins, 5);
    EXPECT_TRUE(fs::is_symlink(home / "link"));
    restart();
    EXPECT_EQ(Record::current().coins, 5);
    // The fixture removes its own folder, and with it all that the link led to.
    dataFolder = home;
}

TEST_F(SaveTest, ProgressThatCouldNotBeSavedIsNotTakenBackByTheNextRead) {
    Record::modifyCoins(30);
    const int other = open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(flock(other, LOCK_EX), 0);
    Record::modifyCoins(20);
    // The runner's menu reads the file again whenever it opens.
    world->openScene("SGmainMenuScene");
    step(2);
    // The file still says 30. Taking it over would lose the 20 that exist only in memory.
    EXPECT_EQ(Record::current().coins, 50);
    close(other);
    // Once the folder can be written again, the next save puts it all in the file.
    Record::setDSA(0, true);
    restart();
    EXPECT_EQ(Record::current().coins, 50);
    EXPECT_TRUE(Record::current().dsaList[0]);
}

}  // namespace
}  // namespace game
