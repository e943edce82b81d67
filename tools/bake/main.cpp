// Turns one source file of content/ into what the game loads. The build calls it.

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

#include <png.h>
#include <spawn.h>
#include <stb_rect_pack.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake.h"

namespace bake {

// Binary mode matters because fonts and MIDI files come through here as well as text. An empty
// file is no error and gives an empty string.
std::string readText(const fs::path& file) {
    const std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The flush comes before the test, so that a failed write is noticed here and not lost when the
// stream is destroyed.
void writeText(const fs::path& file, const std::string& text) {
    if (!(std::ofstream(file) << text << std::flush)) throw ContentError("cannot write " + file.string());
}

// Runs a program found on the PATH and returns what it printed, with standard output and standard
// error in one string. The command is taken by value because the argument list points into its
// words, which must stay in place until the program has started.
std::string run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw ContentError("cannot open a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    pid_t child = 0;
    int status = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its writing end, or the read below would never see the end of the
    // output.
    close(ends[1]);

    std::string output;
    // Reading to the end comes before waiting: a child that fills the pipe blocks until someone
    // reads, and would never exit.
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = read(ends[0], buffer.data(), buffer.size())) > 0;)
        output.append(buffer.data(), count);
    close(ends[0]);
    // Here status still holds the result of the spawn; waitpid then replaces it with the exit
    // status, where anything but 0 is a failure, a fatal signal included.
    if (status != 0) throw ContentError("cannot run " + command[0]);
    if (waitpid(child, &status, 0) < 0 || status != 0) throw ContentError(command[0] + " failed: " + output);
    return output;
}

// Gives each area its x and y on the smallest page found, and returns that page's size. Widths and
// heights are left alone, and the list keeps its order.
Area pack(std::vector<Area>& areas) {
    constexpr int largest = 4096;
    constexpr int widthStep = 16;
    std::vector<stbrp_rect> rects;
    int narrowest = 1;
    for (const Area& area : areas) {
        rects.push_back({.w = area.width, .h = area.height});
        narrowest = std::max(narrowest, area.width);
    }

    // Pages fill most of the game's memory, so every width is tried.
    Area best;
    std::vector<stbrp_node> nodes(largest);
    for (int width = narrowest; width <= largest; width += widthStep) {
        stbrp_context context{};
        // With as many nodes as the page is wide, stb_rect_pack need not round widths up.
        stbrp_init_target(&context, width, largest, nodes.data(), width);
        if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) continue;
        Area page;
        for (const stbrp_rect& rect : rects) {
            // The page shrinks to what is really used; 4096 is only the height on offer.
            page.width = std::max(page.width, rect.x + rect.w);
            page.height = std::max(page.height, rect.y + rect.h);
        }
        // On a tie the earlier try wins, since its places are already stored.
        if (best.width > 0 && page.width * page.height >= best.width * best.height) continue;
        best = page;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            areas[i].x = rects[i].x;
            areas[i].y = rects[i].y;
        }
    }
    if (best.width == 0)
        throw ContentError("the pictures do not fit on one page; split the sheet or lower its data-resolution");
    return best;
}

// Pixels are packed rows without padding, each with the bytes red, green, blue, alpha in memory.
void writePng(const std::string& file, const std::vector<std::uint32_t>& pixels, Area size) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(size.width),
                    .height = static_cast<png_uint_32>(size.height),
                    .format = PNG_FORMAT_RGBA};
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr))
        throw ContentError("cannot write " + file);
}

}  // namespace bake

int main(int count, char** words) {
    const std::vector<std::string> arguments(words + 1, words + count);
    if (arguments.size() < 3) {
        fmt::print(stderr, "usage: bake sheet|font|recipes|music|jingle SOURCE OUTPUT_STEM [SKINS | SOUNDFONT]\n");
        return 2;
    }
    const std::string& kind = arguments[0];
    const std::string& source = arguments[1];
    const bake::fs::path stem = arguments[2];
    try {
        create_directories(stem.parent_path());
        if (kind == "sheet") {
            bake::sheet(source, stem, arguments.at(3));
        } else if (kind == "font") {
            bake::font(source, stem);
        } else if (kind == "recipes") {
            bake::recipes(source, stem);
        } else {
            // Any other kind lands here, and only music loops. A missing fourth word makes at()
            // throw, which is reported below like other failures.
            bake::score(source, stem, arguments.at(3), kind == "music");
        }
    } catch (const std::exception& error) {
        // Errors from Tag::fail already begin with the source path, so it is not put in front
        // twice.
        const std::string_view text = error.what();
        fmt::print(stderr, "{}{}\n", text.starts_with(source) ? "" : source + ": ", text);
        return 1;
    }
}
