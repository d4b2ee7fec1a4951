#pragma once

#include <memory>
#include <mutex>

#include "core/native/NativePermission.h"
#include "engine/java/Java.h"

namespace Pelmar::Common {

/// One platform's way of granting permissions.
template <class Copy>
class IRuntimePermission {
public:
    using Callback = typename NativePermission<Copy>::Callback;

    virtual ~IRuntimePermission() = default;

    virtual bool IsPermissionGranted(typename Copy::PermissionTypes type) = 0;
    virtual void RequestPermission(typename Copy::PermissionTypes type, Callback callback) = 0;
};

/// Asks the Java plug-in, which holds on to this object until it has replied, on a thread of its own.
template <class Copy>
class AndroidRuntimePermission final : public IRuntimePermission<Copy>,
                                       public Vantel::JavaCallback,
                                       public std::enable_shared_from_this<AndroidRuntimePermission<Copy>> {
public:
    using typename IRuntimePermission<Copy>::Callback;

    bool IsPermissionGranted(typename Copy::PermissionTypes type) override;
    void RequestPermission(typename Copy::PermissionTypes type, Callback callback) override;

    std::string_view InterfaceName() const override { return "com.pelmarwerk.core.permission.PermissionCallback"; }
    void Invoke(std::string_view method, const Vantel::JavaArguments& arguments) override;

    /// Only the first reply counts. One that cannot be read denies an unknown permission.
    void PermissionRequestCallbackInternal(const std::string& message);

private:
    struct Reply {
        std::string permission;
        std::string grantResult;
    };

    /// Throws `std::runtime_error` for some malformed texts.
    static Reply ReadReply(const std::string& message);

    Vantel::JavaObject _permissionGranter{"com.pelmarwerk.core.permission.NativePermission"};
    std::mutex _mutex;
    Callback _callback;
};

/// Grants everything at once.
template <class Copy>
class IOSRuntimePermission final : public IRuntimePermission<Copy> {
public:
    using typename IRuntimePermission<Copy>::Callback;

    bool IsPermissionGranted(typename Copy::PermissionTypes) override { return true; }
    void RequestPermission(typename Copy::PermissionTypes type, Callback callback) override {
        if (callback) callback(type, PermissionStatus::Granted);
    }
};

/// Grants what is requested at once, and remembers it in the stored settings.
template <class Copy>
class EditorRuntimePermission final : public IRuntimePermission<Copy> {
public:
    using typename IRuntimePermission<Copy>::Callback;

    static constexpr std::string_view PermissionKey = "Permission.{0}";

    bool IsPermissionGranted(typename Copy::PermissionTypes type) override;
    void RequestPermission(typename Copy::PermissionTypes type, Callback callback) override;
};

} // namespace Pelmar::Common

namespace Pelmar::Native {

using IRuntimePermission = Common::IRuntimePermission<HostCopy>;
using AndroidRuntimePermission = Common::AndroidRuntimePermission<HostCopy>;
using IOSRuntimePermission = Common::IOSRuntimePermission<HostCopy>;
using EditorRuntimePermission = Common::EditorRuntimePermission<HostCopy>;

} // namespace Pelmar::Native
