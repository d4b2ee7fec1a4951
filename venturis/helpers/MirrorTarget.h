#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "venturis/helpers/SyncMethod.h"

namespace Pelmar::Venturis {

/// Gives its object the world position and angles of another, axis by axis. `Sync` takes the goal; while the component
/// is enabled, the object is moved towards that in every frame.
class MirrorTarget final : public Vantel::Component {
public:
    using SyncMethod = Venturis::SyncMethod;

    struct VectorBool {
        static void Describe(Vantel::Type<VectorBool>& type);

        bool X = false;
        bool Y = false;
        bool Z = false;
    };

    /// Copies the first object with the tag below the target instead, where there is one.
    struct ChildSync {
        static void Describe(Vantel::Type<ChildSync>& type);

        bool Enable = false;
        std::string Tag;
    };

    struct Interpolation {
        static void Describe(Vantel::Type<Interpolation>& type);

        bool Enable = false;
        float Speed = 0; ///< Added to the blend in every frame.
    };

    static void Describe(Vantel::Type<MirrorTarget>& type);

    /// Does nothing without a target.
    void Sync();

    Vantel::Handle<Vantel::Transform> Target;
    SyncMethod SyncOn = SyncMethod::OnEnabling;
    VectorBool Position;
    VectorBool Rotation;
    /// Rounds what it copies to three decimal places, against the jitter of tracking.
    bool Stabilize = false;
    ChildSync ChildOverride;
    Interpolation Interpolate;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnStep() override;
    void OnDisable() override { _following.Stop(); }

    const Vantel::Transform& Source() const;
    std::optional<Vantel::Vec3> Goal(VectorBool axes, Vantel::Vec3 own, Vantel::Vec3 source) const;
    Vantel::Routine Following();

    std::optional<Vantel::Vec3> _position;
    std::optional<Vantel::Vec3> _rotation;
    float _progress = 0;
    Vantel::RoutineHandle _following;
};

} // namespace Pelmar::Venturis
