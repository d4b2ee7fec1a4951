#pragma once

#include "engine/runtime/Shared.h"
#include "engine/scene/Event.h"
#include "ui/PelmarUIAsset.h"

namespace Pelmar::UI {

/// What one page shows. Whoever builds a carousel derives from it.
struct PelmarCarousel_PageData {
    virtual ~PelmarCarousel_PageData() = default;
};

/// One of the three views through which a carousel shows all its pages.
class PelmarCarousel_UIAsset : public PelmarUIAsset {
public:
    virtual void Load(Vantel::Shared<PelmarCarousel_PageData> data) = 0;
    /// Also called on a view that shows nothing.
    virtual void Unload() = 0;
    virtual void BroughtToFront() = 0;

    Vantel::Shared<PelmarCarousel_PageData> Data;
};

} // namespace Pelmar::UI

namespace Pelmar {

/// A page that is authored in the scene.
struct PelmarCarousel_PrebuiltPageData final : UI::PelmarCarousel_PageData {
    Vantel::Handle<Vantel::RectTransform> Page;
    int Index = 0;
};

/// The view of authored pages: it takes one from their container for as long as it shows it.
class PelmarCarousel_PrebuiltPage final : public UI::PelmarCarousel_UIAsset {
public:
    void Load(Vantel::Shared<UI::PelmarCarousel_PageData> data) override;
    void Unload() override;
    void BroughtToFront() override { Evt_BroughtToFront.Raise(); }

    Vantel::Event<> Evt_BroughtToFront;
    Vantel::Event<> Evt_Loaded;
    Vantel::Event<> Evt_Unloaded;
    Vantel::Handle<Vantel::RectTransform> PrebuiltPageContainer;

private:
    void MovePageTo(const Vantel::Handle<Vantel::Transform>& parent) const;
};

} // namespace Pelmar
