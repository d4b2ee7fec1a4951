/*
 * Notices wait in one queue that belongs to the class, and a coroutine on the current instance
 * plays them from the front. ShowToast starts that coroutine only when it is not running;
 * otherwise the running one comes to the new notice by itself.
 */
#include "trainer/widgets/Toast.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Text.h"
#include "engine/reflect/Type.h"
#include "engine/routine/Wait.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

const Vec2 Corner{122, 62};

} // namespace

VANTEL_TYPE(Toast);

void Toast::ShowToast(std::string message) {
    toasts.push_back({std::move(message)});
    // Without an instance the notice waits for the next call after one exists, since OnCreate
    // starts nothing.
    if (!instance || instance->_showing.IsRunning()) return;
    instance->Object().SetActive(true);
    instance->_showing = instance->StartRoutine(instance->Showing());
}

bool Toast::IsQueued(std::string_view message) {
    return std::any_of(toasts.begin(), toasts.end(), [&](const ToastInfo& toast) { return toast.msg == message; });
}

void Toast::OnCreate() {
    instance = this;
    GetRect().SetAnchoredPosition(Corner);
    Object().SetActive(false);
}

Routine Toast::Showing() {
    const Handle<ClipPlayer> clips = GetComponent<ClipPlayer>();
    // An entry is popped only after its hide clip, so IsQueued still finds the one on show. By
    // default each takes 2 s plus the length of that clip.
    for (; !toasts.empty(); toasts.pop_front()) {
        Object().GetComponentInChildren<Text>()->SetText(toasts.front().msg);
        clips->PlayOnce("ShowToast");
        co_await Seconds{toasts.front().duration};
        clips->PlayOnce("HideToast");
        co_await Seconds{clips->Length("HideToast")};
    }
    Object().SetActive(false);
}

} // namespace KavrenTrainer
