/*
 * Owns the subsystems and passes each phase of a frame to them in list order. One engine exists at
 * a time, reached through `current`, and the slots find a subsystem by its index.
 */
#include "engine/runtime/Engine.h"

#include <stdexcept>

#include "engine/assets/BundleFile.h"
#include "engine/assets/Bundles.h"
#include "engine/device/Storage.h"
#include "engine/routine/Scheduler.h"
#include "engine/runtime/Fault.h"
#include "engine/runtime/FrameClock.h"
#include "engine/runtime/WorkerSet.h"
#include "engine/scene/World.h"

namespace Vantel {
namespace {

constinit Engine* current = nullptr;

} // namespace

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
    if (current) throw std::logic_error{"There is already an engine."};
    // Opened before `current` is set: a constructor that throws runs no destructor, so a failure
    // here must not leave `current` pointing at this engine.
    const Shared<Bundle> package =
        _options.package.empty() ? nullptr : BundleFile::OpenFile(_options.package, BundleFile::Reading::Manifest);

    current = this;
    Get<FrameClock>();
    Get<WorkerSet>();
    Get<Scheduler>();
    Get<World>();
    if (package) Bundles::SetPackage(package);
    // Before anything of this run is written.
    if (!_options.settings.empty()) Storage::SweepLeftovers();
}

Engine::~Engine() {
    Contain([this] { Shut(); });
    while (!_subsystems.empty()) {
        OwnedSubsystem last = std::move(_subsystems.back());
        _subsystems.pop_back();
        // `current` and the slot are still set while the subsystem is destroyed, so its destructor
        // can reach the engine.
        last.subsystem.reset();
        _slots[last.slot] = nullptr;
    }
    current = nullptr;
}

void Engine::Shut() {
    Get<World>().DestroyAll();
    Get<WorkerSet>().Close();
    // No frame follows, so this last `Store` phase comes after the two steps above.
    Run(Phase::Store);
}

void Engine::Step(float seconds) {
    FrameClock& clock = Get<FrameClock>();
    clock.Advance(seconds);

    for (const Phase phase : {Phase::Background, Phase::Input, Phase::Pointer, Phase::Start}) Run(phase);
    // Runs as often as scaled time demands, perhaps not at all. The last call returns `FrameTime`
    // to the frame's own length for the phases below.
    while (clock.TakeFixedStep()) {
        Run(Phase::FixedStep);
        Run(Phase::Physics);
    }
    for (const Phase phase :
         {Phase::Step, Phase::Routines, Phase::Tweens, Phase::Animation, Phase::LateStep, Phase::Audio, Phase::Layout,
          Phase::Draw, Phase::EndOfFrame, Phase::Destruction, Phase::Store}) {
        Run(phase);
    }
}

void Engine::Run(Phase phase) {
    // By index, since a subsystem may bring another into being.
    for (std::size_t i = 0; i < _subsystems.size(); ++i) Contain([&] { _subsystems[i].subsystem->Run(phase); });
}

bool Engine::Exists() {
    return current != nullptr;
}

Engine& Engine::Current() {
    return current ? *current : throw std::logic_error{"There is no engine."};
}

// A new slot is null. The reference lasts only until a call with a higher index resizes the
// vector.
void*& Engine::Slot(std::size_t index) {
    std::vector<void*>& slots = Current()._slots;
    if (index >= slots.size()) slots.resize(index + 1);
    return slots[index];
}

// The count belongs to the process, not to an engine, so `Slot` may have to grow by several places
// at once.
std::size_t Engine::NextIndex() {
    static constinit std::size_t next = 0;
    return next++;
}

} // namespace Vantel
