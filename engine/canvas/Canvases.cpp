/*
 * Finds what a pixel of the screen meets across the canvases, and builds the lists of pressable
 * controls and readable texts on that. FrontItem does the search within one canvas, going
 * backwards through its items because the last is drawn in front. The lists come from trying
 * sample pixels, so a control or text that shows only between the samples is left out.
 */
#include "engine/canvas/Canvases.h"

#include <algorithm>

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/CanvasTree.h"
#include "engine/canvas/Planar.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/pointer/HandlerSearch.h"
#include "engine/device/Screen.h"

namespace Vantel::Canvases {
namespace {

// Compared with the text's alpha times its tint: 0.1 under a group of 0.15 gives 0.015 and is
// skipped.
constexpr float FaintestReadable = 0.02f;

/// The frontmost item of a canvas that lies under a pixel and that `accept` takes.
const CanvasItem* FrontItem(Canvas& canvas, Vec2 pixel, bool (*accept)(const CanvasItem&)) {
    const std::optional<Ray> sight = canvas.SightLine(pixel);
    if (!sight) return nullptr;
    const std::vector<CanvasItem>& items = canvas.Tree().Items();
    const auto front = std::find_if(items.rbegin(), items.rend(),
                                    [&](const CanvasItem& item) { return accept(item) && item.IsHitBy(*sight); });
    // Points into the tree's own list, so it holds only until the tree is walked again.
    return front == items.rend() ? nullptr : &*front;
}

bool StopsPointer(const CanvasItem& item) {
    return item.state.blocksPointer && item.graphic->IsHitTarget();
}

bool IsOpaque(const CanvasItem& item) {
    return item.state.tint.a >= 1 && item.graphic->IsOpaque();
}

/// Pixels of the screen that are spread over an item, its middle first.
std::vector<Vec2> PixelsOn(const Canvas& canvas, const CanvasItem& item) {
    const Rect bounds = item.Bounds();
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    std::vector<Vec2> pixels;
    // Drops what the masks have cut away. An item without a clip goes on even if its box has no
    // area.
    if (item.state.clip && !HasArea(bounds)) return pixels;
    // Nine samples: a box from x = 100 to 300 is tried at 200, 130 and 270. The middle comes first
    // because ReachableControls takes the first that works.
    for (const float y : {0.5f, 0.85f, 0.15f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            const auto pixel = canvas.CanvasToScreen({bounds.Min() + bounds.Size() * Vec2{x, y}, item.toCanvas[3].z});
            if (pixel && screen.Contains(glm::round(*pixel))) pixels.push_back(glm::round(*pixel));
        }
    }
    return pixels;
}

// `item` must be the element in the tree of `own`, not a copy, since its address is compared.
bool IsUncovered(const Canvas& own, const CanvasItem& item, Vec2 pixel) {
    for (const Handle<Canvas>& canvas : CanvasSystem::Get().FrontToBack()) {
        const CanvasItem* cover = FrontItem(*canvas, pixel, IsOpaque);
        // Both pointers lie in one list, so a lower address means drawn earlier, and thus behind
        // the item.
        if (canvas.Get() == &own) return !cover || cover < &item;
        // Something opaque on a canvas further to the front settles it before `own` is reached.
        if (cover) break;
    }
    return false;
}

} // namespace

void LayOut() {
    CanvasSystem::Get().LayOut();
}

Handle<SceneObject> Hit::PressTarget() const {
    const Handle<SceneObject> target = interactable ? NearestWithHandler<IPressHandler>(object) : nullptr;
    // One handler that refuses is enough to refuse the press; it is not passed on to an object
    // further up.
    const bool accepts = std::ranges::all_of(HandlersOn<IPressHandler>(target),
                                             [](const auto& handler) { return handler->AcceptsPress(); });
    return accepts ? target : nullptr;
}

Hit HitTest(Vec2 pixel) {
    for (const Handle<Canvas>& canvas : CanvasSystem::Get().FrontToBack()) {
        // The first item that stops the pointer ends the search even when it is not interactable,
        // so a press there does not reach what lies behind.
        if (const CanvasItem* item = FrontItem(*canvas, pixel, StopsPointer)) {
            return {&item->graphic->Object(), canvas, item->state.interactable};
        }
    }
    return {};
}

std::vector<ReachableControl> ReachableControls() {
    std::vector<ReachableControl> controls;
    for (const Handle<Canvas>& canvas : CanvasSystem::Get().FrontToBack()) {
        for (const CanvasItem& item : canvas->Tree().Items()) {
            if (!StopsPointer(item)) continue;
            const Handle<SceneObject> control = NearestWithHandler<IPressHandler>(&item.graphic->Object());
            // Several graphics may lead to one control. It counts as found only once a pixel has
            // worked, so if its first graphic is covered the next still gets a try.
            if (!control || std::ranges::count(controls, control, &ReachableControl::object) > 0) continue;
            const std::vector<Vec2> pixels = PixelsOn(*canvas, item);
            // Runs the full hit test, so a listed pixel leads to this very control and the control
            // accepts the press.
            const auto pixel = std::ranges::find(pixels, control, [](Vec2 at) { return HitTest(at).PressTarget(); });
            if (pixel != pixels.end()) controls.push_back({control, *pixel});
        }
    }
    return controls;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Handle<Canvas>& canvas : CanvasSystem::Get().FrontToBack()) {
        for (const CanvasItem& item : canvas->Tree().Items()) {
            const Handle<Text> text = item.graphic.As<Text>();
            if (!text || text->GetText().empty() || text->Alpha() * item.state.tint.a < FaintestReadable) continue;
            const auto isUncovered = [&](Vec2 pixel) { return IsUncovered(*canvas, item, pixel); };
            if (std::ranges::any_of(PixelsOn(*canvas, item), isUncovered)) texts.push_back(text->ShownText());
        }
    }
    return texts;
}

} // namespace Vantel::Canvases
