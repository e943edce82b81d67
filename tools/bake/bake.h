#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/content/value.h"

namespace bake {

namespace fs = std::filesystem;
using engine::ContentError;

// Each writes files whose names begin with `stem`, and last of all the index that the build looks for.
/// `skinTable` holds the colours of the skins, for a sheet that has some.
void sheet(const fs::path& source, const fs::path& stem, const fs::path& skinTable);
void font(const fs::path& source, const fs::path& stem);
void recipes(const fs::path& source, const fs::path& stem);
void score(const fs::path& source, const fs::path& stem, const fs::path& soundFont, bool loops);

std::string readText(const fs::path& file);
void writeText(const fs::path& file, const std::string& text);
/// Runs a program, without a shell, and gives what it printed. Throws that if it fails.
std::string run(std::vector<std::string> command);

/// A file for a program's output, gone with this object.
class Scratch {
public:
    Scratch(const fs::path& stem, std::string_view ending) : path(stem.string() + ".scratch" + std::string(ending)) {}
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        std::error_code ignored;
        fs::remove(path, ignored);
    }

    const std::string path;
};

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Sets the places of `areas` so that none overlap, and gives the size of the page that they fill.
Area pack(std::vector<Area>& areas);
/// Pixels are bytes of red, green, blue and alpha.
void writePng(const std::string& file, const std::vector<std::uint32_t>& pixels, Area size);

}  // namespace bake
