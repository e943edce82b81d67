#pragma once

// The save file's bytes: an MS-NRBF stream whose root is the one record. This needs nothing of the engine.

#include <optional>
#include <string>

#include "game/save/save_record.h"

namespace game {

std::string encodeSave(const savedParametersScript2& record, std::string_view libraryName);

/// Empty unless the bytes are a whole stream with that root. Members are matched by name, in any order and under
/// any library; those that are missing get their defaults.
std::optional<savedParametersScript2> decodeSave(std::string_view bytes);

}  // namespace game
