#pragma once

#include "engine/canvas/Text.h"

namespace Pelmar::Venturis {

/// Keeps the text beside it in one case, whoever writes to it.
class OverrideCase final : public Vantel::Component {
public:
    enum class Case { Upper, Lower };

    static void Describe(Vantel::Type<OverrideCase>& type);

private:
    void OnEnable() override;
    void OnLateStep() override { Rewrite(); }
    void Rewrite();

    Case _case = Case::Upper;
    Vantel::Handle<Vantel::Text> _text;
};

} // namespace Pelmar::Venturis
