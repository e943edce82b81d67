#include <climits>

#include "engine/platform/files.h"
#include "game/save/save_format.h"
#include "support/world_test.h"

namespace game {
namespace {

using namespace std::string_literals;
using Record = savedParametersScript2;

class SaveTest : public WorldTest {
public:
    std::filesystem::path file(const std::string& ending = "") const {
        return dataFolder / ("savedParameters.gd" + ending);
    }
};

std::string int32(int value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }
std::string text(const std::string& letters) { return static_cast<char>(letters.size()) + letters; }

/// Written out by hand, as another writer might: few members, in another order, with other ids.
std::string foreignStream(const std::string& className, int powerCount) {
    return "\0"s + int32(7) + int32(-1) + int32(1) + int32(0) +  // header
           "\x0c" + int32(40) + text("Other") +                  // library
           "\x05" + int32(7) + text(className) + int32(5) +      // class
           text("coins") + text("unlockedPowers") + text("dsaList") + text("unlockedSubLevel") + text("later") +
           "\0\7\7\0\0"s + "\x08\x01\x01\x08\x01" + int32(40) +         // types
           int32(-5) + "\x09" + int32(3) + "\x0a" + int32(99) + "\1" +  // values
           "\x0f" + int32(3) + int32(powerCount) + "\1" + "\0\1"s + "\x0b";
}

TEST(SaveFormatTest, ReadsAnotherWritersStreamAndRepairsIt) {
    Record wanted;
    wanted.unlockedPowers[1] = true;
    wanted.unlockedSubLevel = 29;
    EXPECT_EQ(decodeSave(foreignStream("savedParametersScript2", 2)), wanted);
    EXPECT_FALSE(decodeSave(foreignStream("somethingElse", 2)));
    EXPECT_FALSE(decodeSave(foreignStream("savedParametersScript2", INT_MAX)));
}

TEST(SaveFormatTest, EveryMemberSurvivesAndNoPartOfAFileIsAccepted) {
    Record record;
    int next = 0;
    Record::forEachMember(record, [&]<class Member>(std::string_view, Member& member) {
        if constexpr (std::is_arithmetic_v<Member>) {
            member = static_cast<Member>(++next);
        } else {
            member.push_back(static_cast<typename Member::value_type>(++next));
        }
    });
    const std::string bytes = encodeSave(record, std::string(200, 'L'));
    EXPECT_EQ(next, 28);
    EXPECT_EQ(decodeSave(bytes), record);
    for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(decodeSave(bytes.substr(0, size))) << size;
}

TEST_F(SaveTest, ProgressSurvivesRestartsAndAddsUp) {
    Record::setUnlockedPower(Record::maxUnlockablePowers, true);
    EXPECT_FALSE(std::filesystem::exists(file()));
    Record::setchallCOOPcleared(hydraFightIndex, 3);
    restart();
    Record::modifyCoins(INT_MAX);
    Record::modifyCoins(5);
    restart();
    EXPECT_TRUE(Record::current().isCleared(hydraFightIndex, 3));
    EXPECT_EQ(Record::current().coins, INT_MAX);
    Record::modifyCoins(INT_MIN);
    EXPECT_EQ(Record::current().coins, 0);
}

TEST_F(SaveTest, UnreadableFilesAreSetAsideAndNeverReplaced) {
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

TEST_F(SaveTest, AFailedSaveLeavesTheOldFile) {
    Record::modifyCoins(30);
    std::filesystem::create_directories(file(".new") / "in the way");
    Record::modifyCoins(30);
    restart();
    EXPECT_EQ(Record::current().coins, 30);
}

}  // namespace
}  // namespace game
