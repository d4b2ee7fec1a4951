/*
 * Shows the captured photo or video in the container and takes it down again. A photo is read from
 * its file and shown when the read completes; a video plays into a render texture that the
 * container displays. Both go through Present, so the container needs a RawImage in either case.
 */
#include "core/twins/Extensions.h"
#include "core/twins/FileService.h"
#include "engine/assets/Bundles.h"
#include "engine/canvas/RawImage.h"
#include "engine/device/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/video/VideoPlayer.h"
#include "venturis/screens/ScreenServices.h"
#include "venturis/screens/share/ShareUIController.h"

using namespace Vantel;

namespace Pelmar::Venturis {
namespace {

void Present(RectTransform& container, const Shared<Texture>& picture) {
    container.GetComponent<RawImage>()->SetTexture(picture);
    // As the height is kept, a 1080 by 1920 picture in a container 800 high makes it 450 wide.
    Extensions::FixAspectRatio(container, static_cast<float>(picture->Width()), static_cast<float>(picture->Height()),
                               false);
}

} // namespace

void ShareUIController::PreviewVideo(const std::string& path) {
    const Shared<RenderTexture> target = RenderTexture::OfScreenSize();
    // The texture has the screen's size, so the container takes the screen's proportions, not
    // those of the file.
    Present(*_container, target);
    const Handle<VideoPlayer> player = _container->GetComponent<VideoPlayer>();
    player->SetTargetTexture(target);
    player->SetUrl(path);
    player->Play();
}

void ShareUIController::PreviewPhoto(const std::string& path) {
    const Handle<FileService> files = ExpectService<FileService>();
    if (!files) return;
    const auto show = [this](const auto& photo) {
        if (photo.Success()) return Present(*_container, photo.Obj());
        Log::Error("Unable to render preview as load failed for image preview; {}", photo.Error().ErrorMsg());
    };
    // The read may finish after the screen has closed; the wrapper then drops the result, so the
    // container is not touched.
    files->Read<Shared<Texture>>(path, DuringVisit(show));
}

void ShareUIController::ClearPreview() {
    if (!_container) return;
    _container->GetComponent<RawImage>()->SetTexture(nullptr);
    // Tested because a container used only for photos may have no player.
    if (const Handle<VideoPlayer> player = _container->GetComponent<VideoPlayer>()) {
        player->Stop();
        player->SetTargetTexture(nullptr);
    }
    // Comes last, once the image and the player have let go of their textures, since what is still
    // in use would not be released.
    Bundles::ReleaseUnusedAssets();
}

} // namespace Pelmar::Venturis
