// Whatever the bytes, the reader neither crashes nor accepts a record that would not survive a save, and what the
// game writes it reads whole.

#include <cstdint>
#include <cstdlib>

#include "game/save/save_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto decoded = game::decodeSaveInFull({reinterpret_cast<const char*>(data), size});
    if (!decoded) return 0;
    const auto again = game::decodeSaveInFull(game::encodeSave(decoded->record, "Fuzz"));
    if (!again || again->record != decoded->record || !again->readWhole) std::abort();
    return 0;
}
