/*
 * Makes the shared gesture recognizer a class of this module, adding nothing.
 */
#pragma once

#include "media/input/GestureRecognizer.h"

namespace Pelmar::Venturis {

class GestureRecognizer final : public Common::GestureRecognizer {};

} // namespace Pelmar::Venturis
