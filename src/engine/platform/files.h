#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace engine {

/// What became of a write: done, or why not, in the system's own words where it gave any.
struct Written {
    std::string failure;  ///< empty when done
    explicit operator bool() const { return failure.empty(); }
};

/// Empty if it is missing, unreadable, no ordinary file or longer than `limit` bytes; of a longer one, no more than
/// the limit is ever held in memory.
std::optional<std::string> readFile(const std::filesystem::path& path,
                                    std::size_t limit = std::numeric_limits<std::size_t>::max());

/// The ordinary file that a link names at the end of its chain of links, or `path` itself when it is no link. Empty
/// for a link that leads to nothing, loops, cannot be read or ends in something other than an ordinary file.
std::optional<std::filesystem::path> followLinks(const std::filesystem::path& path);

/// Where `path` leads once every link on the way is followed, also a last one that leads to nothing yet: the place at
/// which a folder of that name is made. Empty, with `error` set, for links that loop or cannot be read.
std::filesystem::path whereLinksLead(const std::filesystem::path& path, std::error_code& error);

/// Writes the file, and its folder if need be; a folder that is a link to nothing yet is made where the link leads.
/// Even after a crash or a power cut it is either as it was or whole. The folder is held meanwhile, so that two
/// programs replacing files in it take turns; one that waits more than a second gives up, and the file stays as it was.
/// Through a link, the file that it names is replaced in that file's own folder and the link stays; a link that
/// `followLinks` cannot follow is a failure, and stays too.
[[nodiscard]] Written replaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
