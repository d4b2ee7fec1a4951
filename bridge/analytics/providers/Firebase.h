#pragma once

#include "bridge/analytics/AnalyticsService.h"

// These keep a place for an SDK that is not part of the app: they are wired to each other, and send nothing.

namespace Pelmar::Services {

class FirebaseService final : public Service {
public:
    Vantel::Event<> Evt_FirebaseEnabled;
    Vantel::Event<> Evt_FirebaseDisabled;

    bool Enabled() const { return _enabled; }
    /// Without the SDK it never completes.
    void Enable(const std::function<void(bool)>& /*onComplete*/) {}
    void Disable();
    void DeleteCollectedData() {}

protected:
    void Setup() override {}
    void Cleanup() override { Disable(); }

private:
    bool _enabled = false;
};

class FirebaseAnalyticsService final : public AnalyticsService {
public:
    void DeleteCollectedData() override { _firebaseService->DeleteCollectedData(); }

protected:
    Vantel::Routine Load() override;
    void Cleanup() override;
    std::vector<Editor::RequireService> Requirements() const override;

    void OnEnabled() override;
    void OnDisabled() override { _firebaseService->Disable(); }
    void ReportEvent(const std::string&, const AnalyticsMap&) override {}

private:
    void Evt_OnFirebaseEnabled() {}
    void Evt_OnFirebaseDisabled() {}

    Vantel::Handle<FirebaseService> _firebaseService;
};

class FirebaseNotificationService final : public Service {
protected:
    Vantel::Routine Load() override { co_return; }
    void Setup() override {}
    void Cleanup() override {}
    std::vector<Editor::RequireService> Requirements() const override;

private:
    /// Nothing sets it: without the SDK there are no notifications to take from the service.
    Vantel::Handle<FirebaseService> _firebaseService;
};

} // namespace Pelmar::Services
