/*
 * Checks that a file is replaced whole or left as it was, whether another writer holds the folder,
 * a crash left drafts behind, or links stand in the way. Each test works in a scratch folder of
 * its own process, and another program is played by a lock on that folder. Counting the folder's
 * entries after a write shows whether a draft was left lying about.
 */
#include "engine/platform/files.h"

#include <chrono>
#include <future>

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class FilesTest : public testing::Test {
public:
    FilesTest() {
        // A run that was killed may have left a folder under the same process id.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~FilesTest() override { fs::remove_all(folder); }

    /// Another program's hold on the folder, as it saves.
    class OtherWriter {
    public:
        // A flock lock belongs to the opened descriptor and not to the process, so this one shuts
        // out a writer that opens the folder anew, even in the same program.
        explicit OtherWriter(const fs::path& folder) : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY)) {
            EXPECT_EQ(flock(descriptor, LOCK_EX), 0);
        }
        // Closing the descriptor releases the lock.
        ~OtherWriter() { close(descriptor); }

    private:
        int descriptor;
    };

    // Declared before `file`, which is built from it.
    const fs::path folder = fs::temp_directory_path() / fmt::format("files_test.{}", getpid());
    const fs::path file = folder / "progress.gd";
};

TEST_F(FilesTest, AWriterWaitsWhileAnotherHoldsTheFolderAndLeavesItsDraftAlone) {
    ASSERT_TRUE(replaceFile(file, "old"));
    // A plain `.new` beside the file is not one of the writer's own drafts, and must outlast the
    // write below.
    ASSERT_TRUE(replaceFile(fs::path(file.string() + ".new"), "another program's half-written draft"));
    // Declared outside the block, because the future of std::async waits in its destructor:
    // inside, a failed check could leave it waiting while the lock is still held.
    std::future<Written> replaced;
    {
        const OtherWriter other(folder);
        replaced = std::async(std::launch::async, [&] { return replaceFile(file, "new"); });
        // A timeout means that the writer is still waiting for the folder, and the old text must
        // be readable meanwhile.
        EXPECT_EQ(replaced.wait_for(200ms), std::future_status::timeout);
        EXPECT_EQ(readFile(file), "old");
    }
    EXPECT_TRUE(replaced.get());
    EXPECT_EQ(readFile(file), "new");
    EXPECT_EQ(readFile(fs::path(file.string() + ".new")), "another program's half-written draft");
}

TEST_F(FilesTest, AWriterThatCannotHaveTheFolderGivesUpAndTheFileStays) {
    ASSERT_TRUE(replaceFile(file, "old"));
    const OtherWriter other(folder);
    // This thread holds the lock until the test ends, so the call can return only by giving up.
    EXPECT_FALSE(replaceFile(file, "new"));
    EXPECT_EQ(readFile(file), "old");
    // One entry, the file itself: giving up leaves no draft.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(FilesTest, DraftsLeftByACrashAreClearedAtTheNextWrite) {
    // Unlike the plain `.new` above, this ending, with a dash and two numbers, marks a draft that
    // the next write of the same file clears.
    ASSERT_TRUE(replaceFile(fs::path(file.string() + ".new-999999-3"), "torn"));
    ASSERT_TRUE(replaceFile(file, "whole"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(FilesTest, AFileLongerThanTheLimitIsNotRead) {
    const std::string piece(100'000, 'x');
    ASSERT_TRUE(replaceFile(file, piece));
    // The limit is inclusive: 100,000 bytes pass a limit of 100,000 and fail one of 99,999.
    EXPECT_EQ(readFile(file, piece.size()), piece);
    EXPECT_FALSE(readFile(file, piece.size() - 1));
    EXPECT_EQ(readFile(file), piece);
    // Hundreds of megabytes, which take no room on the disk: reading stops at the limit.
    fs::resize_file(file, std::uintmax_t{300} << 20);
    EXPECT_FALSE(readFile(file, 1 << 20));
    // A folder cannot be read as a file, and gives nothing instead of throwing.
    EXPECT_FALSE(readFile(folder, 1 << 20));
}

/// Where the link leads, or nothing for a plain file.
fs::path linkedTo(const fs::path& link) {
    std::error_code error;
    return fs::read_symlink(link, error);
}

TEST_F(FilesTest, ThroughLinksTheFileThatTheyNameIsReplacedAndTheLinksStay) {
    const fs::path elsewhere = folder / "elsewhere";
    fs::create_directories(elsewhere);
    ASSERT_TRUE(replaceFile(elsewhere / "kept.gd", "old"));
    // A relative link counts from the folder that holds it, not from the working directory. The
    // next link is absolute, so the chain has both kinds.
    fs::create_symlink("kept.gd", elsewhere / "hop");
    fs::create_symlink(elsewhere / "hop", file);
    // The temporary folder may itself be reached through a link, so the expected path is made
    // canonical. A plain path comes back unchanged, even where no file exists.
    EXPECT_EQ(followLinks(file), fs::canonical(elsewhere) / "kept.gd");
    EXPECT_EQ(followLinks(folder / "plain.gd"), folder / "plain.gd");
    ASSERT_TRUE(replaceFile(file, "new"));
    EXPECT_EQ(readFile(file), "new");
    EXPECT_EQ(linkedTo(file), elsewhere / "hop");
    EXPECT_EQ(linkedTo(elsewhere / "hop"), "kept.gd");
    // `kept.gd` and `hop`: no draft stays behind in the folder the links lead to.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 2);

    // Links that lead to no file are neither written through nor replaced.
    fs::create_symlink("missing.gd", folder / "dangling");
    fs::create_symlink("loop", folder / "loop");
    fs::create_symlink("elsewhere", folder / "to a folder");
    for (const char* name : {"dangling", "loop", "to a folder"}) {
        SCOPED_TRACE(name);
        const fs::path link = folder / name;
        const fs::path target = linkedTo(link);
        EXPECT_FALSE(followLinks(link));
        EXPECT_FALSE(replaceFile(link, "lost"));
        EXPECT_EQ(linkedTo(link), target);
    }
    EXPECT_FALSE(fs::exists(folder / "missing.gd"));
}

/// A data folder kept elsewhere by a link, where the folder is still to be made: it is made where the links lead, with
/// the folders around it, and the links stay. Links that loop make nothing, and say so.
TEST_F(FilesTest, AFolderThatIsALinkToNothingYetIsMadeWhereItLeads) {
    struct Case {
        const char* what;
        fs::path link;  ///< in the test's folder
        fs::path to;
        fs::path saved;  ///< the folder in which the file is to be found, in the test's folder
    };
    const fs::path absolute = folder / "absolute";
    // The order matters: the second case links to `saves`, which the first case creates.
    const std::vector<Case> cases{
        {"a link to a folder not yet made", "saves", "synced/deeper", "synced/deeper"},
        {"a link to a link to one", "hop", "saves", "synced/deeper"},
        {"a link named by its full path", "full", absolute / "saves", "absolute/saves"},
        {"a link above the folder", "above", "made", "made/below"},
        {"a link that goes up and back", "around", "../" / folder.filename() / "up", "up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_symlink(c.to, folder / c.link);
        // In this case the link is a parent of the folder that is named, and `below` does not
        // exist yet.
        const fs::path named = c.link == "above" ? folder / "above/below" : folder / c.link;
        std::error_code error;
        // Asked before the write, since the write makes the folder.
        EXPECT_EQ(whereLinksLead(named, error), fs::canonical(folder) / c.saved);
        EXPECT_FALSE(error);
        const Written written = replaceFile(named / "progress.gd", "kept");
        EXPECT_TRUE(written) << written.failure;
        EXPECT_EQ(readFile(folder / c.saved / "progress.gd"), "kept");
        EXPECT_EQ(linkedTo(folder / c.link), c.to);
    }

    fs::create_symlink("loop", folder / "loop");
    // Not a loop itself, but its path passes through one.
    fs::create_symlink("loop/inside", folder / "into a loop");
    for (const char* name : {"loop", "into a loop"}) {
        SCOPED_TRACE(name);
        std::error_code error;
        // On failure the path is empty and the reason is in `error`.
        EXPECT_EQ(whereLinksLead(folder / name, error), fs::path());
        EXPECT_EQ(error, std::errc::too_many_symbolic_link_levels);
        const Written written = replaceFile(folder / name / "progress.gd", "lost");
        EXPECT_FALSE(written);
        EXPECT_NE(written.failure.find(error.message()), std::string::npos) << written.failure;
    }
}

/// What stopped a write is said, in the system's words where it has any.
TEST_F(FilesTest, AFailedWriteSaysWhy) {
    ASSERT_TRUE(replaceFile(folder / "a file", ""));
    const Written inAFile = replaceFile(folder / "a file/progress.gd", "lost");
    EXPECT_NE(inAFile.failure.find("Not a directory"), std::string::npos) << inAFile.failure;
    // Taken only now, because the writes above need the folder's lock for themselves.
    const OtherWriter other(folder);
    const Written held = replaceFile(file, "lost");
    EXPECT_NE(held.failure.find("another program has held"), std::string::npos) << held.failure;
}

}  // namespace
}  // namespace engine
