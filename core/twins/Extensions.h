#pragma once

#include "core/utils/Extensions.h"

namespace Pelmar::Venturis {

namespace MatrixExtensions = Utils::MatrixExtensions;

/// The part of the host's helpers that this copy has.
namespace Extensions {

using Pelmar::Extensions::BitMaskAttribute;
using Pelmar::Extensions::Concat;
using Pelmar::Extensions::CopyTo;
using Pelmar::Extensions::CycleValue;
using Pelmar::Extensions::DestroyChildren;
using Pelmar::Extensions::EpochTimestamp;
using Pelmar::Extensions::EpochTimestampMilliseconds;
using Pelmar::Extensions::EpochTimestampTicks;
using Pelmar::Extensions::FindObjectsOfTypeIncludingInactive;
using Pelmar::Extensions::FixAspectRatio;
using Pelmar::Extensions::FromMatrix;
using Pelmar::Extensions::GetChildCountRecursive;
using Pelmar::Extensions::GetChildren;
using Pelmar::Extensions::GetPoints;
using Pelmar::Extensions::IsInTheFuture;
using Pelmar::Extensions::Resize;
using Pelmar::Extensions::Reverse;
using Pelmar::Extensions::SetLayer;
using Pelmar::Extensions::SetNativeSizeWithCurrentAnchors;
using Pelmar::Extensions::SetRotationWithSmoothing;
using Pelmar::Extensions::SetTo;
using Pelmar::Extensions::SetToLocal;
using Pelmar::Extensions::Shuffle;
using Pelmar::Extensions::ToBits;
using Pelmar::Extensions::ToColor;
using Pelmar::Extensions::ToDateTime;
using Pelmar::Extensions::ToHex;
using Pelmar::Extensions::ToSprite;
using Pelmar::Extensions::ToSprites;

} // namespace Extensions
} // namespace Pelmar::Venturis
