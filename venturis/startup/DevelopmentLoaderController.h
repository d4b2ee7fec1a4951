#pragma once

#include "core/HostCopy.h"
#include "engine/canvas/RectTransform.h"
#include "venturis/startup/BundledStart.h"

/// The development loader on the host's copy of the framework. It runs each time it is enabled, shows its progress on
/// a bar, and waits for the network only when it has something to download.
class DevelopmentLoaderController final : public Vantel::Component,
                                          public Pelmar::Common::BundledStart<Pelmar::HostCopy> {
public:
    static void Describe(Vantel::Type<DevelopmentLoaderController>& type);

    /// Each file has an equal share of the bar.
    void UpdateProgress(int elementIdx, float progress) override;

private:
    void OnEnable() override { _loading = StartRoutine(LoadDependencies()); }
    void OnDisable() override { _loading.Stop(); }

    Vantel::Routine LoadDependencies();
    Vantel::Routine BeforeDownload() override;
    void OnDownloadFailed(const Pelmar::Error& error) override;
    void FillBar(float share);

    /// Its right anchor moves from 0 to 1. Without one, the loader loads all the same.
    Vantel::Handle<Vantel::RectTransform> _progress;
    Vantel::RoutineHandle _loading;
};
