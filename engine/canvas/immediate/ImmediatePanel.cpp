/*
 * Runs the panel's pass in the late step and serves its draw calls from a pool of cells in the
 * order of the calls. Controls keep no state of their own: they compare their area with the place
 * of the last press and with the pointer now. So the press has to be recorded and the cell count
 * reset before the pass, and the cells that are left over are hidden after it.
 */
#include "engine/canvas/immediate/ImmediatePanel.h"

#include <limits>

#include "engine/canvas/Canvas.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"

namespace Vantel {
namespace {

constexpr Color Ground{0.02f, 0.04f, 0.08f, 0.9f};
constexpr Color Surface{0.16f, 0.23f, 0.33f, 1};
constexpr Color Accent{0, 0.64f, 0.88f, 1};
constexpr float FontSize = 18;
constexpr float SmallestFontSize = 10;
constexpr float TrackThickness = 4;
constexpr float KnobWidth = 16;
constexpr float Gap = 6;

// Input counts y from the bottom, areas from the top. On a screen 1080 high, an input y of 1000
// becomes 80.
Vec2 Pointer() {
    return {Input::PointerPosition().x, Screen::Size().y - Input::PointerPosition().y};
}

} // namespace

void ImmediatePanel::DrawBox(Rect area) {
    DrawCell(area, Ground);
}

void ImmediatePanel::DrawLabel(Rect area, std::string label) {
    DrawCell(area, Color::Clear, std::move(label));
}

bool ImmediatePanel::DrawButton(Rect area, std::string label) {
    const bool held = Input::PointerHeld() && area.Contains(_pressedAt);
    DrawCell(area, held ? Accent : Surface, std::move(label), Alignment::Center);
    return IsClicked(area);
}

bool ImmediatePanel::DrawToggle(Rect area, bool on, std::string label) {
    if (IsClicked(area)) {
        on = !on;
        _pressedAt = Vec2{-1}; // Where two toggles overlap, one click flips only the first.
    }
    const float side = area.height - Gap;
    DrawCell({area.x, area.y + Gap / 2, side, side}, on ? Accent : Surface);
    DrawLabel({area.x + area.height, area.y, area.width - area.height, area.height}, std::move(label));
    return on;
}

float ImmediatePanel::DrawSlider(Rect area, float value, float min, float max) {
    // The knob's left edge travels the width less the knob itself, and the pointer holds the knob
    // by its middle. For an area at x 20, 300 wide, travel is 284, and a pointer at 170 gives 142
    // / 284, half way from min to max.
    const float travel = area.width - KnobWidth;
    // Only the place of the press is tested, so the knob keeps following a pointer that has slid
    // off the area.
    if (Input::PointerHeld() && area.Contains(_pressedAt)) {
        value = Lerp(min, max, InverseLerp(0, travel, Pointer().x - area.x - KnobWidth / 2));
    }
    DrawCell({area.x, area.Center().y - TrackThickness / 2, area.width, TrackThickness}, Surface);
    DrawCell({area.x + travel * InverseLerp(min, max, value), area.y, KnobWidth, area.height}, Accent);
    return value;
}

void ImmediatePanel::OnLateStep() {
    if (Input::PointerPressed()) _pressedAt = Pointer();
    _usedCells = 0;
    OnInterfacePass();
    HideUnusedCells();
}

// With a count of zero the whole pool is unused and gets hidden. The cells stay in it for the next
// time.
void ImmediatePanel::OnDisable() {
    _usedCells = 0;
    HideUnusedCells();
}

void ImmediatePanel::DrawCell(Rect area, Color color, std::string label, Alignment alignment) {
    // The pool only grows. A cell may have served another control in the last frame, so place,
    // size, colours, alignment and text are all set again.
    if (_usedCells == _cells.size()) _cells.push_back(MakeCell());
    const Cell& cell = _cells[_usedCells++];
    cell.ground->Object().SetActive(true);
    // Cells hang from the top left corner of a canvas whose y grows upwards, so a distance down is
    // negative.
    cell.ground->GetRect().SetAnchoredPosition({area.x, -area.y});
    cell.ground->GetRect().SetSizeDelta(area.Size());
    cell.ground->SetColor(color);
    cell.label->SetAlignment(alignment);
    cell.label->SetText(std::move(label));
}

ImmediatePanel::Cell ImmediatePanel::MakeCell() {
    // The canvas is made with the first cell, and the highest order that fits a short puts it in
    // front.
    if (!_canvas) {
        _canvas = RectTransform::Create("ImmediateCanvas", &GetTransform());
        _canvas->Object().AddComponent<Canvas>()->SetOrder(std::numeric_limits<short>::max());
    }
    const Handle<RectTransform> rect = RectTransform::Create("Cell", _canvas);
    rect->SetAnchor(Anchor::TopLeft);
    const Cell cell{rect->Object().AddComponent<Image>(), rect->Object().AddComponent<Text>()};
    cell.label->SetFontSize(FontSize);
    cell.label->SetMinSize(SmallestFontSize);
    return cell;
}

void ImmediatePanel::HideUnusedCells() {
    for (std::size_t i = _usedCells; i < _cells.size(); ++i) {
        if (_cells[i].ground) _cells[i].ground->Object().SetActive(false);
    }
}

// Press and release must both lie in the area, so sliding off before letting go calls a click off.
bool ImmediatePanel::IsClicked(Rect area) const {
    return Input::PointerReleased() && area.Contains(_pressedAt) && area.Contains(Pointer());
}

} // namespace Vantel
