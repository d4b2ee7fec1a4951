#include <numeric>

#include "content/fetch/AssetService.h"
#include "content/requests/IRequestServices.h"
#include "core/twins/Error.h"
#include "core/twins/Json.h"
#include "core/utils/extensions/Visuals.h"
#include "engine/render/Texture.h"
#include "engine/routine/OnWorker.h"
#include "engine/runtime/Clock.h"

using namespace Vantel;

namespace Pelmar::Common {

template <class Copy>
Routine AssetService<Copy>::GetTexture2D_Co(std::string localPath, OnComplete<Texture> onComplete,
                                            DownloadCallback isBeingDownloaded, ProgressCallback onProgress) {
    const auto prepare = [onComplete](const Shared<Texture>& texture, const Error& error) {
        if (error.WasThrown()) return onComplete(DefaultTexture(), error);
        texture->SetWrap(TextureWrap::Clamp);
        texture->SetFilter(TextureFilter::Bilinear);
        onComplete(texture, error);
    };
    return GetFile<Texture>(std::move(localPath), prepare, isBeingDownloaded, onProgress);
}

template <class Copy>
Routine AssetService<Copy>::GetSprite_Co(std::string localPath, OnComplete<Sprite> onComplete,
                                         DownloadCallback isBeingDownloaded, ProgressCallback onProgress,
                                         Vec4 borders) {
    const auto cut = [localPath, onComplete, borders](const Shared<Texture>& texture, const Error& error) {
        error.Log({}, localPath);
        onComplete(Extensions::ToSprite(texture, borders), error);
    };
    return GetTexture2D_Co(localPath, cut, isBeingDownloaded, onProgress);
}

template <class Copy>
RoutineHandle AssetService<Copy>::GetSprite(std::string localPath, OnComplete<Sprite> onComplete,
                                            DownloadCallback isBeingDownloaded, ProgressCallback onProgress,
                                            Vec4 borders) {
    return this->StartRoutine(GetSprite_Co(std::move(localPath), onComplete, isBeingDownloaded, onProgress, borders));
}

template <class Copy>
Routine AssetService<Copy>::GetJson_Co(std::string localPath, OnComplete<typename Copy::Json> onComplete,
                                       DownloadCallback isBeingDownloaded, ProgressCallback onProgress) {
    Operation<Copy, Shared<TextAsset>> text;
    const auto keep = [&](const Shared<TextAsset>& asset, const Error& error) { text.Resolve(asset, error); };
    co_await GetTextAsset(localPath, keep, isBeingDownloaded, onProgress);
    if (text.Failed()) co_return onComplete({}, text.Error());

    co_await GetJsonFromStr_Co(text.Obj()->Text(),
                               [&](const auto& json, Error error) { onComplete(json, error.AddInfo(localPath)); });
}

template <class Copy>
Routine AssetService<Copy>::GetJsonFromStr_Co(std::string jsonStr, OnComplete<typename Copy::Json> onComplete) {
    using ErrorType = typename Copy::ErrorType;

    const auto parse = OnWorker([text = std::move(jsonStr)] { return MakeShared<typename Copy::Json>(text); });
    for (float waited = 0; !parse.Done(); co_await NextFrame{}) {
        waited += Clock::FrameTime();
        if (waited >= JsonReadTimeout) co_return onComplete({}, Error(ErrorType::JSONReadTimeout));
    }
    if (!parse.Value()) co_return onComplete({}, Error(ErrorType::BadJSON, parse.Error()));
    if (parse.Value()->FieldCount() == 0) co_return onComplete({}, Error(ErrorType::BadJSON, "JSON contains 0 fields"));
    onComplete(parse.Value(), {});
}

template <class Copy>
std::vector<ProgressCallback> AssetService<Copy>::AverageInto(ProgressCallback onProgress, std::size_t parts) {
    const auto slots = MakeShared<std::vector<float>>(parts);
    std::vector<ProgressCallback> reporters;
    for (std::size_t i = 0; i < parts; ++i) {
        reporters.push_back([slots, i, onProgress](float progress) {
            slots->at(i) = progress;
            Notify(onProgress, std::accumulate(slots->begin(), slots->end(), 0.0f) / static_cast<float>(slots->size()));
        });
    }
    return reporters;
}

template <class Copy>
Routine AssetService<Copy>::DownloadingGroup(DownloadKind kind, std::vector<std::string> urls,
                                             Completion<Copy, FileGroup> onComplete, ProgressCallback onProgress) {
    using Entry = Operation<Copy, Download>;
    const FileGroup group = MakeShared<std::vector<Entry>>(urls.size());
    const auto complete = [&](const Error& error) { onComplete(Operation<Copy, FileGroup>(group, error)); };

    const auto requests = Service<Copy>::template Get<IFileRequestService<Copy>>();
    if (!requests) co_return complete(Missing<IFileRequestService<Copy>>("IFileRequestService"));

    const auto progress = MakeShared<float>(urls.empty() ? 1.0f : 0.0f);
    const auto reporters = AverageInto([progress](float average) { *progress = average; }, urls.size());
    for (std::size_t i = 0; i < urls.size(); ++i) {
        const auto resolve = [this, group, i, url = urls[i]](const Download& result) {
            group->at(i).Resolve(result, FramedForGroup(result->Error(), url));
        };
        requests->DownloadAs(kind, urls[i], this->WhileAlive(resolve), reporters[i], {});
    }

    do {
        co_await NextFrame{};
        Notify(onProgress, *progress);
        for (const Entry& entry : *group) {
            if (entry.Resolved() && entry.Failed()) co_return complete(entry.Error());
        }
        if (!requests) co_return complete(Error(Copy::ErrorType::Canceled));
    } while (!std::ranges::all_of(*group, &Entry::Resolved));
    complete({});
}

} // namespace Pelmar::Common
