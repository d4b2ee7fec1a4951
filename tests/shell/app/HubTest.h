#pragma once

#include <gmock/gmock.h>

#include "shell/app/MobileApp.h"
#include "shell/app/PanelRefs.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingJava.h"

namespace Testing {

/// The shipped hub without a bridge, at its first popup. A test may edit the catalogue's records.
class HubTest : public EngineTest {
protected:
    HubTest();
    ~HubTest() override { StopEngine(); }

    static Vantel::Shared<Pelmar::ExperienceData> Record(std::string_view name);
    static bool Shows(std::string_view text);
    static bool Offers(std::string_view control);

    /// Runs until no transition runs and the overlay has lifted.
    void Settle();
    void GoTo(Pelmar::MobileAppState state);
    void Preview(std::string_view record);
    /// Starts a 3DoF experience, without the instructions.
    void Play(std::string_view record = "Lamplighters");

    RecordingJava java;
    Vantel::Handle<Pelmar::MobileApp> app;
    Vantel::Handle<Pelmar::PanelRefs> panels;
};

} // namespace Testing
