/*
 * Draws sliders and toggles over the whole screen and writes their results straight into the
 * current DifficultyLevel on each interface pass. Init has to run first: it finds the GameManager,
 * copies the level so that reset can restore it, and fixes the row spacing. OnInterfacePass then
 * draws the panel while it is open, followed by the toggle button, and each row hands its value to
 * an Edit overload that draws the control and stores what comes back. While the panel is open, the
 * scene's own buttons are switched off.
 */
#include "trainer/debug/DebugPanel.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "bridge/NativeIntegration.h"
#include "engine/canvas/controls/Button.h"
#include "engine/device/Screen.h"
#include "engine/math/Math.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"
#include "trainer/effects/BlastShield.h"
#include "trainer/game/GameManager.h"
#include "trainer/levels/DifficultyManager.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

constexpr std::string_view INDICATOR_SOUND = "Indicator Sound";
constexpr std::string_view INDICATOR_LIGHT = "Indicator Light";
constexpr std::string_view AUDIO_SHOT_PREVIEW = "Audio Shot Preview";
constexpr std::string_view VISUAL_SHOT_PREVIEW = "Visual Shot Preview";
constexpr std::string_view BLAST_SHIELD_OPACITY = "Blast Shield Opacity";
constexpr std::string_view MIN_SHOTS_PER_ATTACK = "Min Shots Per Attack";
constexpr std::string_view MAX_SHOTS_PER_ATTACK = "Max Shots Per Attack";
constexpr std::string_view MIN_ATTACK_DELAY = "Min Attack Delay";
constexpr std::string_view MAX_ATTACK_DELAY = "Max Attack Delay";
constexpr std::string_view MIN_MOVEMENT_DELAY = "Min Movement Delay";
constexpr std::string_view MAX_MOVEMENT_DELAY = "Max Movement Delay";
constexpr std::string_view ATTACK_COUNT = "Attack Count";
constexpr std::string_view MIN_MOVEMENT_DISTANCE = "Min Movement Distance";
constexpr std::string_view MAX_MOVEMENT_DISTANCE = "Max Movement Distance";
constexpr std::string_view Y_MOVEMENT_RANGE = "Y Movement Range";
constexpr std::string_view SABER_ANGLE = "Saber Angle";
constexpr std::string_view LASER_SPEED = "Laser Speed";
constexpr std::string_view TIME_AFTER_INDICATOR = "Time After Indicator";

// In pixels.
constexpr float RowsToTheScreen = 18;
constexpr float RowHeight = 30;
constexpr float LabelWidth = 300;
constexpr float SliderMargin = 40;
constexpr float ToggleButtonWidth = 125;

} // namespace

VANTEL_TYPE(DebugPanel);

void DebugPanel::Init(bool /*debugMode*/) {
    manager = Scenes::Find<GameManager>();
    // Copied by value, so later edits leave the saved figures alone. reset writes them to
    // whichever level is current then, so Init belongs after the choice of the level to edit.
    if (const Shared<DifficultyLevel> level = manager->difficulty->current()) _original = *level;
    blastShieldWasDown = _original.blastShield > 0;
    // At a height of 1080 the rows are 60 pixels apart, so row 17, the last, spans 1020 to 1050
    // and ends where the toggle button begins.
    ySeparation = Screen::Size().y / RowsToTheScreen;
    _debugMode = VantelWrapper::NativeIntegration::IsDebug();
}

void DebugPanel::reset() {
    const Shared<DifficultyLevel> level = manager->difficulty->current();
    if (!level) return;
    // Field by field, because a level also holds settings that the panel doesn't edit, such as
    // movementSpeed, and these keep their present values. The shield itself isn't moved here;
    // FollowShield reacts when the rows are next drawn.
    level->patternAudio = _original.patternAudio;
    level->patternVisual = _original.patternVisual;
    level->shotAudioDelay = _original.shotAudioDelay;
    level->shotVisual = _original.shotVisual;
    level->blastShield = _original.blastShield;
    level->patternLength = _original.patternLength;
    level->attackDelay = _original.attackDelay;
    level->movementDelay = _original.movementDelay;
    level->attackCount = _original.attackCount;
    level->movementDistance = _original.movementDistance;
    level->yMovementRange = _original.yMovementRange;
    level->saberAngle = _original.saberAngle;
    level->laserSpeed = _original.laserSpeed;
    level->timeAfterIndicator = _original.timeAfterIndicator;
}

void DebugPanel::OnInterfacePass() {
    if (!_debugMode) return;
    if (panel_is_open) showPanel();
    displayToggleButton();
}

void DebugPanel::displayToggleButton() {
    const Rect area{0, Screen::Size().y - RowHeight, ToggleButtonWidth, RowHeight};
    if (!DrawButton(area, panel_is_open ? "Close Debug Panel" : "Open Debug Panel")) return;
    panel_is_open = !panel_is_open;
    buttonsEnabled(!panel_is_open);
}

void DebugPanel::buttonsEnabled(bool enabled) {
    if (!enabled) {
        _silenced = Scenes::FindAll<Button>();
        std::erase_if(_silenced, [](const Handle<Button>& each) { return !each->Interactable(); });
    }
    for (const Handle<Button>& each : _silenced) {
        // A button may have been destroyed while the panel was open, which leaves its handle
        // empty.
        if (each) each->SetInteractable(enabled);
    }
}

void DebugPanel::showPanel() {
    DrawBox(Rect::FromCorners({0, 0}, Screen::Size()));
    // The box is drawn even without a level, but the rows need one to refer to.
    if (!manager->difficulty->HasCurrentLevel()) return;
    ShowWarningRows(*manager->difficulty->current());
    ShowAttackRows(*manager->difficulty->current());
}

void DebugPanel::ShowWarningRows(DifficultyLevel& level) {
    // The second toggle overlaps the first one's row, so that row ends where the second begins.
    Rect first = Row(1, 30);
    const Rect second = Row(1, 250);
    first.width = second.x - first.x;
    Edit(first, INDICATOR_SOUND, level.patternAudio);
    Edit(second, INDICATOR_LIGHT, level.patternVisual);
    Edit(Row(2, 30), AUDIO_SHOT_PREVIEW, Figures::UpToTwo, level.shotAudioDelay, 0, 1);
    Edit(Row(3, 30), VISUAL_SHOT_PREVIEW, level.shotVisual);
    Edit(Row(4), BLAST_SHIELD_OPACITY, Figures::UpToTwo, level.blastShield, 0, 1);
    FollowShield(level.blastShield);
}

void DebugPanel::ShowAttackRows(DifficultyLevel& level) {
    using enum Figures;
    // Each end of a range bounds the other's slider, so that min stays at or below max. With 2 to
    // 4 shots, the first slider runs from 0 to 4 and the second from 2 to 5; the second already
    // sees the min just set above it.
    Edit(Row(5), MIN_SHOTS_PER_ATTACK, Whole, level.patternLength.min, 0, level.patternLength.max);
    Edit(Row(6), MAX_SHOTS_PER_ATTACK, Whole, level.patternLength.max, level.patternLength.min, 5);
    Edit(Row(7), MIN_ATTACK_DELAY, Two, level.attackDelay.min, 0, level.attackDelay.max);
    Edit(Row(8), MAX_ATTACK_DELAY, Two, level.attackDelay.max, level.attackDelay.min, 10);
    Edit(Row(9), MIN_MOVEMENT_DELAY, Two, level.movementDelay.min, 0, level.movementDelay.max);
    Edit(Row(10), MAX_MOVEMENT_DELAY, Two, level.movementDelay.max, level.movementDelay.min, 10);
    // attackCount is stored as a whole number while Edit needs a double to refer to, so the value
    // goes through a local copy.
    double attacks = level.attackCount;
    Edit(Row(11), ATTACK_COUNT, Whole, attacks, 1, 50);
    level.attackCount = RoundToInt(attacks);
    Edit(Row(12), MIN_MOVEMENT_DISTANCE, Whole, level.movementDistance.min, 0, level.movementDistance.max);
    Edit(Row(13), MAX_MOVEMENT_DISTANCE, Whole, level.movementDistance.max, level.movementDistance.min, 180);
    Edit(Row(14), Y_MOVEMENT_RANGE, Whole, level.yMovementRange, 0, 180);
    Edit(Row(15), SABER_ANGLE, Two, level.saberAngle, 0.1, 90);
    Edit(Row(16), LASER_SPEED, Two, level.laserSpeed, 0.05, 1);
    Edit(Row(17), TIME_AFTER_INDICATOR, Two, level.timeAfterIndicator, 0.1, 10);
}

void DebugPanel::FollowShield(double opacity) {
    const bool down = opacity > 0;
    // Goes on only when the opacity crosses zero: a change from 0 to 0.3 lowers the shield, one
    // from 0.3 to 0.5 returns here. The exchange records the new state in either case.
    if (std::exchange(blastShieldWasDown, down) == down) return;
    const Handle<BlastShield> shield = Scenes::Find<BlastShield>();
    down ? shield->LowerBlastShield() : shield->RaiseBlastShield();
}

Rect DebugPanel::Row(int row, float x) const {
    return {x, static_cast<float>(row) * ySeparation, LabelWidth, RowHeight};
}

float DebugPanel::drawSliderOption(Rect labelPosition, const std::string& label, float input, float min, float max) {
    DrawLabel(labelPosition, "<size=18>" + label + "</size>");
    // At a width of 1920, a row at x = 20 gets a slider from 320 to 1900: 1920 - 300 - 40 = 1580
    // pixels wide, with 20 left over on the right.
    const float width = Screen::Size().x - LabelWidth - SliderMargin;
    return DrawSlider({labelPosition.Max().x, labelPosition.y + 5, width, labelPosition.height}, input, min, max);
}

void DebugPanel::Edit(Rect row, std::string_view label, Figures figures, double& value, double min, double max) {
    // Only the text is rounded here: under UpToTwo 0.456 shows as 0.46 and 0.5 stays 0.5, where
    // Two would show 0.50.
    const auto shown = static_cast<float>(figures == Figures::UpToTwo ? std::nearbyint(value * 100) / 100 : value);
    const std::string text =
        figures == Figures::Two ? fmt::format("{}:  {:.2f}", label, shown) : fmt::format("{}:  {}", label, shown);
    value = drawSliderOption(row, text, static_cast<float>(value), static_cast<float>(min), static_cast<float>(max));
    if (figures == Figures::Whole) value = std::nearbyint(value);
}

void DebugPanel::Edit(Rect row, std::string_view label, bool& value) {
    value = DrawToggle(row, value, fmt::format("<size=24>{}</size>", label));
}

} // namespace KavrenTrainer
