#pragma once

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

namespace Pelmar::Common {

/// Gives its object the rotation of the phone's back camera, from the gyroscope, for looking around without AR.
class Gyro : public Vantel::Component {
public:
    static void Describe(Vantel::Type<Gyro>& type);

    bool IsDisabled = false;
    bool IsInverted = false;

    void Reset(Vantel::Quat rotation);
    void ApplyGyroRotation();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;
};

} // namespace Pelmar::Common

namespace Pelmar::Utils {

class Gyro final : public Common::Gyro {};

} // namespace Pelmar::Utils
