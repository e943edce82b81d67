#pragma once

#include "engine/content/asset_handle.h"
#include "engine/content/value.h"
#include "engine/core/math.h"

namespace engine {

struct Page;

/// Where a picture lies on its sheet's page. Its own space is in units, y up, with the pivot at the origin.
struct ImageData {
    Page* page = nullptr;
    Bounds cell;     ///< its whole extent
    Bounds inked;    ///< the part that is not transparent, which is all that the page holds
    Bounds stretch;  ///< the part inside its borders
    Bounds texture;  ///< where the corners of `inked` are on the page, in 0..1
    bool isOpaque = false;
};

/// A picture of a sheet, such as "creatures/dragon/idle0@blue". Compared by identity.
class Image : public AssetHandle<ImageData> {
public:
    static Image load(const Value& name);

    const ImageData* data() const { return data_; }
    /// In units.
    Vec2 size() const { return data_ ? data_->cell.size() : Vec2{0, 0}; }
};

}  // namespace engine
