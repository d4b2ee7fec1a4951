#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace Vantel {

/// The base of a debug panel that is described afresh in every frame, in front of everything else. Each control is
/// drawn and read back in one call. Areas are in screen pixels from the **top** left, and labels may have tags.
///
///     void OnInterfacePass() override { _speed = DrawSlider({20, 40, 300, 30}, _speed, 0, 10); }
///
/// Underneath it reuses the objects of a canvas of its own, so a panel that stands still costs no meshing.
class ImmediatePanel : public Component {
protected:
    /// Called after the steps of every frame; the only place for the calls below.
    virtual void OnInterfacePass() = 0;

    /// A dark ground that stops the pointer.
    void DrawBox(Rect area);
    void DrawLabel(Rect area, std::string label);
    /// True in the frame of a click.
    bool DrawButton(Rect area, std::string label);
    /// These two return the new value.
    bool DrawToggle(Rect area, bool on, std::string label);
    float DrawSlider(Rect area, float value, float min, float max);

    void OnLateStep() final;
    void OnDisable() override;

private:
    /// A patch of colour with a label on it.
    struct Cell {
        Handle<Image> ground;
        Handle<Text> label;
    };

    void DrawCell(Rect area, Color color, std::string label = {}, Alignment alignment = Alignment::Left);
    Cell MakeCell();
    void HideUnusedCells();
    bool IsClicked(Rect area) const;

    Handle<RectTransform> _canvas;
    std::vector<Cell> _cells;
    std::size_t _usedCells = 0;
    Vec2 _pressedAt{-1}; ///< A control belongs to the finger that came down on it.
};

} // namespace Vantel
