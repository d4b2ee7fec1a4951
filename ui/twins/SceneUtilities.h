/*
 * Derives this namespace's own final line drawer, grid scaler and transform copy from shared ones.
 * The last makes the inherited ApplyScale private, so users of this type cannot reach it.
 */
#pragma once

#include "core/twins/VenturisCopy.h"
#include "ui/scene/GridScaler.h"
#include "ui/scene/ScreenSpaceDraw.h"
#include "ui/scene/TransformCopy.h"

namespace Pelmar::Venturis {

class ScreenSpaceDraw final : public Common::LineDrawer<VenturisCopy> {};
class GridScaler final : public ::GridScaler {};

/// Always takes the scale too.
class TransformCopy final : public Pelmar::Utils::TransformCopy {
public:
    static void Describe(Vantel::Type<TransformCopy>& type);

private:
    using Pelmar::Utils::TransformCopy::ApplyScale;
};

} // namespace Pelmar::Venturis
