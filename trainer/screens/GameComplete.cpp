/*
 * The phone's heading is mapped to a sideways position of the full-screen picture, recomputed
 * every step from the current picture and screen sizes. The picture itself arrives through
 * themeImageLoadedHandler, and a new one needs no further setup. The buttons either return to the
 * level list or quit.
 */
#include "trainer/screens/GameComplete.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Asset.h"
#include "engine/canvas/Image.h"
#include "engine/device/Gyroscope.h"
#include "engine/device/Screen.h"
#include "engine/math/Math.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Log.h"
#include "trainer/game/GameManager.h"
#include "trainer/game/MenuStates.h"
#include "trainer/player/Attitude.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

/// How far the phone has turned from the sensor's own heading, either way: from 0 to 1 for half a turn.
float Heading() {
    if (!Gyroscope::Enabled()) return 0.5f;
    const Quat yaw = TwistAbout(SensorToScene * Gyroscope::Attitude() * HalfTurnAboutZ, Axis::Up);
    // DeltaAngle folds the yaw into a half turn either way, so 350 and 10 degrees both give
    // 10/180, about 0.06.
    return std::abs(DeltaAngle(0, EulerAngles(yaw).y)) / 180;
}

} // namespace

void GameComplete::Describe(Type<GameComplete>& type) {
    type.Field("fullScreenImage", &GameComplete::fullScreenImage);
    type.Operation("OnShareButton", &GameComplete::OnShareButton);
    type.Operation("OnContinueButton", &GameComplete::OnContinueButton);
    type.Operation("OnQuitButton", &GameComplete::OnQuitButton);
}
VANTEL_TYPE(GameComplete);

void GameComplete::OnStart() {
    fullScreenImage->SetKeepAspect(false);
}

void GameComplete::OnStep() {
    // Panning comes first because the base step may handle the back key, which dismisses this
    // screen.
    Pan();
    GameScreen::OnStep();
}

void GameComplete::Pan() {
    const Vec2 picture = fullScreenImage->PreferredSize();
    if (picture.y <= 0) return;
    const float width = picture.x / picture.y * Screen::Size().y / Screen::Size().x; // In screens.
    // A picture twice as wide as the screen has width 2. Heading 0 puts the centre at 1 and the
    // anchors at 0 and 2, and heading 1 puts them at -1 and 1, so an edge of the picture never
    // comes inside the screen. A picture narrower than the screen has nothing to spare and stays
    // centred.
    const float centre = 0.5f + (0.5f - Heading()) * std::max(width - 1, 0.0f);
    fullScreenImage->GetRect().SetAnchorMin({centre - width / 2, 0});
    fullScreenImage->GetRect().SetAnchorMax({centre + width / 2, 1});
}

void GameComplete::OnShareButton() {
    Log::Info("SHARE GOES HERE");
}

void GameComplete::OnContinueButton() {
    Log::Info("CONTINUE GOES HERE");
    manager()->SetState<LevelSelectState>();
    Dismiss(Object());
}

void GameComplete::OnQuitButton() {
    manager()->QuitGame();
}

void GameComplete::themeImageLoadedHandler(const Shared<Asset>& data) {
    const Shared<Sprite> sprite = data.As<Sprite>();
    if (!sprite) return Log::Info("SPRITE IS NULL ");
    Log::Info("IMAGE: {}", fullScreenImage->Name());
    Log::Info("SPRITE: {}", sprite->Name());
    fullScreenImage->SetSprite(sprite);
}

} // namespace KavrenTrainer
