/*
 * Runs an engine under test on a manual clock and turns unexpected log lines into failures. Assets
 * are gathered in a project, and each addition cooks the whole project again and replaces the
 * bundles that were loaded. Frames advance only through `Step`, which the waiting helpers are
 * built on, so a test decides how much game time passes.
 */
#include "tests/support/EngineTest.h"

#include "engine/assets/Bundles.h"
#include "engine/reflect/ReadContext.h"
#include "engine/runtime/Workers.h"
#include "tools/packer/Project.h"
#include "tools/packer/Yaml.h"

using namespace Vantel;

namespace Testing {
namespace {

Packer::Containers Cook(const Packer::Project& project) {
    return project.Cook(Packer::Kitchen{BuildFolder() / "cooked"});
}

} // namespace

EngineTest::EngineTest() {
    // In place before the engine starts, so start-up lines are caught too. The lock is there
    // because lines may come from worker threads.
    Log::SetSink([this](LogLevel level, std::string_view text) {
        const std::scoped_lock lock{_logMutex};
        _log.push_back({level, std::string{text}});
    });
    RestartEngine();
}

EngineTest::~EngineTest() {
    // The engine stops first, so that what it logs on the way out is still judged. Then the sink
    // goes, as it points to this fixture.
    StopEngine();
    Log::SetSink({});
    Log::SetEnabled(true);
    for (const Line& line : _log) {
        if (line.level != LogLevel::Info) ADD_FAILURE() << "Unexpected in the log: " << line.text;
    }
}

void EngineTest::RestartEngine() {
    StopEngine();
    _project = std::make_unique<Packer::Project>();
    _bundles.clear();
    engine = std::make_unique<Engine>(
        EngineOptions{.settings = folder / "settings.json", .onFault = [this](std::string_view text) {
                          faults.emplace_back(text);
                          // With the log switched off a fault would leave no line for the
                          // destructor to find, so it fails the test here.
                          if (!Log::Enabled()) ADD_FAILURE() << "Fault: " << text;
                      }});
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Workers::WaitUntilIdle();
        engine->Step(FrameTime);
    }
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and after the last: 0.1 seconds is 6 frames
    // and up to 7 tests.
    for (int frames = RoundToInt(seconds / FrameTime); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

RoutineHandle EngineTest::Start(Routine routine) {
    if (!_runner) _runner = SceneObject::Create("Runner")->AddComponent<Component>();
    return _runner->StartRoutine(std::move(routine));
}

void EngineTest::Finish(Routine routine) {
    const RoutineHandle started = Start(std::move(routine));
    EXPECT_TRUE(RunUntil([&] { return !started.IsRunning(); })) << "The routine does not end.";
}

void EngineTest::AddAsset(std::string path, std::string_view content, const std::string& bundle) {
    _project->Add(bundle.empty() ? Packer::Package : bundle, path, path, ToBytes(content));
    PublishAssets();
}

void EngineTest::AddModules(const std::vector<std::string>& modules) {
    for (const std::string& module : modules) _project->AddModule(SourceFolder() / "assets" / module);
    PublishAssets();
}

void EngineTest::PublishAssets() {
    // The exchange empties the list before the loop below fills it with the newly made bundles.
    for (const Shared<Bundle>& bundle : std::exchange(_bundles, {})) Bundles::Unload(bundle);
    for (const auto& [name, assets] : Cook(*_project)) {
        if (name == Packer::Package) {
            Bundles::SetPackage(Packer::MakeBundle(name, assets));
        } else {
            Bundles::Add(_bundles.emplace_back(Packer::MakeBundle(name, assets)));
        }
    }
}

Handle<SceneObject> EngineTest::Make(std::string_view yaml, const Handle<Transform>& parent) {
    Template made;
    // References are read against the first loaded bundle, or against the package when there is
    // none.
    ReadContext context{.bundle = _bundles.empty() ? nullptr : _bundles.front().Get()};
    made.Load({"Template", _project->ExpandTree(Packer::ParseYaml(yaml, "Fixture.yaml"),
                                                context.bundle ? context.bundle->Name() : Packer::Package)},
              context);
    return made.Instantiate(parent);
}

int EngineTest::TakeLogged(std::string_view text) {
    return TakeLogged(LogLevel::Info, text) + TakeLogged(LogLevel::Warning, text) + TakeLogged(LogLevel::Error, text);
}

int EngineTest::TakeLogged(LogLevel level, std::string_view text) {
    const std::scoped_lock lock{_logMutex};
    // Counted lines are removed, so asking twice for the same text gives 0 the second time, and
    // the destructor no longer sees them.
    return static_cast<int>(std::erase_if(
        _log, [&](const Line& line) { return line.level == level && line.text.find(text) != text.npos; }));
}

} // namespace Testing
