#pragma once

#include <vector>

#include "core/twins/NativePermission.h"
#include "venturis/screens/UIController.h"

namespace Pelmar::Venturis {

/// Asks the system for permissions, one after the other, and stops at the first refusal. A reply that comes after the
/// screen has closed is dropped. The droid cannot be moved while the screen is open.
class PermissionUIController final : public UIController {
public:
    static void Describe(Vantel::Type<PermissionUIController>& type);

    /// Does nothing while a request runs.
    void Request();

private:
    void Setup() override;
    void OnVisible() override {}
    void Cleanup() override;

    Vantel::Routine Requesting();

    std::vector<PermissionTypes> _permissions;
    Vantel::Event<> _onRequiredSuccess;
    Vantel::Event<> _onRequiredFail;
    Vantel::RoutineHandle _requesting;
};

} // namespace Pelmar::Venturis
