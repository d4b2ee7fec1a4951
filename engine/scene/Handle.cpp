#include "engine/scene/Handle.h"

namespace Vantel {
namespace {

constinit std::vector<std::uint32_t> freeSlots;

} // namespace

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(LifeId::Generations.size()));
        LifeId::Generations.push_back(1);
    }
    _id = {freeSlots.back(), LifeId::Generations[freeSlots.back()]};
    freeSlots.pop_back();
}

void Tracked::Expire() {
    // A slot whose generations have run out is not used again.
    if (_id.Alive() && ++LifeId::Generations[_id.slot] != 0) freeSlots.push_back(_id.slot);
}

} // namespace Vantel
