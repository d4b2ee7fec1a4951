#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Vantel {
class Image;
}

namespace KavrenTrainer {

/// Flashes an image to show damage.
class HealthIndicator final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<HealthIndicator>& type);

    void ShowDamage();

private:
    void OnStart() override;

    Vantel::Color damageColor{1, 0, 0, 1};
    Vantel::Handle<Vantel::Image> damageImage; ///< When unset, its own.
};

} // namespace KavrenTrainer
