#pragma once

#include "engine/device/Marketing.h"

namespace Halcyra {

class Output;

/// Gives the simulated phone an advertising id, and shows custom analytics events as `device` lines.
class PhoneMarketing : public Vantel::Marketing {
public:
    explicit PhoneMarketing(Output& output) : _output(output) {}

    void RequestAdvertisingId(OnAdvertisingId onAnswer) override;
    void ReportCustomEvent(const std::string& name, const Fields& fields) override;

private:
    Output& _output;
};

} // namespace Halcyra
