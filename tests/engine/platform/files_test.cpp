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
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~FilesTest() override { fs::remove_all(folder); }

    /// Another program's hold on the folder, as it saves.
    class OtherWriter {
    public:
        explicit OtherWriter(const fs::path& folder) : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY)) {
            EXPECT_EQ(flock(descriptor, LOCK_EX), 0);
        }
        ~OtherWriter() { close(descriptor); }

    private:
        int descriptor;
    };

    const fs::path folder = fs::temp_directory_path() / fmt::format("files_test.{}", getpid());
    const fs::path file = folder / "progress.gd";
};

TEST_F(FilesTest, AWriterWaitsWhileAnotherHoldsTheFolderAndLeavesItsDraftAlone) {
    ASSERT_TRUE(replaceFile(file, "old"));
    ASSERT_TRUE(replaceFile(fs::path(file.string() + ".new"), "another program's half-written draft"));
    std::future<Written> replaced;
    {
        const OtherWriter other(folder);
        replaced = std::async(std::launch::async, [&] { return replaceFile(file, "new"); });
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
    EXPECT_FALSE(replaceFile(file, "new"));
    EXPECT_EQ(readFile(file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(FilesTest, DraftsLeftByACrashAreClearedAtTheNextWrite) {
    ASSERT_TRUE(replaceFile(fs::path(file.string() + ".new-999999-3"), "torn"));
    ASSERT_TRUE(replaceFile(file, "whole"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(FilesTest, AFileLongerThanTheLimitIsNotRead) {
    const std::string piece(100'000, 'x');
    ASSERT_TRUE(replaceFile(file, piece));
    EXPECT_EQ(readFile(file, piece.size()), piece);
    EXPECT_FALSE(readFile(file, piece.size() - 1));
    EXPECT_EQ(readFile(file), piece);
    // Hundreds of megabytes, which take no room on the disk: reading stops at the limit.
    fs::resize_file(file, std::uintmax_t{300} << 20);
    EXPECT_FALSE(readFile(file, 1 << 20));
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
    fs::create_symlink("kept.gd", elsewhere / "hop");
    fs::create_symlink(elsewhere / "hop", file);
    EXPECT_EQ(followLinks(file), fs::canonical(elsewhere) / "kept.gd");
    EXPECT_EQ(followLinks(folder / "plain.gd"), folder / "plain.gd");
    ASSERT_TRUE(replaceFile(file, "new"));
    EXPECT_EQ(readFile(file), "new");
    EXPECT_EQ(linkedTo(file), elsewhere / "hop");
    EXPECT_EQ(linkedTo(elsewhere / "hop"), "kept.gd");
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

}  // namespace
}  // namespace engine
