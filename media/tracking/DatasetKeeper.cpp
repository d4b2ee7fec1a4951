/*
 * Keeps a list of named datasets and takes them through their life in the image tracker. A record
 * is added first; creating it writes its files, loads them and subscribes to the status of its
 * targets, and only then can it be activated, deactivated or destroyed. A record whose Dataset is
 * set counts as created, and the other calls go by that. The tracker is looked up for each call
 * and may be absent.
 */
#include "media/tracking/DatasetKeeper.h"

#include "engine/ar/ArSession.h"
#include "engine/ar/ImageTracker.h"
#include "engine/assets/TextAsset.h"
#include "engine/device/Storage.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Strings.h"
#include "media/tracking/CallbackTrackableEventHandler.h"
#include "media/twins/TrakvaneService.h"

using namespace Vantel;

namespace Pelmar::Common {
namespace {

// The length is given because the text holds a null character, at which a view made without it
// would end after two characters.
constexpr std::string_view ForbiddenInNames{"/\\\0", 3};

Handle<ImageTracker> TargetTracker() {
    return ArSession::Get().GetImageTracker();
}

Shared<Dataset> LoadDataset(ImageTracker& tracker, const std::filesystem::path& xmlFile) {
    if (!DatasetFiles::Exist(xmlFile)) {
        Log::Error("DataSet.Exists failed {}", xmlFile.string());
        return {};
    }
    Shared<Dataset> dataset = tracker.CreateDataset();
    if (tracker.Load(*dataset, xmlFile)) return dataset;

    Log::Error("DataSet.Load failed {}", xmlFile.string());
    // The tracker already has the dataset when the loading fails, so it must be destroyed there
    // and not just dropped.
    if (!tracker.DestroyDataset(dataset, ImageTracker::TargetObjects::Destroy)) {
        Log::Error("The tracker could not destroy the dataset");
    }
    return {};
}

} // namespace

template <class Copy, class Record>
void DatasetKeeper<Copy, Record>::Describe(Type<DatasetKeeper>& type) {
    type.Field("_dataSets", &DatasetKeeper::_dataSets);
}

template <class Copy, class Record>
Record* DatasetKeeper<Copy, Record>::Find(const std::string& name) {
    const auto found = std::ranges::find(_dataSets, name, &Record::Name);
    // Points into the vector, so it holds only until a record is added or erased.
    return found == _dataSets.end() ? nullptr : &*found;
}

template <class Copy, class Record>
Shared<Dataset> DatasetKeeper<Copy, Record>::Created(const std::string& name) {
    const Record* record = Find(name);
    // Null for an unknown name, for a record not yet created and when there is no tracker. Callers
    // that get a dataset can therefore use the tracker without a test of their own.
    return record && TargetTracker() ? record->Dataset : nullptr;
}

template <class Copy, class Record>
void DatasetKeeper<Copy, Record>::AddDataset(Record dataset) {
    // Names stay unique in this way, which matters because Find stops at the first match. The
    // record already there is kept.
    if (Find(dataset.Name)) return Log::Error("A Dataset by that name [{}] Already exists", dataset.Name);
    _dataSets.push_back(std::move(dataset));
}

template <class Copy, class Record>
void DatasetKeeper<Copy, Record>::AddDatasets(const std::vector<Record>& datasets) {
    for (const Record& dataset : datasets) AddDataset(dataset);
}

template <class Copy, class Record>
bool DatasetKeeper<Copy, Record>::CreateDataset(const std::string& datasetName) {
    if (!TargetTracker()) return false;
    Record* record = Find(datasetName);
    if (!record) {
        Log::Error("Dataset [{}] Not Found", datasetName);
        return false;
    }
    if (record->Dataset) {
        Log::Error("Dataset [{}] Already exists", datasetName);
        return false;
    }
    // After a failure this stays empty, so the creation can be tried again.
    record->Dataset = CreateDataSet(*TargetTracker(), *record);
    return bool{record->Dataset};
}

template <class Copy, class Record>
void DatasetKeeper<Copy, Record>::CreateDatasets() {
    if (!TargetTracker()) return;
    for (Record& record : _dataSets) {
        // Records already created are passed over in silence, whereas CreateDataset reports them
        // as an error. One failure does not stop the rest.
        if (!record.Dataset) record.Dataset = CreateDataSet(*TargetTracker(), record);
    }
}

template <class Copy, class Record>
Shared<Dataset> DatasetKeeper<Copy, Record>::CreateDataSet(ImageTracker& tracker, const Record& record) {
    // The cache is used only if both assets are set; with either missing, WriteOwnFiles has to
    // provide the path.
    const XmlFile xmlFile = record.DataSetXml && record.DataSetDat
                                ? WriteToCache(record.Name, record.DataSetXml->Content(), record.DataSetDat->Content())
                                : WriteOwnFiles(record);
    Shared<Dataset> dataset = xmlFile ? LoadDataset(tracker, *xmlFile) : nullptr;
    if (!dataset) return {};

    for (const Handle<TrackedTarget>& target : tracker.Targets()) {
        // The tracker may also list targets of other datasets, which must not be renamed or
        // subscribed to here.
        if (!dataset->Contains(*target)) continue;
        target->Object().SetName(target->TargetName());
        Adopt(target->Object())->onTrackingStatusChanged.Add(this, &DatasetKeeper::OnTrackingStatusChanged);
    }
    return dataset;
}

template <class Copy, class Record>
auto DatasetKeeper<Copy, Record>::WriteToCache(const std::string& name, ByteView xml, ByteView dat) -> XmlFile {
    // The name "cars" gives cars.dat and then cars.xml. The path of the second is returned, since
    // loading starts from the XML, and it is not written if the first fails.
    if (!Write(Storage::CacheFolder(), name, ".dat", dat)) return {};
    return Write(Storage::CacheFolder(), name, ".xml", xml);
}

template <class Copy, class Record>
auto DatasetKeeper<Copy, Record>::Write(const std::filesystem::path& folder, const std::string& name,
                                        std::string_view ending, ByteView content) -> XmlFile {
    // The name becomes part of a path, so separators and ".." are refused: "a/b" would land in
    // another folder. An empty name would leave a file with nothing but its ending.
    if (name.empty() || name.find_first_of(ForbiddenInNames) != name.npos || Strings::Contains(name, "..")) {
        Log::Error("A dataset may not be called [{}]", name);
        return {};
    }
    const std::filesystem::path file = folder / (name + std::string{ending});
    try {
        Files::WriteAtomically(file, content);
        return file;
    } catch (const std::system_error& error) {
        // Only system errors become an empty result; other exceptions go on to the caller.
        Log::Error("The dataset [{}] cannot be written: {}", name, error.what());
        return {};
    }
}

template <class Copy, class Record>
void DatasetKeeper<Copy, Record>::ActivateDataSet(const std::string& datasetName) {
    if (const Shared<Dataset> dataset = Created(datasetName)) TargetTracker()->Activate(dataset);
}

template <class Copy, class Record>
void DatasetKeeper<Copy, Record>::ActivateDataSets() {
    // Records that were not created are passed over, as Created gives null for them.
    for (const Record& record : _dataSets) ActivateDataSet(record.Name);
}

template <class Copy, class Record>
void DatasetKeeper<Copy, Record>::DeactivateDataSet(const std::string& datasetName) {
    if (const Shared<Dataset> dataset = Created(datasetName)) TargetTracker()->Deactivate(dataset);
}

template <class Copy, class Record>
void DatasetKeeper<Copy, Record>::DeactivateDataSets() {
    for (const Record& record : _dataSets) DeactivateDataSet(record.Name);
}

template <class Copy, class Record>
void DatasetKeeper<Copy, Record>::DestroyDataset(const std::string& datasetName) {
    const Shared<Dataset> dataset = Created(datasetName);
    if (!dataset) return;
    // The objects are destroyed here, which is why the tracker is told to keep them in the next
    // call.
    TargetTracker()->DestroyTargetObjects(*dataset);
    if (!TargetTracker()->DestroyDataset(dataset, ImageTracker::TargetObjects::Keep)) {
        return Log::Error("Could not destroy dataset");
    }
    // The whole record goes, so the dataset must be added again before it can be created again. If
    // the tracker refuses, the record stays.
    std::erase_if(_dataSets, [&](const Record& record) { return record.Dataset == dataset; });
}

template <class Copy, class Record>
void DatasetKeeper<Copy, Record>::DestroyDatasets() {
    // The tracker lets go of them too: a forgotten dataset that stayed active would go on being sought, and each
    // restart would add another.
    const Handle<ImageTracker> tracker = TargetTracker();
    for (const Record& record : _dataSets) {
        // A record that was never created has nothing in the tracker to undo.
        if (!record.Dataset || !tracker) continue;
        tracker->DestroyTargetObjects(*record.Dataset);
        tracker->Deactivate(record.Dataset);
        tracker->DestroyDataset(record.Dataset, ImageTracker::TargetObjects::Keep);
    }
    // The list is emptied even without a tracker.
    _dataSets.clear();
}

template <class Copy, class Record>
Handle<TrackedTarget> DatasetKeeper<Copy, Record>::GetTrackableBehaviour(std::string_view trackableName) {
    if (!TargetTracker()) return {};
    // Searches the targets of the whole tracker, not just those of this list, and returns the
    // first with that name.
    for (const Handle<TrackedTarget>& target : TargetTracker()->Targets()) {
        if (target->TargetName() == trackableName) return target;
    }
    return {};
}

template class DatasetKeeper<HostCopy, Services::PelmarDataSet>;
template class DatasetKeeper<Venturis::VenturisCopy, Venturis::PelmarDataSet>;

} // namespace Pelmar::Common
