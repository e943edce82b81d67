#include "engine/platform/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>
#include <vector>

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

/// The system's reason for the call that has just failed.
std::string systemReason() { return std::generic_category().message(errno); }

/// Holds a folder for one writer at a time, among all programs that take it so.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
        : descriptor(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (descriptor < 0) {
            failure = systemReason();
            return;
        }
        const auto deadline = std::chrono::steady_clock::now() + longestWait;
        while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK) {
                failure = systemReason();
                return;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                failure = fmt::format("another program has held {} for more than a second", folder.string());
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (descriptor >= 0) close(descriptor);
    }

    /// Empty once the folder is held.
    std::string failure;

private:
    int descriptor;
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

/// Says why not, if it could not.
std::string writeToDisk(const fs::path& path, std::string_view bytes) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0) return systemReason();
    std::FILE* file = fdopen(descriptor, "wb");
    if (!file) {
        std::string failure = systemReason();
        close(descriptor);
        return failure;
    }
    std::string failure;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0 ||
        fsync(fileno(file)) != 0)
        failure = systemReason();
    if (std::fclose(file) != 0 && failure.empty()) failure = systemReason();
    return failure;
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

fs::path whereLinksLead(const fs::path& path, std::error_code& error) {
    // As many as the system follows in one path before it takes them for a loop.
    constexpr int mostLinks = 40;
    const fs::path whole = fs::absolute(path.empty() ? "." : path, error);
    if (error) return {};
    // What is still to be walked, the next part last.
    const fs::path walked = whole.relative_path();
    std::vector<fs::path> ahead(walked.begin(), walked.end());
    std::ranges::reverse(ahead);
    fs::path reached = whole.root_path();
    for (int links = 0; !ahead.empty();) {
        const fs::path part = std::move(ahead.back());
        ahead.pop_back();
        if (part.empty() || part == ".") continue;
        // What has been reached holds no link, so its parent is the one that the system would go up to.
        if (part == "..") {
            reached = reached.parent_path();
            continue;
        }
        const fs::path next = reached / part;
        std::error_code missing;
        if (!fs::is_symlink(fs::symlink_status(next, missing))) {
            reached = next;
            continue;
        }
        if (++links > mostLinks) {
            error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
            return {};
        }
        const fs::path target = fs::read_symlink(next, error);
        if (error) return {};
        if (target.is_absolute()) reached = target.root_path();
        const fs::path relative = target.relative_path();
        const std::vector<fs::path> parts(relative.begin(), relative.end());
        ahead.insert(ahead.end(), parts.rbegin(), parts.rend());
    }
    return reached;
}

Written replaceFile(const fs::path& named, std::string_view bytes) {
    std::error_code error;
    const fs::path folder = named.parent_path();
    const fs::path made = whereLinksLead(folder, error);
    if (!error) fs::create_directories(made, error);
    if (error) return {fmt::format("the folder {} cannot be made: {}", folder.string(), error.message())};
    // Renaming the draft over a link would put a plain file in its place.
    const std::optional<fs::path> followed = followLinks(named);
    if (!followed) return {fmt::format("{} is a link that cannot be followed to a file", named.string())};
    const fs::path& path = *followed;
    const FolderLock lock(path.parent_path());
    if (!lock.failure.empty()) return {lock.failure};
    removeLeftDrafts(path);
    const fs::path draft = draftFor(path);
    std::string failure = writeToDisk(draft, bytes);
    if (failure.empty()) {
        fs::rename(draft, path, error);
        if (!error) return {};
        failure = error.message();
    }
    fs::remove(draft, error);
    return {failure};
}

}  // namespace engine
