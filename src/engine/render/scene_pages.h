#pragma once

#include <vector>

#include "engine/render/animator.h"
#include "engine/render/sheets.h"

namespace engine {

/// Names looks that the game picks as it goes, such as the colour that a rule gives a boss, so that a scene that can
/// spawn it reads them with the rest. Fields: `sets`, `images`. It does nothing else.
class MayShow final : public Component {
public:
    void describe(Fields& fields) override;

    List<AnimationSet> sets;
    List<Image> images;
};

/// The pages that the current scene can show.
struct ScenePages {
    /// What its active objects show now, the font's among them when one shows lettering.
    std::vector<const Page*> onObjects;
    /// The rest: what its inactive objects show, what its components name in their fields, and what the templates
    /// that they can spawn show and name, down through the templates that those can spawn.
    std::vector<const Page*> inTemplates;
};

/// A skin is left out unless something shows it now, a `MayShow` names it or it is small, since the game picks among a
/// sheet's looks as it goes, and holding every look of every fighter would not fit.
ScenePages pagesOfScene();

}  // namespace engine
