#pragma once

#include <vector>

#include "engine/render/sheets.h"

namespace engine {

/// The pages that the current scene can show.
struct ScenePages {
    /// What its active objects show now, the font's among them when one shows lettering.
    std::vector<const Page*> onObjects;
    /// The rest: what its inactive objects show, what its components name in their fields, and what the templates
    /// that they can spawn show and name, down through the templates that those can spawn.
    std::vector<const Page*> inTemplates;
};

/// A skin is left out unless something shows it now or it is small, since the game picks among a sheet's looks as it
/// goes, and holding every look of every fighter would not fit.
ScenePages pagesOfScene();

}  // namespace engine
