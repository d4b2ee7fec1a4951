/*
 * Fetches the XML and DAT files of a dataset one after the other and hands both over as one
 * `PelmarDataSet`. The two fetches share one error, and the second starts only if the first
 * succeeded, so the caller gets both files or none.
 */
#include "content/fetch/PelmarDataSet.h"

#include "content/fetch/AssetService.h"
#include "engine/assets/TextAsset.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar {

void Common::DataSetRecord::Describe(Type<DataSetRecord>& type) {
    type.Field("Name", &DataSetRecord::Name);
    type.Field("DataSetXml", &DataSetRecord::DataSetXml);
    type.Field("DataSetDat", &DataSetRecord::DataSetDat);
}

RoutineHandle Services::AssetService::GetPelmarDataset(std::string name, std::string xmlLocalPath,
                                                       std::string datLocalPath, OnComplete<PelmarDataSet> onComplete,
                                                       Common::DownloadCallback isBeingDownloaded,
                                                       Common::ProgressCallback onProgress) {
    return StartRoutine(
        GetPelmarDataset_Co(name, xmlLocalPath, datLocalPath, onComplete, isBeingDownloaded, onProgress));
}

Routine Services::AssetService::GetPelmarDataset_Co(std::string name, std::string xmlLocalPath,
                                                    std::string datLocalPath, OnComplete<PelmarDataSet> onComplete,
                                                    Common::DownloadCallback isBeingDownloaded,
                                                    Common::ProgressCallback onProgress) {
    Error error;
    // Returns a routine that must be awaited here: `keep` refers to locals of this coroutine,
    // which have to outlive the fetch.
    const auto fetch = [&](const std::string& path, Bytes& file, float progressSoFar) {
        const auto keep = [&file, &error](const Bytes& fetched, const Error& outcome) {
            file = fetched;
            error = outcome;
        };
        // Each file counts for half of the progress: at 0.4 of the second one the caller hears 0.5
        // + 0.4 / 2 = 0.7.
        const auto report = [onProgress, progressSoFar](float p) { Common::Notify(onProgress, progressSoFar + p / 2); };
        return GetBytes_Co(path, keep, isBeingDownloaded, report);
    };

    Bytes xml, dat;
    co_await fetch(xmlLocalPath, xml, 0);
    if (!error.WasThrown()) co_await fetch(datLocalPath, dat, 0.5f);
    if (error.WasThrown()) co_return onComplete({}, error);
    onComplete(MakeShared<PelmarDataSet>(name, std::move(xml), std::move(dat)), Error());
}

} // namespace Pelmar
