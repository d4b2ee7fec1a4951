#pragma once

#include "content/requests/IRequestResults.h"
#include "core/services/Service.h"
#include "core/utils/DateTime.h"

// Every operation that sends calls `onComplete` once, and returns the routine of the request, which can be awaited.

namespace Pelmar::Common {

template <class Copy>
class IFileRequestService : public virtual IService<Copy> {
public:
    using Completion = std::function<void(const Vantel::Shared<IFileRequestResult<Copy>>&)>;

    /// Whether a request for the URL has been sent and is not done.
    virtual bool IsDownloading(const std::string& url) const = 0;

    /// `T` says what the body is decoded into: a `Texture`, an `AudioClip`, a `Bundle`, or for any other type nothing.
    /// A download that joins one in flight gets that one's kind and headers.
    template <class T = Vantel::Bytes>
    Vantel::RoutineHandle Download(const std::string& url, Completion onComplete, ProgressCallback onProgress = {},
                                   const Vantel::HttpFields& headers = {}) {
        return DownloadAs(DownloadKindOf<T>, url, std::move(onComplete), std::move(onProgress), headers);
    }
    virtual Vantel::RoutineHandle DownloadAs(DownloadKind kind, const std::string& url, Completion onComplete,
                                             ProgressCallback onProgress, const Vantel::HttpFields& headers) = 0;

    virtual void Cancel(const std::string& url) = 0;

    /// In bytes; 0 after a failure.
    virtual Vantel::RoutineHandle GetFileSize(const std::string& url, Receiver<Copy, int> onComplete) = 0;
    /// In local time; the zero date-time after a failure, and for a header that is missing or no date.
    virtual Vantel::RoutineHandle GetLastModified(const std::string& url, Receiver<Copy, DateTime> onComplete) = 0;
};

template <class Copy>
class IApiRequestService : public virtual IService<Copy> {
public:
    using Completion = std::function<void(const Vantel::Shared<IApiRequestResult<Copy>>&)>;
    using HeadCompletion = std::function<void(const Vantel::Shared<IHeaderRequestResult<Copy>>&)>;

    virtual Vantel::RoutineHandle Get(const std::string& url, Completion onComplete,
                                      const Vantel::HttpFields& headers) = 0;
    virtual Vantel::RoutineHandle Head(const std::string& url, HeadCompletion onComplete,
                                       const Vantel::HttpFields& headers) = 0;
    /// Sends the payload as a form.
    virtual Vantel::RoutineHandle Post(const std::string& url, const Vantel::HttpFields& payload, Completion onComplete,
                                       const Vantel::HttpFields& headers) = 0;
};

} // namespace Pelmar::Common

namespace Pelmar::Services {

using IFileRequestService = Common::IFileRequestService<HostCopy>;
using IApiRequestService = Common::IApiRequestService<HostCopy>;

} // namespace Pelmar::Services
