#pragma once

#include "core/HostCopy.h"
#include "engine/canvas/Image.h"

namespace Pelmar::Common {

/// An image whose key stands for the path of its sprite. Enabled without a sprite, it asks the content fetch service
/// for that one, and takes its size.
template <class Copy>
class LocalizedImage : public Vantel::Image {
public:
    static void Describe(Vantel::Type<LocalizedImage>& type);

    std::string LocalizationKey;

protected:
    void OnEnable() override;
};

} // namespace Pelmar::Common

namespace Pelmar::UI {

class PelmarImage final : public Common::LocalizedImage<HostCopy> {};

} // namespace Pelmar::UI
