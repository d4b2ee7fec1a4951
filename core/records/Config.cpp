#include "core/records/Config.h"

#include "engine/device/Screen.h"

using namespace Vantel;

namespace Pelmar::Config {

float ScreenRatioHbyW() {
    return static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
}

float ScreenRatioWbyH() {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

} // namespace Pelmar::Config
