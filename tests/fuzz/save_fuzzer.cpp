// Whatever the bytes, the reader neither crashes nor accepts a record that would not survive a save.

#include <cstdint>
#include <cstdlib>

#include "game/save/save_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto record = game::decodeSave({reinterpret_cast<const char*>(data), size});
    if (record && game::decodeSave(game::encodeSave(*record, "Fuzz")) != record) std::abort();
    return 0;
}
