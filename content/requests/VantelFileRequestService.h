#pragma once

#include "content/requests/IRequestServices.h"
#include "content/requests/VantelWebRequestService.h"

namespace Pelmar::Common {

/// Downloads files, and cancels a download that has stalled.
template <class Copy>
class VantelFileRequestService : public VantelWebRequestService<Copy>, public IFileRequestService<Copy> {
public:
    using typename IFileRequestService<Copy>::Completion;

    /// A download must gain `IncrementRequired` of its whole length within every `CheckInterval` seconds.
    struct ProgressSettings {
        static void Describe(Vantel::Type<ProgressSettings>& type);

        float CheckInterval = 30;
        bool Enabled = true;
        float IncrementRequired = 0.01f;
    };

    static void Describe(Vantel::Type<VantelFileRequestService>& type);

    bool IsDownloading(const std::string& url) const override { return this->IsActiveRequest(url); }
    Vantel::RoutineHandle DownloadAs(DownloadKind kind, const std::string& url, Completion onComplete,
                                     ProgressCallback onProgress, const Vantel::HttpFields& headers) override;
    void Cancel(const std::string& url) override { VantelWebRequestService<Copy>::Cancel(url); }
    Vantel::RoutineHandle GetFileSize(const std::string& url, Receiver<Copy, int> onComplete) override;
    Vantel::RoutineHandle GetLastModified(const std::string& url, Receiver<Copy, DateTime> onComplete) override;

private:
    /// The request for a download of `T`: of a texture, of a sound of the type that the URL's file name promises, of
    /// a bundle, or of plain bytes for anything else.
    template <class T>
    static TypedRequest GetRequest(const std::string& url);
    static TypedRequest GetRequest(DownloadKind kind, const std::string& url);

    Vantel::Routine ProgressMonitor(std::string url);

    ProgressSettings _progressTimeout;
};

} // namespace Pelmar::Common

namespace Pelmar::Services {
class VantelFileRequestService final : public Common::VantelFileRequestService<HostCopy> {};
} // namespace Pelmar::Services
