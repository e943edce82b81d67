#include "engine/platform/files.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {
bool writeToDisk(const fs::path& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}
}  // namespace

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

bool replaceFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    const fs::path draft = path.string() + ".new";
    if (writeToDisk(draft, bytes)) {
        fs::rename(draft, path, error);
        if (!error) return true;
    }
    fs::remove(draft, error);
    return false;
}

}  // namespace engine
