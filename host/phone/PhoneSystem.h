#pragma once

#include "engine/device/SystemServices.h"

namespace Halcyra {

class Output;

/// The simulated phone's operating system. What the app asks of it becomes a `device` line of the output, and never
/// reaches the desktop's own browser.
class PhoneSystem : public Vantel::SystemServices {
public:
    explicit PhoneSystem(Output& output) : _output(output) {}

    void Vibrate() override;
    void OpenUrl(std::string_view url) override;
    void CopyToClipboard(std::string_view text) override;
    Vantel::MemoryFigures Memory() const override;

private:
    Output& _output;
};

/// The memory that this process holds.
std::int64_t ResidentBytes();

} // namespace Halcyra
