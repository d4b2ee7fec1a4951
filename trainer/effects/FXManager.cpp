/*
 * Turns game events into sparks, flashes, sound and vibration. The theme sets the colours that
 * later blocks will use, the player's events set off the effects, and each step feeds the swing
 * speed to the glow. Blocks and hits share one hit overlay, so each sets its colours before
 * showing it.
 */
#include "trainer/effects/FXManager.h"

#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/math/Math.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "trainer/blade/GlimBladeSounds.h"
#include "trainer/blade/GlimbladeRetractAnim.h"
#include "trainer/blade/GlimbladeWieldAnim.h"
#include "trainer/droid/DroidSounds.h"
#include "trainer/effects/ColorOverlay.h"
#include "trainer/effects/GlowOverlay.h"
#include "trainer/effects/HitOverlay.h"
#include "trainer/effects/Sparks.h"
#include "trainer/player/GyroController.h"
#include "trainer/player/Player.h"
#include "trainer/theme/ThemeController.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

constexpr float KavrenBlockAlpha = 0.5f;
constexpr float DravikBlockAlpha = 0.6f;
constexpr Color HitColor{1, 0.77f, 0.16f, 0.75f};
/// In metres from the eye.
constexpr float SparkDepth = 2;

constexpr float FullGlowSpeed = 100;
/// The glow is left alone below this share of that speed, by when it is all but out.
constexpr float LeastGlow = 0.02f;
// Taken off so that the glow starts from almost nothing: just above the least share of 0.02 it is
// about 0.0004, and at full speed 0.9804.
constexpr float GlowBias = 0.0196f;

} // namespace

void FXManager::Describe(Type<FXManager>& type) {
    type.Field("player", &FXManager::player);
    type.Field("themeController", &FXManager::themeController);
    type.Field("colorOverlay", &FXManager::colorOverlay);
    type.Field("glimbladeWieldAnim", &FXManager::glimbladeWieldAnim);
    type.Field("glimbladeRetractAnim", &FXManager::glimbladeRetractAnim);
    type.Field("deflectSparks", &FXManager::deflectSparks);
    type.Field("hitOverlay", &FXManager::hitOverlay);
    type.Field("glowOverlay", &FXManager::glowOverlay);
}
VANTEL_TYPE(FXManager);

void FXManager::OnStart() {
    // Applied by hand first, since the theme in force was chosen before this listener was added.
    HandleOnThemeChanged(themeController->CurrentTheme);
    themeController->OnThemeChanged.Add(this, &FXManager::HandleOnThemeChanged);
    if (!player) player = Scenes::Find<Player>();
    player->OnLaserBlocked.Add(this, &FXManager::HandleLaserBlocked);
    player->OnHitTaken.Add(this, &FXManager::HandleHitTaken);
}

void FXManager::Init() {
    glowOverlay->Object().SetActive(true);
    gController = GyroController::Require();
}

void FXManager::OnStep() {
    // Until Init has found the controller the swing counts as zero, so the glow is not touched. A
    // speed of 50 gives a swing of 0.5, and 250 is held to 1.
    const float swing = gController ? Clamp01(gController->velocity() / FullGlowSpeed) : 0;
    if (swing > LeastGlow) glowOverlay->setGlowVal(swing - GlowBias);
}

void FXManager::HandleOnThemeChanged(THEME theme) {
    // For any other theme the colours stay as they were.
    if (theme != THEME::KAVREN && theme != THEME::DRAVIK) return;
    const bool kavren = theme == THEME::KAVREN;
    const Color tint = kavren ? KavrenTint : DravikTint;
    deflectSparks->UseSide(theme);
    glowOverlay->setColor(tint);
    blockFromColor = tint.WithAlpha(kavren ? KavrenBlockAlpha : DravikBlockAlpha);
    // The same tint at zero alpha, so the flash fades out without changing hue.
    blockToColor = tint.WithAlpha(0);
}

void FXManager::HandleLaserBlocked(Vec3 blockCoords, SABER_POSITION saberPosition) {
    // A block in the middle belongs to neither edge, so it gets the sound but no sparks or flash.
    if (saberPosition != SABER_POSITION::MIDDLE) FlashEdge(blockCoords, saberPosition == SABER_POSITION::RIGHT);
    // Looked up at each block, and a scene without blade sounds just stays silent.
    if (const auto sounds = Scenes::Find<GlimBladeSounds>()) sounds->PlayClip(GlimBladeSounds::SABER_DEFLECT);
}

void FXManager::FlashEdge(Vec3 blockCoords, bool right) {
    const Handle<Camera> camera = Camera::Main();
    // A block above or below the view still sparks at the nearest visible height: a y of -40
    // becomes 0.
    const float y = Clamp(camera->WorldToScreen(blockCoords).y, 0.0f, Screen::Size().y);
    // Only the height comes from the block. The x is that of the screen edge, and the fixed depth
    // puts the sparks at the same distance in front of the camera each time.
    deflectSparks->ShowSparks(camera->ScreenToWorld({right ? Screen::Size().x : 0, y, SparkDepth}));
    hitOverlay->fromColor = blockFromColor;
    hitOverlay->toColor = blockToColor;
    hitOverlay->showOverlay(right ? HitOverlay::POSITION::RIGHT : HitOverlay::POSITION::LEFT);
}

void FXManager::HandleHitTaken(SHOT_POSITION /*shotPosition*/) {
    hitOverlay->fromColor = HitColor;
    hitOverlay->toColor = HitColor.WithAlpha(0);
    // With no side given, unlike for a block: the side of the shot is not used.
    hitOverlay->showOverlay();
    Vibrate();
}

void FXManager::Vibrate() {
    Device::Vibrate();
}

} // namespace KavrenTrainer
