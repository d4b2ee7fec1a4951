#pragma once

#include <cstdint>
#include <memory>

namespace Vantel {

/// Something of which a render device keeps a copy. The device files its copy under `Identity`, renews it when
/// `Revision` has moved on, and frees it once the identity has expired; so neither has to outlive the other.
class DeviceResource {
public:
    DeviceResource() = default;
    DeviceResource(const DeviceResource&) = delete;
    DeviceResource& operator=(const DeviceResource&) = delete;

    std::weak_ptr<const void> Identity() const { return _revision; }
    /// Never 0.
    std::uint64_t Revision() const { return *_revision; }

protected:
    ~DeviceResource() = default;

    void Revise() { ++*_revision; }

private:
    std::shared_ptr<std::uint64_t> _revision = std::make_shared<std::uint64_t>(1);
};

} // namespace Vantel
