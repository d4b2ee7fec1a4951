#pragma once

#include <mutex>

#include <gmock/gmock.h>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "tests/support/Folders.h"

namespace Vantel::Packer {
class Project;
}

namespace Testing {

/// An engine on a manual clock, with a data folder of its own. The test fails on any warning, error or fault that it
/// has not taken. A fixture that attaches a back-end of its own calls `StopEngine` in its destructor.
class EngineTest : public ::testing::Test {
public:
    static constexpr float FrameTime = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    /// A new engine on the same folder, as at the app's next start. Assets must be added again.
    void RestartEngine();
    void StopEngine() { engine.reset(); }

    /// As a headless host does, waits for the workers before each frame.
    void Step(int frames = 1);
    void RunFor(float seconds) { Step(Vantel::RoundToInt(seconds / FrameTime)); }
    /// Answers whether the condition came to hold within that much game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    /// Starts a routine on a component that is there for the purpose.
    Vantel::RoutineHandle Start(Vantel::Routine routine);
    /// Runs frames until the routine has ended.
    void Finish(Vantel::Routine routine);

    /// Adds a source file to the package, or to a bundle, which counts as loaded. `path` has its extension.
    void AddAsset(std::string path, std::string_view content, const std::string& bundle = {});
    /// Adds the shipped content of those folders of assets/, such as "shared".
    void AddModules(const std::vector<std::string>& modules);

    /// Makes the object that a template's YAML (without the `type`) describes.
    Vantel::Handle<Vantel::SceneObject> Make(std::string_view yaml,
                                             const Vantel::Handle<Vantel::Transform>& parent = {});

    /// The first `T` in the scenes, active or not; or the one on the object of that name.
    template <class T>
    static Vantel::Handle<T> Find(std::string_view name = {}) {
        if constexpr (std::same_as<T, Vantel::SceneObject>) {
            return &Find<Vantel::Transform>(name)->Object();
        } else {
            for (const Vantel::Handle<T>& match : Vantel::Scenes::FindAll<T>(Vantel::Inactive::Include)) {
                if (name.empty() || match.template As<Vantel::Component>()->Name() == name) return match;
            }
            return {};
        }
    }

    /// Takes the lines logged so far that hold `text`, faults included, and answers how many there were.
    int TakeLogged(std::string_view text);
    /// The same, for lines of one level.
    int TakeLogged(Vantel::LogLevel level, std::string_view text);

    TemporaryFolder folder;
    std::vector<std::string> faults;
    std::unique_ptr<Vantel::Engine> engine;

private:
    struct Line {
        Vantel::LogLevel level;
        std::string text;
    };

    void PublishAssets();

    std::unique_ptr<Vantel::Packer::Project> _project;
    std::vector<Vantel::Shared<Vantel::Bundle>> _bundles;
    Vantel::Handle<Vantel::Component> _runner;
    std::mutex _logMutex;
    std::vector<Line> _log;
};

} // namespace Testing
