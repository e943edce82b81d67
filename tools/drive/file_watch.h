#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace drive {

/// Counts the files opened under some folders while it watches: what the game reads from the disk, which it should not
/// do once a scene is loaded, but for streamed music. The system tells of every process's openings, so nothing else
/// should read those folders meanwhile.
class FileWatch {
public:
    /// Watches every folder under these, as they are now.
    explicit FileWatch(const std::vector<std::filesystem::path>& folders);
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;
    ~FileWatch();

    /// Takes the openings noted so far; call it often enough that the system's queue does not overflow.
    void poll();
    /// Each file opened, by its path under the watched folder, and how often.
    const std::map<std::string, int>& opened() const { return opened_; }
    /// As JSON: an object of the paths and their counts.
    std::string json() const;

private:
    int descriptor_ = -1;
    std::map<int, std::string> folders_;  ///< by watch, the folder's path under its root
    std::map<std::string, int> opened_;
};

}  // namespace drive
