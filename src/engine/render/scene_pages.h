#pragma once

#include <vector>

#include "engine/render/sheets.h"

namespace engine {

/// The pages that the current scene can show.
struct ScenePages {
    /// What its objects, active or not, show now or name in their components' fields, the font's among them when
    /// anything shows lettering.
    std::vector<const Page*> onObjects;
    /// What only the templates that they can spawn name, down through the templates that those can spawn.
    std::vector<const Page*> inTemplates;
};

/// A skin is left out unless something shows it now or it is small, since the game picks among a sheet's looks as it
/// goes, and holding every look of every fighter would not fit.
ScenePages pagesOfScene();

}  // namespace engine
