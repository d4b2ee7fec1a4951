#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/canvas/RectTransform.h"

namespace KavrenTrainer {

/// Shows short notices in a corner, one after another, with the clips "ShowToast" and "HideToast".
class Toast final : public Vantel::RectComponent {
public:
    struct ToastInfo {
        std::string msg;
        float duration = 2;
    };

    /// In a scene without a toast the notice stays queued.
    static void ShowToast(std::string message);
    /// Whether that notice is being shown, or waits to be.
    static bool IsQueued(std::string_view message);

private:
    void OnCreate() override;
    Vantel::Routine Showing();

    static inline std::deque<ToastInfo> toasts;
    static inline Vantel::Handle<Toast> instance;
    Vantel::RoutineHandle _showing;
};

} // namespace KavrenTrainer
