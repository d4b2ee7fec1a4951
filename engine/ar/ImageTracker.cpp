/*
 * Loads datasets, makes an object for each of their targets, and moves those objects to where the
 * device sights their pictures. Loaded targets are shared between the dataset and their
 * components, and that identity ties an object to its dataset. `Track` compares sightings with the
 * live targets, but a target is placed only if an active dataset contains it.
 */
#include "engine/ar/ImageTracker.h"

#include <utility>

#include "engine/runtime/Fault.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Transform.h"

namespace Vantel {

bool Dataset::Contains(const TrackedTarget& target) const {
    // Compares addresses, not contents: the same picture loaded into two datasets makes two
    // distinct targets.
    return std::ranges::count(_targets, &target.Target(), &Shared<const ImageTarget>::Get) > 0;
}

Shared<Dataset> ImageTracker::CreateDataset() {
    return _datasets.emplace_back(MakeShared<Dataset>());
}

bool ImageTracker::Load(Dataset& dataset, const std::filesystem::path& xmlFile) {
    std::vector<ImageTarget> targets;
    try {
        // Everything is read before the dataset is touched, so a failed read adds no targets or
        // objects.
        targets = DatasetFiles::Read(xmlFile);
    } catch (const std::runtime_error& error) {
        Log::Error("The dataset [{}] cannot be read: {}", xmlFile.string(), error.what());
        return false;
    }
    for (ImageTarget& read : targets) {
        const auto& target = dataset._targets.emplace_back(MakeShared<ImageTarget>(std::move(read)));
        _targets.push_back(SceneObject::Create("Image target")->AddComponent<TrackedTarget>(target));
    }
    return true;
}

bool ImageTracker::DestroyDataset(const Shared<Dataset>& dataset, TargetObjects objects) {
    // The active check must come first, because `std::erase` already removes the dataset while
    // answering whether it was known.
    if (std::ranges::count(_activeDatasets, dataset) > 0 || std::erase(_datasets, dataset) == 0) return false;
    if (objects == TargetObjects::Destroy) DestroyTargetObjects(*dataset);
    return true;
}

void ImageTracker::Activate(const Shared<Dataset>& dataset) {
    const bool known = std::ranges::count(_datasets, dataset) > 0;
    if (known && std::ranges::count(_activeDatasets, dataset) == 0) _activeDatasets.push_back(dataset);
}

std::vector<Handle<TrackedTarget>> ImageTracker::Targets() const {
    std::vector<Handle<TrackedTarget>> targets = _targets;
    std::erase(targets, nullptr);
    return targets;
}

void ImageTracker::DestroyTargetObjects(const Dataset& dataset) {
    // Walks the copy that `Targets` returns, since the loop erases from `_targets`.
    for (const Handle<TrackedTarget>& target : Targets()) {
        if (!dataset.Contains(*target)) continue;
        target->Object().Destroy();
        std::erase(_targets, target);
    }
}

void ImageTracker::Track(const Transform* camera) {
    // Without a camera or while inactive there are no sightings, yet the loop still runs, so
    // tracked targets fall back to `NoPose`.
    const std::vector<Sighting> sightings = camera && IsActive() ? _device.PicturesInView() : std::vector<Sighting>{};
    for (const Handle<TrackedTarget>& target : Targets()) {
        const auto sighting = std::ranges::find_if(
            sightings, [&](const Sighting& seen) { return seen.likeness.Matches(target->Target().likeness); });
        const bool found = sighting != sightings.end() && IsSought(*target);
        if (found) Place(*target, sighting->pose, *camera);

        const TrackingStatus status = found ? TrackingStatus::Tracked : TrackingStatus::NoPose;
        // The new status is stored before the event is raised, and an unchanged one raises
        // nothing.
        const TrackingStatus previous = std::exchange(target->_status, status);
        if (previous != status) Contain([&] { target->OnStatusChanged.Raise(previous, status); });
    }
}

bool ImageTracker::IsSought(const TrackedTarget& target) const {
    return std::ranges::any_of(_activeDatasets,
                               [&](const Shared<Dataset>& active) { return active->Contains(target); });
}

/// Goes by way of the camera, which is right whether or not the device tracker moves that.
void ImageTracker::Place(TrackedTarget& target, const Pose& sighted, const Transform& camera) const {
    const Pose eye = _device.CameraPose();
    // The turn from the device's axes to the scene's. With equal rotations, an eye at (0, 1, 0), a
    // picture at (0, 1, -2) and a camera at (5, 0, 0), the target lands at (5, 0, -2).
    const Quat toScene = camera.Rotation() * glm::inverse(eye.rotation);
    target.GetTransform().SetPosition(camera.Position() + toScene * (sighted.position - eye.position));
    target.GetTransform().SetRotation(toScene * sighted.rotation);
}

} // namespace Vantel
