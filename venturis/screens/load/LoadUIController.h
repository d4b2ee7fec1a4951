#pragma once

#include <vector>

#include "content/twins/ILoadableService.h"
#include "core/twins/NativePermission.h"
#include "venturis/screens/UIController.h"

namespace Pelmar::Venturis {

class ProgressBar;

/// Sees the module through its start: the permissions, the services' loading, and their becoming active. Each enabling
/// ends in one of `_onLoadSuccess` and `_onServiceFailure`, unless the screen is disabled first; so it must stay
/// enabled under the permission screens.
///
/// The permissions come first because the tracking service cannot load without the camera; but the texts, which the
/// permission screens show, are waited for before them, and a service that has failed by then ends loading at once.
class LoadUIController final : public UIController {
public:
    static void Describe(Vantel::Type<LoadUIController>& type);

    void UpdateProgress(float progress);

private:
    using Loadables = std::vector<Vantel::Handle<ILoadableService>>;

    void Setup() override { _loading = StartRoutine(Loading()); }
    void OnVisible() override {}
    void Cleanup() override { _loading.Stop(); }

    Vantel::Routine Loading();
    Vantel::Routine AwaitingPermissions();
    Vantel::Routine ShowingProgress(Loadables services);
    Vantel::Routine AwaitingActivation();
    void ReportFailedLoads(const Loadables& services);

    std::vector<Vantel::Handle<ProgressBar>> _progressBars;
    /// Once permissions have been asked for, loading waits for these.
    std::vector<PermissionTypes> _requiredPermissions;
    /// Permissions are asked for when one of these is missing.
    std::vector<PermissionTypes> _requestPermissions;
    /// Both in seconds.
    int _serviceTimeout = 5;
    float _holdDelay = 1;
    Vantel::Event<> _onServiceFailure;
    Vantel::Event<> _requestPermission;
    Vantel::Event<> _onLoadSuccess;
    Vantel::RoutineHandle _loading;
};

} // namespace Pelmar::Venturis
