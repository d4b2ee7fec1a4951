#pragma once

#include "content/twins/ILoadableService.h"
#include "core/twins/Service.h"
#include "media/tracking/TrackingService.h"

namespace Vantel {
class Template;
}

namespace Pelmar::Venturis {

class ARObject;

/// Its files may be text assets of the loaded bundles, which must share their base name.
struct PelmarDataSet : Common::DataSetRecord {
    static void Describe(Vantel::Type<PelmarDataSet>& type);

    std::string DatPath;
    std::string XmlPath;
};

/// Unlike the host's, it starts the session once, as it loads, and ends it when it goes. The AR camera is the scene's,
/// and the plane search stands on its own object. It also makes and removes the placed `ARObject`.
class TrakvaneService final : public Common::TrackingService<VenturisCopy, Venturis::PelmarDataSet> {
public:
    using InitFailureEvt = Vantel::Event<int, std::string>;
    using TrackingEnabledEvt = Vantel::Event<bool>;
    using StartTrackingFailedEvt = Vantel::Event<>;
    using TrackingStatusFoundEvt = Vantel::Event<>;

    static void Describe(Vantel::Type<TrakvaneService>& type);

    InitFailureEvt onInitFailureEvt;
    TrackingEnabledEvt onTrackerEnabledEvt;
    StartTrackingFailedEvt onStartTrackingFailedEvt;
    TrackingStatusFoundEvt onTrackingFoundEvt;

    /// Whether there is an AR object. Switching it off and on gives a fresh one.
    bool ArEnabled() const { return bool{_arObject}; }
    void SetArEnabled(bool enabled) { enabled ? AddARObject() : RemoveARObject(); }
    Vantel::Handle<ARObject> ArObject() const { return _arObject; }

    bool ImageTrackingEnabled() const { return IsImageTrackerActive(); }
    void SetImageTrackingEnabled(bool enabled) { enabled ? StartImageTracking() : StopImageTracking(); }
    void StartImageTracking();
    void StopImageTracking();

    /// Switches only the search: the phone is followed throughout.
    void SetPlaneTrackingEnabled(bool enabled);

    void OnTrackingStatusChanged(const std::string& target, Vantel::TrackingStatus prevStatus,
                                 Vantel::TrackingStatus nextStatus) override;

private:
    void Setup() override;
    Vantel::Routine Load() override;
    void Cleanup() override;
    void OnInitFailed(int code, const std::string& text) override { onInitFailureEvt.Raise(code, text); }
    XmlFile WriteOwnFiles(const PelmarDataSet& record) const override;
    Vantel::Handle<Common::TrackableEventHandler> Adopt(Vantel::SceneObject& target) const override;
    void AddARObject();
    void RemoveARObject();

    Vantel::Shared<Vantel::Template> _arObjectTemplate;
    Vantel::Handle<ARObject> _arObject;
};

} // namespace Pelmar::Venturis
