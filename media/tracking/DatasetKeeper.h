#pragma once

#include <filesystem>

#include "content/fetch/PelmarDataSet.h"
#include "core/services/Service.h"
#include "engine/ar/TrackingStatus.h"

namespace Vantel {
class ImageTracker;
class TrackedTarget;
} // namespace Vantel

namespace Pelmar::Common {

class TrackableEventHandler;

/// The part of an AR tracking service that keeps image-target datasets. A record is added, then created from files
/// that are written for it, then activated. One whose creation failed stays, and may be tried again.
///
/// Until there is an image tracker, records can only be added and forgotten.
template <class Copy, class Record>
class DatasetKeeper : public Service<Copy> {
public:
    using PelmarDataSet = Record;

    static void Describe(Vantel::Type<DatasetKeeper>& type);

    const std::vector<Record>& GetDataSets() const { return _dataSets; }
    /// A name that is taken is refused, with an error in the log.
    void AddDataset(Record dataset);
    void AddDatasets(const std::vector<Record>& datasets);

    /// Every failure is logged, but for that of a missing tracker.
    bool CreateDataset(const std::string& datasetName);
    void CreateDatasets();
    /// Gives each target an object, from which its status changes reach this service. Empty after a failure.
    virtual Vantel::Shared<Vantel::Dataset> CreateDataSet(Vantel::ImageTracker& tracker, const Record& record);

    void ActivateDataSet(const std::string& datasetName);
    void ActivateDataSets();
    void DeactivateDataSet(const std::string& datasetName);
    void DeactivateDataSets();

    /// Deactivate it first: otherwise only its targets' objects go, and the record stays.
    void DestroyDataset(const std::string& datasetName);
    /// Destroys the targets' objects, takes every dataset out of the tracker, and forgets every record.
    void DestroyDatasets();

    static Vantel::Handle<Vantel::TrackedTarget> GetTrackableBehaviour(std::string_view trackableName);

    virtual void OnTrackingStatusChanged(const std::string& target, Vantel::TrackingStatus prevStatus,
                                         Vantel::TrackingStatus nextStatus) = 0;

protected:
    using XmlFile = std::optional<std::filesystem::path>;

    /// Provides the files of a record that has no text assets.
    virtual XmlFile WriteOwnFiles(const Record& record) const = 0;
    /// Gives a target's object its parent and this copy's handler.
    virtual Vantel::Handle<TrackableEventHandler> Adopt(Vantel::SceneObject& target) const = 0;

    static XmlFile WriteToCache(const std::string& name, Vantel::ByteView xml, Vantel::ByteView dat);
    /// Refuses a name that could lead out of the folder. A failure is logged.
    static XmlFile Write(const std::filesystem::path& folder, const std::string& name, std::string_view ending,
                         Vantel::ByteView content);

private:
    Record* Find(const std::string& name);
    Vantel::Shared<Vantel::Dataset> Created(const std::string& name);

    std::vector<Record> _dataSets;
};

} // namespace Pelmar::Common
