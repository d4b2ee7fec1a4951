#pragma once

#include "engine/reflect/Data.h"
#include "tests/support/CanvasTest.h"
#include "tests/support/RecordingJava.h"
#include "trainer/game/GameManager.h"

namespace Testing {

/// The shipped game, opened through the bridge with settings of the test's own.
class TrainerTest : public CanvasTest {
public:
    TrainerTest();
    ~TrainerTest() override;

    /// A level that is over in a few seconds, with one pattern of two shots. `more` is further members of its JSON.
    static std::string Level(int phase, int level, std::string_view more = {});
    static std::string Settings(const std::vector<std::string>& levels, std::string_view progress = "[]",
                                std::string_view theme = "KAVREN");

    /// Runs until the first screen is up.
    void Open(std::string_view settings, bool debug = false);
    /// Waits for the control, as a player would.
    void TapWhenShown(std::string_view name);
    static bool Shows(std::string_view control);
    static std::string TextOf(std::string_view name);
    void Back();

    /// Points the phone at the droid, rolled that far to the left.
    void FaceDroid(float roll);
    /// Plays to the level's end like a practised player: follows the droid, and tilts towards the last warning.
    void PlayWell();
    /// Plays the current level with that result, as if from its last shot.
    void EndLevelWith(int blocks, int shots);

    /// The types of the events that the host has heard since this was last asked.
    std::vector<std::string> TakeEvents();
    std::string LastMessage(std::string_view type) const;

    template <class State>
    bool IsIn() const {
        return static_cast<bool>(game->State().As<State>());
    }

    RecordingJava java;
    Vantel::Handle<KavrenTrainer::GameManager> game;

private:
    std::size_t _takenCalls = 0;
};

} // namespace Testing
