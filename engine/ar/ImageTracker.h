#pragma once

#include "engine/ar/TrackedTarget.h"
#include "engine/ar/Tracker.h"

namespace Vantel {

/// The targets of one pair of `DatasetFiles`.
class Dataset {
public:
    bool Contains(const TrackedTarget& target) const;

private:
    friend class ImageTracker;

    std::vector<Shared<const ImageTarget>> _targets;
};

/// Looks for the targets of the active datasets. One is `Tracked` while it is in view, and otherwise has `NoPose`.
class ImageTracker final : public Tracker {
public:
    enum class TargetObjects { Keep, Destroy };

    explicit ImageTracker(ArDevice& device) : Tracker(device, TrackerKind::Image) {}

    Shared<Dataset> CreateDataset();
    /// Makes an object in the active scene for each target. A failure is logged, and leaves the dataset as it was.
    bool Load(Dataset& dataset, const std::filesystem::path& xmlFile);
    /// False for a dataset that is active, or is not this tracker's.
    bool DestroyDataset(const Shared<Dataset>& dataset, TargetObjects objects);

    void Activate(const Shared<Dataset>& dataset);
    void Deactivate(const Shared<Dataset>& dataset) { std::erase(_activeDatasets, dataset); }

    const std::vector<Shared<Dataset>>& Datasets() const { return _datasets; }
    const std::vector<Shared<Dataset>>& ActiveDatasets() const { return _activeDatasets; }
    /// A snapshot, of all datasets.
    std::vector<Handle<TrackedTarget>> Targets() const;
    void DestroyTargetObjects(const Dataset& dataset);

private:
    friend class ArSession;

    /// `camera` is null while there is no image to look at.
    void Track(const Transform* camera);
    bool IsSought(const TrackedTarget& target) const;
    void Place(TrackedTarget& target, const Pose& sighted, const Transform& camera) const;

    std::vector<Shared<Dataset>> _datasets;
    std::vector<Shared<Dataset>> _activeDatasets;
    std::vector<Handle<TrackedTarget>> _targets;
};

} // namespace Vantel
