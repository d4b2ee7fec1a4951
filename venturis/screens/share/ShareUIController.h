#pragma once

#include <optional>
#include <vector>

#include "core/twins/Native.h"
#include "core/twins/NativePermission.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "media/twins/Capture.h"
#include "venturis/screens/UIController.h"

namespace Pelmar::Venturis {

/// Previews the last photo or video, and saves it to the gallery or hands it to the share sheet. The droid cannot be
/// moved while the screen is open.
class ShareUIController final : public UIController {
public:
    struct ShareSetting {
        static void Describe(Vantel::Type<ShareSetting>& type);

        /// Whether the two texts are keys of the language table.
        bool Localize = false;
        std::string Subject;
        std::string Body;
    };

    static void Describe(Vantel::Type<ShareUIController>& type);

    void SavePhoto() { SaveResult(MediaType::Image); }
    void SaveVideo() { SaveResult(MediaType::Video); }
    void SharePhoto() { ShareResult(MediaType::Image); }
    void ShareVideo() { ShareResult(MediaType::Video); }

    /// Ends in one of `_requirePermissions`, `_onNoSpace`, `_onSaved` and, if the gallery refuses, `DisplayFailure`.
    void Save(const std::string& path, MediaType type);
    void Share(const std::string& path, MediaType type);

    void DisplaySuccess() { _notification->SetTrigger("Success"); }
    void DisplayFailure() { _notification->SetTrigger("Failure"); }
    bool CheckPermissions() const;

private:
    void Setup() override;
    void OnVisible() override {}
    void Cleanup() override;

    /// Logs an error when nothing of that type has been captured.
    std::optional<std::string> ResultPath(MediaType type) const;
    void SaveResult(MediaType type);
    void ShareResult(MediaType type);

    void PreviewVideo(const std::string& path);
    void PreviewPhoto(const std::string& path);
    void ClearPreview();

    Vantel::Event<> _onSaved;
    /// Also raised when the file's size is unknown.
    Vantel::Event<> _onNoSpace;
    Vantel::Event<> _requirePermissions;
    MediaType _mediaType = MediaType::Image;
    /// Has a `RawImage` and, for video, a `VideoPlayer`. The preview keeps its height.
    Vantel::Handle<Vantel::RectTransform> _container;
    std::vector<PermissionTypes> _savePermissions;
    ShareSetting _shareSetting;
    Vantel::Handle<Vantel::Animator> _notification;
    /// What is hidden behind an age gate.
    std::vector<Vantel::Handle<Vantel::RectTransform>> _ageGateUI;

    Vantel::Handle<IVideoService> _videoService;
    Vantel::Handle<IPhotoService> _photoService;
};

} // namespace Pelmar::Venturis
