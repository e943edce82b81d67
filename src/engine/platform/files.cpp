#include "engine/platform/files.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// Saving takes milliseconds, so a writer that holds the folder longer than this is stuck, and waiting on would
/// freeze the game.
constexpr auto longestWait = std::chrono::seconds(1);

/// Holds a folder for one writer at a time, among all programs that take it so.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
        : descriptor(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        const auto deadline = std::chrono::steady_clock::now() + longestWait;
        while (descriptor >= 0 && !held) {
            held = flock(descriptor, LOCK_EX | LOCK_NB) == 0;
            if (!held && std::chrono::steady_clock::now() > deadline) break;
            if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (descriptor >= 0) close(descriptor);
    }

    explicit operator bool() const { return held; }

private:
    int descriptor;
    bool held = false;
};

/// Never one that another writer uses, in this program or another.
fs::path draftFor(const fs::path& path) {
    static std::atomic<int> drafts = 0;
    return fmt::format("{}.new-{}-{}", path.string(), getpid(), ++drafts);
}

/// Drafts are only written while the folder is held, so one found by its holder was left by a crash.
void removeLeftDrafts(const fs::path& path) {
    const std::string start = path.filename().string() + ".new-";
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), error))
        if (entry.path().filename().string().starts_with(start)) fs::remove(entry.path(), error);
}

bool writeToDisk(const fs::path& path, std::string_view bytes) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    std::FILE* file = fdopen(descriptor, "wb");
    if (!file) {
        close(descriptor);
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}
}  // namespace

std::optional<std::string> readFile(const fs::path& path, std::size_t limit) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    // Read in pieces rather than by the size it claims, which may change meanwhile.
    constexpr std::size_t piece = 64 * 1024;
    std::string bytes;
    while (file && bytes.size() <= limit) {
        const std::size_t had = bytes.size();
        // One byte beyond the limit tells a file that is longer.
        const std::size_t room = limit - had;
        bytes.resize(had + (room < piece ? room + 1 : piece));
        file.read(bytes.data() + had, static_cast<std::streamsize>(bytes.size() - had));
        bytes.resize(had + static_cast<std::size_t>(file.gcount()));
    }
    if (file.bad() || bytes.size() > limit) return std::nullopt;
    return bytes;
}

std::optional<fs::path> followLinks(const fs::path& path) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
    fs::path file = fs::canonical(path, error);
    if (error || !fs::is_regular_file(file, error)) return std::nullopt;
    return file;
}

bool replaceFile(const fs::path& named, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(named.parent_path(), error);
    // Renaming the draft over a link would put a plain file in its place.
    const std::optional<fs::path> followed = followLinks(named);
    if (!followed) return false;
    const fs::path& path = *followed;
    const FolderLock lock(path.parent_path());
    if (!lock) return false;
    removeLeftDrafts(path);
    const fs::path draft = draftFor(path);
    if (writeToDisk(draft, bytes)) {
        fs::rename(draft, path, error);
        if (!error) return true;
    }
    fs::remove(draft, error);
    return false;
}

}  // namespace engine
