#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <string>

namespace engine {

/// Empty if it is missing, unreadable, no ordinary file or longer than `limit` bytes; of a longer one, no more than
/// the limit is ever held in memory.
std::optional<std::string> readFile(const std::filesystem::path& path,
                                    std::size_t limit = std::numeric_limits<std::size_t>::max());

/// The ordinary file that a link names at the end of its chain of links, or `path` itself when it is no link. Empty
/// for a link that leads to nothing, loops, cannot be read or ends in something other than an ordinary file.
std::optional<std::filesystem::path> followLinks(const std::filesystem::path& path);

/// Writes the file, and its folder if need be. Even after a crash or a power cut it is either as it was or whole.
/// The folder is held meanwhile, so that two programs replacing files in it take turns; one that waits more than
/// a second gives up, and the file stays as it was. Through a link, the file that it names is replaced in that
/// file's own folder and the link stays; a link that `followLinks` cannot follow is a failure, and stays too.
[[nodiscard]] bool replaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
