#include "game/save/save_file.h"

#include <climits>

#include "engine/platform/files.h"
#include "game/save/save_format.h"
#include "game/shared/prelude.h"

namespace game {

namespace {

namespace fs = std::filesystem;

struct SaveState {
    savedParametersScript2 current;
    bool wasLoaded = false;
    bool fileIsUnreadable = false;
    /// The file holds more than the record took from it, which the next save would lose.
    bool fileIsPartlyRead = false;
    /// The last save failed, so the file is older than the live record.
    bool fileIsBehind = false;
    // Options of this run, which no file keeps: a loaded record takes them over.
    bool arrowSound = false;
    bool shakeScreen = false;
};

fs::path savePath() { return dataFolder() / "savedParameters.gd"; }

/// A link counts by itself, wherever it leads.
bool isTaken(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

/// Under a name of its own: an earlier copy is never replaced. If the file cannot be moved, `failure` says why.
bool setAside(const fs::path& file, std::string_view ending, std::string_view why, std::string& failure) {
    fs::path aside = fmt::format("{}.{}", file.string(), ending);
    for (int number = 2; isTaken(aside); ++number) aside = fmt::format("{}.{}{}", file.string(), ending, number);
    std::error_code error;
    fs::rename(file, aside, error);
    if (!error) logWarning("the {} {} is kept as {}", why, file.string(), aside.string());
    if (!isTaken(file)) return true;
    failure = fmt::format("the {} {} cannot be kept as {}: {}", why, file.string(), aside.string(),
                          error ? error.message() : "another file took its place");
    return false;
}

}  // namespace

void SaveLoad::Load() {
    auto& state = appState<SaveState>();
    state.wasLoaded = true;
    if (state.fileIsBehind) {
        // Reading the older file would take back what the player did since.
        logWarning("keeping the progress that is not yet in {}", savePath().string());
    } else {
        const std::optional<std::string> bytes = readFile(savePath(), SaveLoad::largestFile);
        const std::optional<DecodedSave> decoded = bytes ? decodeSaveInFull(*bytes) : std::nullopt;
        if (decoded) state.current = decoded->record;
        state.fileIsUnreadable = !decoded && isTaken(savePath());
        state.fileIsPartlyRead = decoded && !decoded->readWhole;
        std::error_code error;
        if (state.fileIsUnreadable && fs::file_size(savePath(), error) > SaveLoad::largestFile && !error)
            logWarning("{} is too large to be a save, and is not read", savePath().string());
        else if (state.fileIsUnreadable && !followLinks(savePath()))
            logWarning("{} is a link that cannot be followed to a file", savePath().string());
        else if (state.fileIsUnreadable)
            logWarning("{} cannot be read", savePath().string());
        if (state.fileIsPartlyRead)
            logWarning("{} holds what cannot be read, and is kept before it is saved over", savePath().string());
    }
    state.current.arrowSoundCurrent = state.arrowSound;
    state.current.shakeScreenCurrent = state.shakeScreen;
}

void SaveLoad::Save() {
    const std::string bytes = encodeSave(savedParametersScript2::current(), FABLEFRAY_SAVE_LIBRARY);
    auto& state = appState<SaveState>();
    // Through a link, the file that it names is the save, so that one kept in a synced folder stays there, and what
    // is set aside is kept beside it. A link that leads to no file, also one that broke since the load, is kept
    // aside like an unreadable file, and a plain file takes its place.
    const std::optional<fs::path> followed = followLinks(savePath());
    const fs::path file = followed.value_or(savePath());
    const std::string_view why = followed ? "unreadable" : "link that cannot be followed";
    if (!followed) state.fileIsUnreadable = true;
    std::string failure;
    if (state.fileIsUnreadable) state.fileIsUnreadable = !setAside(file, "unreadable", why, failure);
    if (state.fileIsPartlyRead) state.fileIsPartlyRead = !setAside(file, "partlyread", "partly read", failure);
    if (!state.fileIsUnreadable && !state.fileIsPartlyRead) failure = replaceFile(file, bytes).failure;
    state.fileIsBehind = !failure.empty();
    if (state.fileIsBehind) logWarning("progress could not be saved to {}: {}", savePath().string(), failure);
}

savedParametersScript2& savedParametersScript2::current() {
    if (!appState<SaveState>().wasLoaded) SaveLoad::Load();
    return appState<SaveState>().current;
}

void savedParametersScript2::changeOption(int option, bool isit) {
    auto& state = appState<SaveState>();
    if (option == 0) state.arrowSound = isit;
    if (option == 1) std::fill(current().dsaList.begin(), current().dsaList.end(), !isit);
    if (option == 2) state.shakeScreen = isit;
    SaveLoad::Save();
}

void savedParametersScript2::setchallCOOPcleared(int challListIndex, int diffcleared) {
    current().challCOOPclearedList.at(challListIndex).at(diffcleared) = 1;
    SaveLoad::Save();
}

void savedParametersScript2::setChallengeUnlocked(int thechallenge) {
    current().challengesUnlocked.at(thechallenge) = true;
    SaveLoad::Save();
}

void savedParametersScript2::setDSA(int thePower, bool isit) {
    current().dsaList.at(thePower) = isit;
    SaveLoad::Save();
}

void savedParametersScript2::setUnlockedUnicorn(int theIndex, bool isit) {
    current().unlockedUnicorns.at(theIndex) = isit;
    SaveLoad::Save();
}

void savedParametersScript2::setUnlockedPower(int theIndex, bool isit) {
    if (theIndex >= std::ssize(current().unlockedPowers)) return;
    current().unlockedPowers.at(theIndex) = isit;
    SaveLoad::Save();
}

void savedParametersScript2::addCoins(int coinMod) {
    current().coins = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{current().coins} + coinMod, 0, INT_MAX));
}

void savedParametersScript2::modifyCoins(int coinMod) {
    addCoins(coinMod);
    SaveLoad::Save();
}

}  // namespace game
