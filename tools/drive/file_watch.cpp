/*
 * Counts file openings with Linux's inotify. The constructor sets one watch on each folder and
 * maps the watch's number to the folder's path under its root. poll() drains the queue, names each
 * file through that map and raises its count, which json() prints.
 */
#include "file_watch.h"

#include <array>

#include <fmt/format.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace drive {
namespace fs = std::filesystem;

FileWatch::FileWatch(const std::vector<fs::path>& folders) : descriptor_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (descriptor_ < 0) throw std::runtime_error("cannot watch the files");
    const auto watch = [&](const fs::path& folder, const fs::path& root) {
        const int added = inotify_add_watch(descriptor_, folder.c_str(), IN_OPEN);
        // The root's own path comes out as ".", which poll() leaves out of the file's name.
        if (added >= 0) folders_[added] = folder.lexically_relative(root).generic_string();
    };
    for (const fs::path& root : folders) {
        std::error_code missing;
        if (!fs::is_directory(root, missing)) continue;
        watch(root, root);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, missing))
            if (entry.is_directory()) watch(entry.path(), root);
    }
}

FileWatch::~FileWatch() { close(descriptor_); }

void FileWatch::poll() {
    alignas(inotify_event) std::array<char, 16384> buffer{};
    // The descriptor does not block: once the queue is empty, read fails and the loop ends.
    for (ssize_t length; (length = read(descriptor_, buffer.data(), buffer.size())) > 0;) {
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            // Opening a watched folder itself, as a listing does, names no file.
            if ((event->mask & IN_OPEN) == 0 || event->len == 0 || (event->mask & IN_ISDIR) != 0) continue;
            const std::string& folder = folders_[event->wd];
            // Files with the same relative path under two roots share one count.
            ++opened_[folder == "." ? std::string(event->name) : folder + "/" + event->name];
        }
    }
}

std::string FileWatch::json() const {
    std::vector<std::string> entries;
    for (const auto& [path, count] : opened_) entries.push_back(fmt::format("\"{}\": {}", path, count));
    return fmt::format("{{{}}}", fmt::join(entries, ", "));
}

}  // namespace drive
