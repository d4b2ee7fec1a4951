#pragma once

#include "engine/reflect/Described.h"

namespace KavrenTrainer {

/// Two bounds, between which a value is drawn.
struct Range {
    static void Describe(Vantel::Type<Range>& type);

    double min = 0;
    double max = 0;

    float minf() const { return static_cast<float>(min); }
    float maxf() const { return static_cast<float>(max); }
    void SetMinf(float value) { min = value; }
    void SetMaxf(float value) { max = value; }
    float random() const;
};

} // namespace KavrenTrainer
