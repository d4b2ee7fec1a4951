/*
 * Gives the shell typed access to the scene's panels through one component. The handles are
 * private and have no setters: `Describe` exposes them by name, and the accessors dereference them
 * at the moment of the call.
 */
#pragma once

#include "shell/bts/Panel_Bts.h"
#include "shell/bts/Panel_CollectionTray.h"
#include "shell/panels/PanelLoader_Experience.h"
#include "shell/panels/PanelLoader_Home.h"
#include "shell/panels/PanelLoader_Preview.h"
#include "shell/panels/PanelLoader_ScanningFloor.h"
#include "shell/panels/Panel_Background.h"
#include "shell/panels/Panel_Banners.h"
#include "shell/timeline/PanelLoader_Timeline.h"

namespace Pelmar {

/// The scene's panels. Asking for one that the scene has not set throws.
class PanelRefs final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<PanelRefs>& type);

    // The caller gets a plain reference and no share in the panel, so it must not use it beyond
    // the panel's life.
    Panel_Background& Backgrounds() const { return *_backgrounds; }
    Panel_Banners& Banners() const { return *_banners; }
    Panel_CollectionTray& CollectionTray() const { return *_collectionTray; }
    Panel_Bts& Bts() const { return *_bts; }
    PanelLoader_Home& Home() const { return *_home; }
    PanelLoader_Timeline& Timeline() const { return *_timeline; }
    PanelLoader_Preview& Preview3DoF() const { return *_preview3DoF; }
    PanelLoader_Preview& Preview6DoF() const { return *_preview6DoF; }
    // One loader type serves both kinds of experience, as two separate panels. The start routines
    // hand each the `Data` of its matching preview before moving to it.
    PanelLoader_Experience& Experience3DoF() const { return *_experience3DoF; }
    PanelLoader_Experience& Experience6DoF() const { return *_experience6DoF; }
    PanelLoader_ScanningFloor& ScanningFloor() const { return *_scanningFloor; }

private:
    Vantel::Handle<Panel_Background> _backgrounds;
    Vantel::Handle<Panel_Banners> _banners;
    Vantel::Handle<Panel_CollectionTray> _collectionTray;
    Vantel::Handle<Panel_Bts> _bts;
    Vantel::Handle<PanelLoader_Home> _home;
    Vantel::Handle<PanelLoader_Timeline> _timeline;
    Vantel::Handle<PanelLoader_Preview> _preview3DoF;
    Vantel::Handle<PanelLoader_Preview> _preview6DoF;
    Vantel::Handle<PanelLoader_Experience> _experience3DoF;
    Vantel::Handle<PanelLoader_Experience> _experience6DoF;
    Vantel::Handle<PanelLoader_ScanningFloor> _scanningFloor;
};

} // namespace Pelmar
