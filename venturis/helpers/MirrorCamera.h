#pragma once

#include "engine/scene/Component.h"
#include "venturis/helpers/SyncMethod.h"

namespace Vantel {
class Camera;
}

namespace Pelmar::Venturis {

/// Gives the camera on its object chosen settings of another.
class MirrorCamera final : public Vantel::Component {
public:
    using SyncMethod = Venturis::SyncMethod;

    /// Which settings are copied.
    struct CameraOptions {
        static void Describe(Vantel::Type<CameraOptions>& type);

        bool ClearFlags = false;
        bool Background = false;
        bool CullingMask = false;
        bool Projection = false; ///< The whole matrix, which overrules the next three.
        bool FOV = false;
        bool NearClipPlane = false;
        bool FarClipPlane = false;
        bool ViewportRect = false;
        bool Depth = false;
        bool RenderingPath = false;
        bool OcclusionCulling = false;
        bool HDR = false;
        bool MSAA = false;
        bool DynamicRes = false;
    };

    static void Describe(Vantel::Type<MirrorCamera>& type);

    /// Does nothing while the component is disabled.
    void Sync();

    /// Only `EveryFrame` can do without one.
    Vantel::Handle<Vantel::Camera> MirrorTarget;
    SyncMethod SyncOn = SyncMethod::OnEnabling;
    CameraOptions CameraSettings;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnStep() override;

    Vantel::Handle<Vantel::Camera> _camera;
};

} // namespace Pelmar::Venturis
