#include "content/requests/VantelWebRequestService.h"

#include <algorithm>

#include "core/twins/VenturisCopy.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Fault.h"
#include "engine/runtime/Log.h"

using namespace Vantel;

namespace Pelmar::Common {

template <class Copy>
void VantelWebRequestService<Copy>::Describe(Type<VantelWebRequestService>& type) {
    type.Field("RequestTimeout", &VantelWebRequestService::RequestTimeout);
    type.Field("_verbose", &VantelWebRequestService::_verbose);
    type.Field("_missingFileUrl", &VantelWebRequestService::_missingFileUrl);
}

template <class Copy>
RoutineHandle VantelWebRequestService<Copy>::Send(TypedRequest request, RequestCallback onComplete,
                                                  ProgressCallback onProgress, const HttpFields& headers) {
    // Deactivating the object ends the routines, and nobody must join what they left behind.
    std::erase_if(_activeRequests, [](const auto& active) { return !active.second->Routine.IsRunning(); });

    WebRequest& web = request.Web();
    Entry entry = web.Method() == HttpMethod::Post ? nullptr : Find(web.Url(), web.Method());
    if (!entry) {
        for (const auto& [name, value] : headers) web.SetHeader(name, value);
        web.SetTimeout(RequestTimeout);
        request.SetMissingFileUrl(_missingFileUrl);

        entry = MakeShared<RequestReference>();
        entry->Request = MakeShared<TypedRequest>(std::move(request));
        entry->Routine = this->StartRoutine(Send_Co(entry));
        _activeRequests.emplace(web.Url(), entry);
    }
    entry->Callers.push_back({std::move(onComplete), std::move(onProgress)});
    return entry->Routine;
}

template <class Copy>
Routine VantelWebRequestService<Copy>::Send_Co(Entry entry) {
    WebRequest& web = entry->Request->Web();
    if (_verbose) Log::Info("Sending Web Request: {}", web.Url());
    co_await NextFrame{};

    web.Send();
    entry->Sent = true;
    while (!web.Done()) {
        InvokeCallback(entry, [&](const Callbacks& caller) { Notify(caller.onProgress, web.Progress()); });
        co_await NextFrame{};
    }
    co_await entry->Request->Decoding();
    Complete(entry);
    if (_verbose) Log::Info("Web Request Complete: {}", web.Url());
}

template <class Copy>
void VantelWebRequestService<Copy>::Cancel(const std::string& url) {
    const auto [first, last] = _activeRequests.equal_range(url);
    const std::multimap<std::string, Entry> cancelled(first, last);
    _activeRequests.erase(first, last);
    for (const auto& [key, entry] : cancelled) {
        entry->Request->Abort();
        Complete(entry);
        entry->Routine.Stop();
    }
}

template <class Copy>
void VantelWebRequestService<Copy>::Complete(const Entry& entry) {
    std::erase_if(_activeRequests, [&](const auto& active) { return active.second == entry; });
    InvokeCallback(entry, [&](const Callbacks& caller) { Notify(caller.onComplete, entry->Request); });
    entry->Callers.clear();
}

template <class Copy>
void VantelWebRequestService<Copy>::InvokeCallback(const Entry& entry,
                                                   const std::function<void(const Callbacks&)>& action) {
    // By index and on a copy, since a callback may join the request or cancel it.
    for (std::size_t i = 0; i < entry->Callers.size(); ++i) {
        Contain([&action, caller = entry->Callers[i]] { action(caller); });
    }
}

template <class Copy>
auto VantelWebRequestService<Copy>::Find(const std::string& url, HttpMethod method) const -> Entry {
    const auto [first, last] = _activeRequests.equal_range(url);
    const auto found =
        std::find_if(first, last, [&](const auto& active) { return active.second->Request->Web().Method() == method; });
    return found == last ? nullptr : found->second;
}

template <class Copy>
bool VantelWebRequestService<Copy>::IsActiveRequest(const std::string& url) const {
    const auto [first, last] = _activeRequests.equal_range(url);
    return std::any_of(first, last, [](const auto& active) { return active.second->Sent; });
}

template <class Copy>
Shared<TypedRequest> VantelWebRequestService<Copy>::GetRequestOperation(const std::string& url) const {
    const Entry entry = Find(url, HttpMethod::Get);
    return entry && entry->Sent ? entry->Request : nullptr;
}

template class VantelWebRequestService<HostCopy>;
template class VantelWebRequestService<Venturis::VenturisCopy>;

} // namespace Pelmar::Common
