/*
 * Plays a wearable by comparing stored times with the unscaled clock: no timer runs, and each
 * query works out the state afresh. A search and a link both begin by clearing the two times, so
 * only one of them is under way at once.
 */
#include "host/phone/SimulatedWearable.h"

#include "engine/runtime/Clock.h"

using namespace Vantel;

namespace Halcyra {
namespace {

constexpr double SearchTime = 0.8;
constexpr double LinkTime = 0.6;

std::string NameOf(int productType) {
    switch (productType) {
        case 1: return "Tonvo Orvik";
        case 2: return "Tonvo Mirak";
        case 3: return "Tonvo Sendra";
        default: return "Tonvo prototype";
    }
}

} // namespace

void SimulatedWearable::SetInRange(std::optional<int> productType) {
    // Setting the same product type again keeps the link. A search under way goes on in either
    // case.
    if (std::exchange(_productType, productType) != productType) _linkedAt.reset();
}

void SimulatedWearable::Search() {
    Rest();
    _foundAt = Clock::UnscaledNow() + SearchTime;
}

std::vector<WearableDevice> SimulatedWearable::Found() const {
    // A search begun at 10 s finds nothing before 10.8 s.
    if (!_productType || !_foundAt || Clock::UnscaledNow() < *_foundAt) return {};
    return {{NameOf(*_productType), *_productType}};
}

void SimulatedWearable::Link(const WearableDevice& device) {
    Rest();
    // An empty optional equals no number, so with nothing in range the state stays `None`.
    if (device.productType == _productType) _linkedAt = Clock::UnscaledNow() + LinkTime;
}

WearableRadio::LinkState SimulatedWearable::State() const {
    if (!_linkedAt) return LinkState::None;
    return Clock::UnscaledNow() < *_linkedAt ? LinkState::Pending : LinkState::Up;
}

void SimulatedWearable::Rest() {
    _foundAt.reset();
    _linkedAt.reset();
}

} // namespace Halcyra
