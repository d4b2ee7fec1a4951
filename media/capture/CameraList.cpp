/*
 * Keeps cameras in drawing order, and switches their objects on for as long as a capture needs
 * them.
 */
#include "media/capture/CameraList.h"

#include <algorithm>

using namespace Vantel;

namespace Pelmar::Common {

void CameraList::Assign(Cameras cameras) {
    // The sort reads each camera's depth, so the empty handles must go first. Equal depths keep
    // their order, and a depth changed later counts only from the next change to the list.
    std::erase(cameras, nullptr);
    std::ranges::stable_sort(cameras, {}, [](const Handle<Camera>& camera) { return camera->Depth(); });
    _cameras = std::move(cameras);
}

void CameraList::Add(Handle<Camera> camera) {
    _cameras.push_back(camera);
    Assign(_cameras);
}

void CameraList::Remove(Handle<Camera> camera) {
    std::erase(_cameras, camera);
    Assign(_cameras);
}

CameraList::Cameras CameraList::Snapshot() const {
    Cameras cameras = _cameras;
    std::erase(cameras, nullptr);
    return cameras;
}

CameraActivation::CameraActivation(const CameraList::Cameras& cameras) {
    for (const Handle<Camera>& camera : cameras) {
        // Only those switched on here are noted, so cameras that were already on stay on.
        if (!camera->Object().ActiveSelf()) _activated.emplace_back(camera)->Object().SetActive(true);
    }
}

CameraActivation::~CameraActivation() {
    for (const Handle<Camera>& camera : _activated) {
        if (camera) camera->Object().SetActive(false);
    }
}

} // namespace Pelmar::Common
