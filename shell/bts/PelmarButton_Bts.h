#pragma once

#include "shell/catalogue/ExperienceData.h"
#include "ui/buttons/PelmarButton.h"

namespace Pelmar::UI {

/// The button of one node in the collection tray.
class PelmarButton_Bts final : public PelmarButton {
public:
    void Setup(BtsData data) { _data = std::move(data); }
    const BtsData& Data() const { return _data; }

private:
    BtsData _data;
};

} // namespace Pelmar::UI
