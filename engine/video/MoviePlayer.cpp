/*
 * Instantiates the player's template and steers the `VideoPlayer` in it. The routine `Showing`
 * closes the player when Escape is released, while `FitPicture`, `Seek` and `Close` are registered
 * as operations to be called by name. Each step moves the bar along with the playing time.
 */
#include "engine/video/MoviePlayer.h"

#include "engine/assets/Bundles.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/input/Input.h"
#include "engine/reflect/Type.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/video/VideoPlayer.h"

namespace Vantel {
namespace {

// Needs no reset on closing, since `IsShowing` asks whether the object with this id is still
// alive.
constinit LifeId latest;

} // namespace

VANTEL_TYPE(MoviePlayer);

void MoviePlayer::Describe(Type<MoviePlayer>& type) {
    type.Field("player", &MoviePlayer::_player);
    type.Field("backdrop", &MoviePlayer::_backdrop);
    type.Field("picture", &MoviePlayer::_picture);
    type.Field("fullControls", &MoviePlayer::_fullControls);
    type.Field("bar", &MoviePlayer::_bar);
    type.Operation("FitPicture", &MoviePlayer::FitPicture);
    type.Operation("Seek", &MoviePlayer::Seek);
    type.Operation("Close", &MoviePlayer::Close);
}

RoutineHandle MoviePlayer::Play(std::string url, Color backdrop, MovieControls controls) {
    const auto movie =
        Bundles::Package().Load<Template>("Shared/MoviePlayer")->Instantiate()->GetComponent<MoviePlayer>();
    latest = movie->Id();
    movie->_backdrop->SetColor(backdrop);
    movie->_fullControls->SetActive(controls == MovieControls::Full);
    movie->_player->SetUrl(std::move(url));
    movie->_player->Play();
    return movie->StartRoutine(movie->Showing());
}

bool MoviePlayer::IsShowing() {
    return latest.Alive();
}

Routine MoviePlayer::Showing() {
    co_await Until{[] { return Input::KeyReleased(Key::Escape); }};
    Close();
}

void MoviePlayer::FitPicture() {
    // Zero until the video is prepared, and a divisor below, so this has to run after that.
    const Vec2 size = _player->Size();
    const Vec2 scales = _backdrop->GetRect().Size() / size;
    // The smaller scale keeps the whole picture visible: 500 by 500 on a backdrop of 1000 by 2000
    // gives scales 2 and 4, and a picture of 1000 by 1000.
    _picture->GetRect().SetSize(size * std::min(scales.x, scales.y));
    _player->SetTargetTexture(MakeShared<RenderTexture>(RoundToInt(size.x), RoundToInt(size.y),
                                                        RenderTextureOptions{.depth = false, .exact = true}));
    _picture->SetTexture(_player->TargetTexture());
}

void MoviePlayer::OnStep() {
    // Makes `Seek` ignore a change that the bar reports for this call, which would otherwise set
    // the player's time from its own progress.
    _movingBar = true;
    _bar->SetValue(InverseLerp(0, _player->Length(), _player->Time()));
    _movingBar = false;
}

void MoviePlayer::Seek(float share) {
    if (!_movingBar) _player->SetTime(share * _player->Length());
}

} // namespace Vantel
