#pragma once

#include <vector>

#include "core/twins/NativePermission.h"
#include "venturis/screens/UIController.h"

namespace Pelmar::Venturis {

/// Follows a refusal. It notices when the user comes back from the system's settings with the permissions granted.
class PermissionDenyUIController final : public UIController {
public:
    static void Describe(Vantel::Type<PermissionDenyUIController>& type);

    /// Succeeds if the module can go on all the same, because all that is required has been granted.
    void NotNow();

private:
    void Setup() override;
    void OnVisible() override {}
    void Cleanup() override;

    void OnFocusChanged(bool focused);

    std::vector<PermissionTypes> _requiredPermissions;
    Vantel::Event<> _onNotNowSuccess;
    Vantel::Event<> _onNotNowFail;
    Vantel::Event<> _onFocusNowHasPermissions;
};

} // namespace Pelmar::Venturis
