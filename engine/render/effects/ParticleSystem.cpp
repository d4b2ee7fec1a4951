/*
 * Simulates particles on the CPU and draws them as quads that face the camera. Advance moves and
 * ages the living, removes the expired and then runs the emitter, which turns rate, movement and
 * bursts into calls of Spawn. Spawn stores particles in world space or the object's own, depending
 * on worldSpace, and Collect has to read them back the same way. The random draws share one
 * running state, so their order affects the result.
 */
#include "engine/render/effects/ParticleSystem.h"

#include <utility>

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Transform.h"

namespace Vantel {
namespace {

constexpr int PrewarmSteps = 60;

// Treats the keys as evenly spaced over t from 0 to 1. With three keys, t = 0.75 gives place 1.5,
// halfway between the second and third. At t = 1 both ends are the last key.
template <class T>
T Along(const std::vector<T>& keys, float t, T otherwise) {
    if (keys.empty()) return otherwise;
    const int last = static_cast<int>(keys.size()) - 1;
    const float place = t * static_cast<float>(last);
    const int before = Clamp(FloorToInt(place), 0, last);
    return Lerp(keys[before], keys[std::min(before + 1, last)], place - static_cast<float>(before));
}

float ScaleOf(const Mat4& matrix) {
    return glm::length(Vec3{matrix[0]});
}

} // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Renderer>();
    type.Base<ParticleSettings>();
    type.Operation("Play", &ParticleSystem::Play);
    type.Operation("Stop", &ParticleSystem::Stop);
    type.Operation("Emit", &ParticleSystem::Emit);
}
VANTEL_TYPE(ParticleSystem);

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Makes the random sequence depend on the slot, so that systems with equal settings do not
    // emit in step.
    _random += Id().slot * 2654435761u;
    if (!playOnEnable) return;
    Play();
    for (int step = 0; prewarm && step < PrewarmSteps; ++step) Advance(StartLifetime() / PrewarmSteps);
}

void ParticleSystem::OnLateStep() {
    Advance(Clock::FrameTime());
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    _particles.clear();
}

// Does nothing while already playing. Time 0 makes the next step emit the burst, and forgetting
// the last place keeps movement since the last run from counting as a trail.
void ParticleSystem::Play() {
    if (std::exchange(_playing, true)) return;
    _time = 0;
    _lastPlace.reset();
}

void ParticleSystem::Emit(int count) {
    Spawn(count, {});
}

void ParticleSystem::Advance(float seconds) {
    // Without this, a step of no length would leave _time at 0 and repeat the burst.
    if (seconds <= 0) return;
    // Exponential, so that two half steps slow a particle as much as one whole step.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = particle.velocity * slowing + gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Runs last, so new particles start at age 0 and first move in the next step.
    if (_playing) RunEmitter(seconds);
}

void ParticleSystem::RunEmitter(float seconds) {
    // The burst waits for this step, so that whoever makes an effect may still put it in its place.
    if (_time == 0) Emit(burst);

    const Vec3 place = GetTransform().Position();
    // Points from the present place back to the previous one; it is zero on the first step of a
    // run.
    const Vec3 behind = std::exchange(_lastPlace, place).value_or(place) - place;
    // Fractions carry over: at a rate of 50 and steps of 0.03 s, 1.5 are owed, one appears, and
    // the next step owes 2.
    _owed += rate * seconds + perMetre * glm::length(behind);
    Spawn(FloorToInt(_owed), behind);
    _owed -= std::floor(_owed);

    _time += seconds;
    if (_time < duration) return;
    _time = 0;
    _playing = loop;
}

void ParticleSystem::Spawn(int count, Vec3 behind) {
    // Particles beyond the limit are dropped, not postponed.
    count = std::min(count, MaxParticles - ParticleCount());
    if (count <= 0) return;
    const Mat4 space = worldSpace ? GetTransform().WorldMatrix() : Mat4{1};
    for (int i = 0; i < count; ++i) {
        const Ray start = Launch();
        // Spreads them back along the way just travelled: four lag by 0, 1/4, 1/2 and 3/4 of it,
        // which avoids clumps in a trail.
        const Vec3 lag = worldSpace ? behind * (static_cast<float>(i) / static_cast<float>(count)) : Vec3{};
        _particles.push_back({TransformPoint(space, start.origin) + lag,
                              TransformVector(space, start.direction) * Draw(speed), Draw(size) * ScaleOf(space),
                              Draw(lifetime), 0});
    }
}

Ray ParticleSystem::Launch() {
    const float turn = Draw({0, 2 * Pi});
    const Vec3 outwards{std::cos(turn), std::sin(turn), 0};
    // An even draw of the cosine spreads directions evenly over the cap. An angle of 60 draws from
    // 0.5 to 1, and a sphere from -1 to 1.
    const float ahead = Draw({shape == EmitterShape::Sphere ? -1 : std::cos(Radians(angle)), 1});
    const Vec3 direction = outwards * std::sqrt(std::max(1 - ahead * ahead, 0.0f)) + Axis::Forward * ahead;
    switch (shape) {
        // The square root fills the disc evenly: a quarter of the particles fall within half the
        // radius. The cube root below does the same for a ball.
        case EmitterShape::Cone: return {outwards * radius * std::sqrt(Draw({0, 1})), direction};
        case EmitterShape::Circle: return {outwards * radius, outwards};
        case EmitterShape::Box: return {Vec3{Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1})} * box / 2.0f, direction};
        default: return {direction * radius * std::cbrt(Draw({0, 1})), direction};
    }
}

float ParticleSystem::Draw(Vec2 range) {
    _random = _random * 1664525 + 1013904223;
    // Uses the upper bits, since the low ones of such a generator repeat soonest; 24 bits fit a
    // float exactly.
    return Lerp(range.x, range.y, static_cast<float>(_random >> 8) / (1 << 24));
}

void ParticleSystem::Collect(DrawList& list) {
    if (_particles.empty() || !IsShownIn(list)) return;
    const Mat4 space = worldSpace ? Mat4{1} : GetTransform().WorldMatrix();
    const float scale = ScaleOf(space);
    const Vec3 eye = list.camera->GetTransform().Position();
    const Vec3 cameraRight = list.camera->GetTransform().Right();
    const Vec3 cameraUp = list.camera->GetTransform().Up();

    if (!_sprites) _sprites = MakeShared<Mesh>();
    Geometry geometry = _sprites->Recycle();
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float half = particle.size * Along(sizes, life, 1.0f) * scale / 2;
        const Color32 tint = Color32::From(Along(colors, life, Color::White));
        Vec3 centre = TransformPoint(space, particle.position);
        Vec3 right = cameraRight * half;
        Vec3 up = cameraUp * half;

        // Limited by age, so that a young particle's streak does not reach back past its
        // birthplace.
        const Vec3 streak = TransformVector(space, particle.velocity) * std::min(stretch, particle.age);
        // The side is zero without a streak or when flying straight along the line of sight; the
        // plain quad then stays.
        if (const Vec3 side = Normalized(glm::cross(streak, centre - eye)); side != Vec3{}) {
            right = side * half;
            up = Normalized(glm::cross(centre - eye, side)) * half + streak / 2.0f;
            // The quad now runs from half a size ahead of the particle to half a size behind the
            // streak's tail.
            centre -= streak / 2.0f;
        }
        geometry.AddQuad({centre - right - up, {0, 0}, tint}, {centre - right + up, {0, 1}, tint},
                         {centre + right + up, {1, 1}, tint}, {centre + right - up, {1, 0}, tint});
    }
    _sprites->SetGeometry(std::move(geometry));
    AddMesh(list, _sprites, Mat4{1});
}

} // namespace Vantel
