/*
 * Takes the module from start to ready in one routine, Loading, which awaits the other routines in
 * turn: hold delay, texts, permissions, loading with progress, then activation. Service errors are
 * checked twice, before the permissions and after the loading, and either check ends the routine
 * through ReportFailedLoads. Activation has its own time limit and raises the final success or
 * failure.
 */
#include "venturis/screens/load/LoadUIController.h"

#include "content/twins/LocalizationService.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Clock.h"
#include "ui/twins/ProgressBar.h"
#include "venturis/screens/ScreenServices.h"

using namespace Vantel;

namespace Pelmar::Venturis {
namespace {

constexpr float PollInterval = 0.5f;

template <class Interface>
std::string TextOf(const Handle<Interface>& service) {
    const Component& component = *service.template As<Component>();
    return fmt::format("{} ({})", component.Name(), TypeName(typeid(component)));
}

bool AnyHas(const std::vector<Handle<ILoadableService>>& services, Status status) {
    // Empty handles are passed over, so they count neither as loading nor as failed.
    return std::ranges::any_of(services, [&](const auto& service) { return service && service->Status() == status; });
}

} // namespace

void LoadUIController::Describe(Type<LoadUIController>& type) {
    type.Field("_progressBars", &LoadUIController::_progressBars);
    type.Field("_requiredPermissions", &LoadUIController::_requiredPermissions);
    type.Field("_requestPermissions", &LoadUIController::_requestPermissions);
    type.Field("_serviceTimeout", &LoadUIController::_serviceTimeout);
    type.Field("_holdDelay", &LoadUIController::_holdDelay);
    type.Event("_onServiceFailure", &LoadUIController::_onServiceFailure);
    type.Event("_requestPermission", &LoadUIController::_requestPermission);
    type.Event("_onLoadSuccess", &LoadUIController::_onLoadSuccess);
}

void LoadUIController::UpdateProgress(float progress) {
    for (const Handle<ProgressBar>& bar : _progressBars) bar->SetProgress(progress);
}

Routine LoadUIController::Loading() {
    co_await Seconds{_holdDelay};
    // The permission screens are the first with texts: a module whose texts cannot be had says so before them.
    Loadables texts;
    for (const auto& service : Service::GetAll<LocalizationService>()) texts.emplace_back(service);
    // Waits only until no text service is loading; one that has failed also ends the wait, and the
    // check of all services below catches it.
    co_await Until{[&texts] { return !AnyHas(texts, Status::Loading); }};
    if (const Loadables services = Service::GetAll<ILoadableService>(); AnyHas(services, Status::Error))
        co_return ReportFailedLoads(services);
    co_await AwaitingPermissions();

    // Fetched afresh, since the wait for permissions has no time limit and the earlier list may be
    // out of date.
    const Loadables services = Service::GetAll<ILoadableService>();
    co_await ShowingProgress(services);
    if (AnyHas(services, Status::Error)) co_return ReportFailedLoads(services);

    UpdateProgress(1);
    // The bars' current value can trail the progress they were set to, so this lets them fill
    // before going on.
    co_await Until{
        [this] { return std::ranges::all_of(_progressBars, [](auto& bar) { return bar->Current() >= 1; }); }};
    co_await AwaitingActivation();
}

Routine LoadUIController::AwaitingPermissions() {
    if (AllGranted(_requestPermissions)) co_return;
    _requestPermission.Raise();
    while (!AllGranted(_requiredPermissions)) co_await Seconds{PollInterval};
}

Routine LoadUIController::ShowingProgress(Loadables services) {
    while (AnyHas(services, Status::Loading)) {
        co_await NextFrame{};
        if (_progressBars.empty()) break;
        float sum = 0;
        // The plain mean, with an empty handle counted as finished: 0.5, 1 and an empty one give
        // 2.5 / 3, about 0.83. The list cannot be empty here, as the loop runs only while some
        // service in it is loading.
        for (const auto& service : services) sum += service ? service->Progress() : 1;
        UpdateProgress(sum / static_cast<float>(services.size()));
    }
}

void LoadUIController::ReportFailedLoads(const Loadables& services) {
    for (const auto& service : services) {
        // Everything short of Complete is logged, so services still loading when another one fails
        // are listed too.
        if (!service || service->Status() == Status::Complete) continue;
        Log::Error("{} failed to load with status: {}", TextOf(service), EnumName(service->Status()));
    }
    _onServiceFailure.Raise();
}

Routine LoadUIController::AwaitingActivation() {
    // Counted from the start of this phase, so time spent on permissions and loading does not use
    // it up.
    const double deadline = Clock::Now() + _serviceTimeout;
    std::vector<Handle<IService>> waiting = Service::GetAll<IService>();
    while (true) {
        // Pruned before the deadline is checked, so a service that became active during the last
        // pause still counts. What is left after the loop is just the late ones. With the defaults
        // of 5 seconds and half-second pauses, that is about ten pauses.
        std::erase_if(waiting, [](const auto& service) { return !service || service->Active(); });
        if (waiting.empty()) co_return _onLoadSuccess.Raise();
        if (Clock::Now() >= deadline) break;
        co_await Seconds{PollInterval};
    }
    for (const auto& service : waiting) Log::Error("Service activation time exceeded timeout for: {}", TextOf(service));
    _onServiceFailure.Raise();
}

VANTEL_TYPE(LoadUIController);

} // namespace Pelmar::Venturis
