#pragma once

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Layer.h"

namespace Vantel {

class Camera;
class Material;
class Mesh;
class Texture;

/// One batch of triangles. Solid things are drawn first. The rest follow by rising `order`, then from far to near, and
/// then as they were added; so the batches of a canvas, which share order and place, keep their sequence.
struct DrawItem {
    Shared<Mesh> mesh;
    Shared<Material> material; ///< Without one: the texture times the vertex colours, blended.
    Shared<Texture> texture;   ///< Stands in for the material's main texture.
    Mat4 localToWorld{1};
    int order = 0;
    Color tint = Color::White;
    std::size_t part = 0;
    Vec3 center{}; ///< The local point whose distance counts.
    /// Lays its texture over the whole screen, pixel for pixel and untinted, so that onto black it may be copied.
    bool fillsScreen = false;
};

/// What one view is to draw.
struct DrawList {
    /// Null for the overlay, which is drawn over all cameras, without depth, and whose world is the screen in pixels.
    const Camera* camera = nullptr;
    /// No layer at all in the overlay.
    LayerMask layers{0};
    Mat4 worldToClip{1};
    std::vector<DrawItem> items;

    bool IsOverlay() const { return camera == nullptr; }
    void Add(DrawItem item) { items.push_back(std::move(item)); }
};

/// Something that is drawn, from `RenderSystem::Add` to `RenderSystem::Remove`. Neither call below may run game code.
class Drawable {
public:
    virtual ~Drawable() = default;

    /// Called for every view in every frame, drawn or not, for those who keep track of being seen.
    virtual void NoteView(const DrawList& /*view*/) {}
    /// Adds what it shows in this view, if anything. Called only when pixels are needed, so it must decide nothing.
    virtual void Collect(DrawList& list) = 0;
    /// Whether what it adds to the overlay hides the whole screen behind opaque pixels, as far as that can be told
    /// without looking at a texture or a shader. Asked before the cameras draw; it must decide nothing.
    virtual bool HidesScreen() { return false; }
};

} // namespace Vantel
