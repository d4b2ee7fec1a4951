#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSettings.h"

namespace Vantel {

/// Emits and moves small sprites that face the camera, by default with the shader "Particle". They move in every
/// frame, drawn or not, and vanish when the system is disabled. It draws from a random sequence of its own, so that
/// changing an effect never changes a game.
class ParticleSystem final : public Renderer, private ParticleSettings {
public:
    static constexpr int MaxParticles = 2000;

    static void Describe(Type<ParticleSystem>& type);

    ParticleSettings& Settings() { return *this; }
    float Duration() const { return duration; }
    /// The longest that a particle lives.
    float StartLifetime() const { return std::max(lifetime.x, lifetime.y); }

    /// Starts a run, unless one is under way.
    void Play();
    /// Ends the run; the particles live out their lives.
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    /// Adds particles now, playing or not.
    void Emit(int count);
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Collect(DrawList& list) override;

private:
    friend class Type<ParticleSystem>;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size;
        float lifetime;
        float age;
    };

    void OnEnable() override;
    void OnLateStep() override;
    void OnDisable() override;
    std::string_view DefaultShader() const override { return "Particle"; }

    void Advance(float seconds);
    void RunEmitter(float seconds);
    /// Spreads them along the way that the emitter came, from `behind` (in the world) up to where it is.
    void Spawn(int count, Vec3 behind);
    Ray Launch();
    float Draw(Vec2 range);

    std::vector<Particle> _particles;
    bool _playing = false;
    float _time = 0;
    float _owed = 0; ///< The fraction of a particle that is due.
    std::optional<Vec3> _lastPlace;
    std::uint32_t _random = 0;
    Shared<Mesh> _sprites;
};

} // namespace Vantel
