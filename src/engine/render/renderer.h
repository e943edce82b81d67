#pragma once

#include "engine/render/batch.h"
#include "engine/render/sprite.h"
#include "engine/render/textures.h"
#include "engine/ui/text.h"

namespace engine {

/// Draws the current world. It needs a current OpenGL ES 3 context, and changes nothing that the game can see.
class Renderer {
public:
    Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Notes where everything is. Call it after each frame that a picture may blend from or to.
    void capture();
    /// `blend` goes from the last frame but one (0) to the last (1). The view keeps its shape, with bars around it.
    void draw(int width, int height, float blend = 1);
    /// Saves what was drawn last. Throws if it cannot.
    void savePng(const std::filesystem::path& file) const;
    /// Drivers draw in the background; timing them needs this.
    static void waitUntilDrawn();
    int drawCalls() const { return batch_.drawCalls; }
    /// How many times over the last picture drew the view's pixels, blended and not.
    double blendedScreens() const { return batch_.blendedScreens; }
    double solidScreens() const { return batch_.solidScreens; }
    /// Of those, how many were drawn in plain colours and even blends, without reading a page.
    double filledScreens() const { return batch_.filledScreens; }
    const Textures& textures() const { return textures_; }

    /// Where the view lies in a window of that size.
    static Bounds viewport(Vec2 windowSize);

private:
    struct Item {
        Drawable* drawable;
        int order;
        bool isOnCanvas;  ///< its pose is kept in screen space, so it never lags behind the camera
    };

    void note(Drawable& drawable, const Affine& pose);
    void collectCanvas(const Object& object, int order, const Affine& toScreen);
    Affine screenPose(const Item& item) const;
    /// Sets the decoding of every page that a live drawable shows going.
    void prepareTextures();
    /// How many pixels the whole page of the drawable's picture would cover along each of its axes, drawn so.
    Vec2 reachOf(const ImageDrawable& drawable, const Affine& pose) const;
    void drawSprite(const Sprite& sprite, const Affine& pose);
    void drawImage(const ImageDrawable& drawable, Affine pose, Batch::State state, Color extra = Color::clear);
    /// A large image, without its empty parts and with its solid ones unblended.
    void drawCovered(const ImageDrawable& drawable, const Coverage& coverage, const Affine& pose, const Bounds& area,
                     Batch::State state, const Batch::Paint& paint, bool mayBeSolid);
    void drawText(const Text& text, const Affine& pose);
    void applyMasks(int order);
    /// Whether the picture shows a masked sprite, and so needs a stencil buffer.
    bool needsStencil() const;
    /// Makes the framebuffers that a picture with masks is drawn in, or gives them a new size.
    void prepareMaskTarget(glm::ivec2 size);
    /// Notes which items are see-through black covers over the whole view, and how much each other one is darkened.
    /// Returns what they leave of the background.
    float findShades();
    /// Notes which squares of the view are covered whole by the solid parts of large upright layers.
    void findHidden();
    /// Whether every square that `area` (on screen) meets is covered by a layer in front of the one being drawn.
    bool isHidden(const Bounds& area) const;
    /// Adds a piece of a large upright picture to the batch without the squares of the view that are hidden, read
    /// from the page or, given a fill, drawn in its colours.
    void addVisible(const Affine& pose, const Bounds& drawn, Bounds onPage, const Batch::Paint& paint,
                    const Batch::Fill* fill = nullptr);
    /// The grid of the picture's coverage whose cells are drawn no smaller than `leastCellPixels` across, or the
    /// coarsest.
    const Coverage::Grid& gridOf(const ImageDrawable& drawable, const Coverage& coverage, const Affine& pose,
                                 const Bounds& area) const;
    Color shaded(Color color) const {
        return {clamp01(color.r) * shade_, clamp01(color.g) * shade_, clamp01(color.b) * shade_, color.a};
    }

    Batch batch_;
    Textures textures_;
    std::vector<Item> items_;
    std::vector<Item> masks_;
    std::vector<bool> masksApplied_;
    int stencilValue_ = 0;

    /// A picture with masks is drawn off the window, and then copied to it. Its layers are drawn without the stencil
    /// until the first masked sprite: a software driver draws a layer that has one at hand in full, even where a later
    /// opaque layer hides it.
    struct MaskTarget {
        glm::ivec2 size{0, 0};
        unsigned color = 0;
        unsigned stencil = 0;
        unsigned withoutStencil = 0;
        unsigned withStencil = 0;
    } target_;
    bool drawsOffWindow_ = false;
    bool dropsUnusedPages_ = false;
    bool usesStencil_ = false;

    /// In pixels: how small the cells of a large picture may be drawn. Smaller ones would leave out more empty texels,
    /// but cost more to cut than they save at 16.
    static constexpr float leastCellPixels = 32;
    /// Squares of the view, each with the frontmost item whose solid part covers it whole, or -1. What lies wholly
    /// behind them is left out, which saves a software renderer the most where the scenery is deepest.
    static constexpr int occlusionColumns = 64;
    static constexpr int occlusionRows = 36;
    static constexpr Vec2 occlusionGrid{occlusionColumns, occlusionRows};
    std::vector<int> hiddenBy_;
    std::size_t drawing_ = 0;
    Vec2 portSize_{1, 1};

    /// For each item, what the covers in front of it leave of its colour; a negative one is a cover, and not drawn.
    std::vector<float> shades_;
    float shade_ = 1;

    Bounds previousView_;
    Bounds view_;
    Affine worldToScreen_;
    float blend_ = 1;
    int width_ = 0;
    int height_ = 0;
    int scene_ = -1;
    std::int64_t capturedFrame_ = -2;
    int pictures_ = 0;
};

}  // namespace engine
