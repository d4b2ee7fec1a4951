#include "shell/panels/PanelLoader.h"

#include "engine/assets/Bundles.h"

using namespace Vantel;

namespace Pelmar {

void PanelLoader::RequireData(const Shared<ExperienceData>& data) {
    if (!data) throw std::logic_error("No Data to load, make sure to assign it");
}

void PanelLoader::OnDisable() {
    // A panel is switched off as its fade ends, a few frames before it lets go of what it showed.
    constexpr float UnloadingTime = 0.1f;
    CallAfter(UnloadingTime, Bundles::ReleaseUnusedAssets);
}

} // namespace Pelmar
