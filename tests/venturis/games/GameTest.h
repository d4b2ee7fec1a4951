#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/SystemServices.h"
#include "tests/support/CanvasTest.h"
#include "venturis/games/IGameSystem.h"

namespace Testing {

/// Runs one game, with an audio service and a phone that counts its vibrations.
class GameTest : public CanvasTest {
protected:
    struct Phone final : Vantel::SystemServices {
        void Vibrate() override { ++vibrations; }
        void OpenUrl(std::string_view) override {}
        void CopyToClipboard(std::string_view) override {}
        Vantel::MemoryFigures Memory() const override { return {}; }

        int vibrations = 0;
    };

    /// Each name becomes a sound that outlasts any test, so that `Heard` counts its plays.
    explicit GameTest(std::initializer_list<std::string> sounds) {
        engine->Attach<Vantel::SystemServices>(phone);
        for (const std::string& name : sounds)
            AddAsset(name + ".yaml", "{type: Sound, length: 10, parts: [{pitch: 440, decay: 0.1}]}");
        Make("{AudioListener: {}, Pelmar.Venturis.AudioService: {}}");
    }
    ~GameTest() override { StopEngine(); }

    void Play(std::string_view yaml) {
        const Vantel::Handle<Vantel::SceneObject> root = Make(yaml);
        animator = root->GetComponent<Vantel::Animator>();
        game = root->GetComponent<Pelmar::Venturis::IGameSystem>();
        game->Setup([this](bool won) { endings.push_back(won); });
    }

    /// How many sources are playing that sound.
    static std::ptrdiff_t Heard(std::string_view sound) {
        return std::ranges::count_if(Vantel::Scenes::FindAll<Vantel::AudioSource>(), [&](const auto& source) {
            return source->IsPlaying() && source->Clip()->Name() == sound;
        });
    }

    Phone phone;
    Vantel::Handle<Pelmar::Venturis::IGameSystem> game;
    Vantel::Handle<Vantel::Animator> animator;
    std::vector<bool> endings;
};

} // namespace Testing
