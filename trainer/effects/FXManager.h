#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "trainer/player/Sides.h"
#include "trainer/theme/Theme.h"

namespace KavrenTrainer {

class ColorOverlay;
class GlimbladeRetractAnim;
class GlimbladeWieldAnim;
class GlowOverlay;
class GyroController;
class HitOverlay;
class Player;
class Sparks;
class ThemeController;

/// The hub of the effects. It answers blocks and hits, makes the view glow as the blade is swung, and keeps all of
/// that in the colour of the current side.
class FXManager final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<FXManager>& type);

    Vantel::Handle<ThemeController> themeController;
    Vantel::Handle<ColorOverlay> colorOverlay;
    Vantel::Handle<GlimbladeWieldAnim> glimbladeWieldAnim;
    Vantel::Handle<GlimbladeRetractAnim> glimbladeRetractAnim;

    /// Throws in a scene without motion input.
    void Init();
    void HandleLaserBlocked(Vantel::Vec3 blockCoords, SABER_POSITION saberPosition);
    void HandleHitTaken(SHOT_POSITION shotPosition);
    void HandleOnThemeChanged(THEME theme);
    void Vibrate();

private:
    void OnStart() override;
    void OnStep() override;
    void FlashEdge(Vantel::Vec3 blockCoords, bool right);

    Vantel::Handle<Player> player; ///< When unset, the one that the game has made.
    Vantel::Handle<Sparks> deflectSparks;
    Vantel::Handle<HitOverlay> hitOverlay;
    Vantel::Handle<GlowOverlay> glowOverlay;
    Vantel::Handle<GyroController> gController;
    Vantel::Color blockFromColor = Vantel::Color::White;
    Vantel::Color blockToColor = Vantel::Color::White.WithAlpha(0);
};

} // namespace KavrenTrainer
