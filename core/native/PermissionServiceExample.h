#pragma once

#include "core/jobs/ThreadsafeQueue.h"
#include "core/native/NativePermission.h"
#include "engine/scene/Component.h"

namespace Vantel {
class Text;
}

/// A sample of how to ask for permissions: its operations are for buttons, and append each outcome to a label.
class PermissionServiceExample final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<PermissionServiceExample>& type);

    void CheckStorage() { CheckAndShow(Types::Storage); }
    void CheckCamera() { CheckAndShow(Types::Camera); }
    void CheckMicrophone() { CheckAndShow(Types::Microphone); }
    void GrantStorage() { Grant(Types::Storage); }
    void GrantCamera() { Grant(Types::Camera); }
    void GrantMicrophone() { Grant(Types::Microphone); }

    Vantel::Handle<Vantel::Text> Text;

private:
    using Types = Pelmar::Native::PermissionTypes;
    using Lines = Pelmar::Utils::ThreadsafeQueue<std::string>;

    /// Runs on the plug-in's thread, perhaps after this component is gone, so it sees only the queue.
    static void PermissionGrantedCallback(Lines& lines, Types type, Pelmar::Native::PermissionStatus status);

    void OnStep() override;
    void CheckAndShow(Types type);
    void Grant(Types type);
    void Append(const std::string& line);

    std::shared_ptr<Lines> _callbacks = std::make_shared<Lines>();
};
