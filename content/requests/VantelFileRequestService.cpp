#include "content/requests/VantelFileRequestService.h"

#include "content/requests/LastModified.h"
#include "content/requests/StallWatch.h"
#include "content/twins/RequestServices.h"
#include "core/twins/VantelAudioType.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Common {

template <class Copy>
void VantelFileRequestService<Copy>::ProgressSettings::Describe(Type<ProgressSettings>& type) {
    type.Field("CheckInterval", &ProgressSettings::CheckInterval);
    type.Field("Enabled", &ProgressSettings::Enabled);
    type.Field("IncrementRequired", &ProgressSettings::IncrementRequired);
}

template <class Copy>
void VantelFileRequestService<Copy>::Describe(Type<VantelFileRequestService>& type) {
    type.template Base<VantelWebRequestService<Copy>>();
    type.Field("_progressTimeout", &VantelFileRequestService::_progressTimeout);
}

template <class Copy>
template <class T>
TypedRequest VantelFileRequestService<Copy>::GetRequest(const std::string& url) {
    if constexpr (std::is_same_v<T, AudioClip>) {
        return TypedRequest{WebRequest::Get(url), typename Copy::VantelAudioType(url)};
    } else {
        return TypedRequest{WebRequest::Get(url), DownloadKindOf<T>};
    }
}

template <class Copy>
TypedRequest VantelFileRequestService<Copy>::GetRequest(DownloadKind kind, const std::string& url) {
    switch (kind) {
        case DownloadKind::Texture: return GetRequest<Texture>(url);
        case DownloadKind::AudioClip: return GetRequest<AudioClip>(url);
        case DownloadKind::Bundle: return GetRequest<Bundle>(url);
        case DownloadKind::Plain: break;
    }
    return GetRequest<Bytes>(url);
}

template <class Copy>
RoutineHandle VantelFileRequestService<Copy>::DownloadAs(DownloadKind kind, const std::string& url,
                                                         Completion onComplete, ProgressCallback onProgress,
                                                         const HttpFields& headers) {
    const auto complete = [onComplete](const Shared<TypedRequest>& request) {
        onComplete(MakeShared<VantelFileRequestResult<Copy>>(request));
    };
    const RoutineHandle routine = this->Send(GetRequest(kind, url), complete, std::move(onProgress), headers);
    if (_progressTimeout.Enabled && !this->GetRequestOperation(url)) this->StartRoutine(ProgressMonitor(url));
    return routine;
}

template <class Copy>
Routine VantelFileRequestService<Copy>::ProgressMonitor(std::string url) {
    co_await Until{[&] { return this->GetRequestOperation(url) || !this->HasRequest(url); }};

    const Shared<TypedRequest> request = this->GetRequestOperation(url);
    StallWatch watch{_progressTimeout.IncrementRequired, _progressTimeout.CheckInterval};
    while (request && !request->Web().Done()) {
        if (watch.Stalled(request->Web().Progress())) Cancel(url);
        co_await NextFrame{};
    }
}

template <class Copy>
RoutineHandle VantelFileRequestService<Copy>::GetFileSize(const std::string& url, Receiver<Copy, int> onComplete) {
    return this->Send(TypedRequest{WebRequest::Head(url)}, [onComplete](const Shared<TypedRequest>& request) {
        const VantelWebRequestResult<Copy> result{request};
        onComplete(result.template GetHeader<int>("Content-Length"), result.Error());
    });
}

template <class Copy>
RoutineHandle VantelFileRequestService<Copy>::GetLastModified(const std::string& url,
                                                              Receiver<Copy, DateTime> onComplete) {
    return this->Send(TypedRequest{WebRequest::Head(url)}, [onComplete](const Shared<TypedRequest>& request) {
        const VantelWebRequestResult<Copy> result{request};
        const auto date = ParseLastModified(result.template GetHeader<std::string>(LastModifiedHeader));
        onComplete(date.value_or(DateTime{}), result.Error());
    });
}

template class VantelFileRequestService<HostCopy>;
template class VantelFileRequestService<Venturis::VenturisCopy>;

} // namespace Pelmar::Common

VANTEL_TYPE(Pelmar::Services::VantelFileRequestService);
VANTEL_TYPE(Pelmar::Venturis::VantelFileRequestService);
