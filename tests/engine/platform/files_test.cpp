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
    std::future<bool> replaced;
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

}  // namespace
}  // namespace engine
