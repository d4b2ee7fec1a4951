#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Vantel {

class RawImage;
class Slider;
class VideoPlayer;

/// `Minimal` offers only a way to leave; `Full` adds pausing and a bar to seek with.
enum class MovieControls { Minimal, Full };

/// The phone's full-screen player. It covers every canvas and takes the finger and the back key, so the app should
/// leave that key alone while `IsShowing`. Its look is the package's template "Shared/MoviePlayer".
class MoviePlayer final : public Component {
public:
    static void Describe(Type<MoviePlayer>& type);

    /// Shows the movie, as large as it fits. Await the result to go on when it has ended, was left, or could not be
    /// played, which is logged. `url` is as for `VideoPlayer::SetUrl`.
    static RoutineHandle Play(std::string url, Color backdrop = Color::Black,
                              MovieControls controls = MovieControls::Minimal);
    static bool IsShowing();

private:
    void OnStep() override;

    Routine Showing();
    void FitPicture();
    void Seek(float share);
    void Close() { Object().Destroy(); }

    Handle<VideoPlayer> _player;
    Handle<RawImage> _backdrop;
    Handle<RawImage> _picture;
    Handle<SceneObject> _fullControls;
    Handle<Slider> _bar;
    bool _movingBar = false;
};

} // namespace Vantel
