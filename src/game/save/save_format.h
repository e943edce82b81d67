#pragma once

// The save file's bytes: an MS-NRBF stream whose root is the one record. This needs nothing of the engine.

#include <optional>
#include <string>

#include "game/save/save_record.h"

namespace game {

std::string encodeSave(const savedParametersScript2& record, std::string_view libraryName);

struct DecodedSave {
    savedParametersScript2 record;
    /// The bytes hold nothing that the record leaves out: no member of another name or type, no second member of
    /// one name, no value that no member refers to, nothing after the end. Saving over them loses nothing.
    bool readWhole = true;
};

/// Empty unless the bytes are a whole stream with that root. Members are matched by name, in any order and under
/// any library; those that are missing get their defaults.
std::optional<DecodedSave> decodeSaveInFull(std::string_view bytes);
std::optional<savedParametersScript2> decodeSave(std::string_view bytes);

}  // namespace game
