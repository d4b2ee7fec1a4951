#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/runtime/Subsystem.h"

namespace Vantel {

struct EngineOptions {
    std::filesystem::path package;  ///< The application package; without one there are no scenes and no resources.
    std::filesystem::path settings; ///< The file of the stored settings; without one they are kept in memory.
    std::uint64_t seed = 0;
    std::function<void(std::string_view)> onFault; ///< Hears of every exception that the engine had to contain.
};

/// Owns everything that lives from frame to frame, and runs the frame. There is one engine at a time, used on the
/// thread that made it. The facilities find it by themselves, so only a host and a test ever name it:
///
///     Engine engine{options};
///     engine.Attach<HttpClient>(curl);
///     Scenes::Load("VantelWrapper");
///     while (!Engine::QuitRequested()) engine.Step(1.0f / 60);
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    /// Destroys the scenes, joins the workers and writes the stored settings.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame of the given unscaled length. `Phase` lists what happens in it.
    void Step(float seconds);

    /// Makes a back-end known under its interface. It must outlive the engine.
    template <class Interface>
    void Attach(std::type_identity_t<Interface>& backend) {
        Slot(IndexOf<Interface>) = &backend;
    }

    /// The attached back-end; null without one, or without an engine.
    template <class Interface>
    static Interface* Backend() {
        return Exists() ? static_cast<Interface*>(Slot(IndexOf<Interface>)) : nullptr;
    }

    /// The subsystem of that type, made on first use. Throws without an engine.
    template <std::derived_from<Subsystem> T>
    static T& Get() {
        if (!Slot(IndexOf<T>)) {
            auto subsystem = std::make_unique<T>();
            Slot(IndexOf<T>) = subsystem.get();
            Current()._subsystems.push_back({IndexOf<T>, std::move(subsystem)});
        }
        return *static_cast<T*>(Slot(IndexOf<T>));
    }

    static bool Exists();
    static const EngineOptions& Options() { return Current()._options; }

    /// Asks the host to stop after this frame.
    static void Quit() { Current()._quitRequested = true; }
    static bool QuitRequested() { return Current()._quitRequested; }

private:
    struct OwnedSubsystem {
        std::size_t slot;
        std::unique_ptr<Subsystem> subsystem;
    };

    static Engine& Current();
    static void*& Slot(std::size_t index);
    static std::size_t NextIndex();
    template <class T>
    static inline const std::size_t IndexOf = NextIndex();

    void Run(Phase phase);
    void Shut();

    EngineOptions _options;
    std::vector<OwnedSubsystem> _subsystems;
    std::vector<void*> _slots;
    bool _quitRequested = false;
};

} // namespace Vantel
