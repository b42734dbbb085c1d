#include "engine/world/particles/ParticleSystem.h"

#include "engine/render/sprites/SpriteAtlas.h"
#include "engine/scene/EnabledList.h"
#include "engine/world/particles/UIParticles.h"

DEFINE_TYPE(ParticleSystem);

namespace {

constexpr float kShortestRound = 0.01f;

/// A point of the shape at radius 1.
Vec3 PointIn(ParticleSystem::Shape shape, RandomStream& random) {
    using enum ParticleSystem::Shape;
    const Vec3 inSphere = random.InUnitSphere();
    const Vec2 inDisc = random.InUnitDisc();
    switch (shape) {
    case Sphere: return inSphere;
    case Dome: return inSphere.WithY(std::abs(inSphere.y));
    case Ring: return Vec3(inDisc.x, 0, inDisc.y).Normalized();
    case Disc: return {inDisc.x, 0, inDisc.y};
    case Circle: return Vec3(inDisc.Normalized());
    case Box: return {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    }
    return {};
}

} // namespace

void ParticleSystem::Play() {
    static RandomStream seeds;
    for (const Ref<ParticleSystem>& system : Effect()) {
        if (!system || !system->Object()->ActiveInHierarchy() || (system->loop && system->emitting))
            continue;
        system->random = RandomStream(seeds.Next());
        system->time = -system->delay;
        system->owed = 0;
        system->playing = system->emitting = system->burstIsDue = true;
    }
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Effect())
        if (system)
            system->emitting = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : Effect())
        if (system)
            system->births.clear();
}

void ParticleSystem::StopAndClear() {
    Clear();
    for (const Ref<ParticleSystem>& system : Effect())
        if (system)
            system->playing = system->emitting = false;
}

ParticleSystem::Particle ParticleSystem::GetParticle(int index) const {
    const Birth& birth = births.at(index);
    const float progress = birth.age / birth.lifetime;
    const float slowing = std::exp(-drag * birth.age);
    const float travel = drag > 0 ? (1 - slowing) / drag : birth.age;
    const Vec3 fall(0, -gravity * birth.age * birth.scale, 0);
    const Quat turn = orbit == 0 ? birth.orientation : birth.orientation * Quat::Euler(0, orbit * birth.age, 0);
    const Color tint = Lerp(color, endColor.value_or(color), progress);
    return {.position =
                birth.origin + turn * (birth.offset + birth.velocity * travel) * birth.scale + fall * (birth.age / 2),
            .velocity = turn * birth.velocity * (slowing * birth.scale) + fall,
            .size = Vec2(1, stretch) * (birth.size * birth.scale * sizeCurve.Evaluate(progress)),
            .degrees = birth.degrees + birth.spin * birth.age,
            .color = tint.WithAlpha(tint.a * Clamp01(alphaCurve.Evaluate(progress))),
            .remainingLifetime = birth.lifetime - birth.age};
}

const Sprite* ParticleSystem::GetSprite() {
    if (!sprite)
        sprite = SpriteAtlas::Resolve(spriteName);
    return sprite.Get();
}

void ParticleSystem::OnEnable() {
    if (!GetComponentInParent<UIParticles>())
        EnabledList<ParticleSystem>::Add(this);
    const Ref<SceneObject> parent = Object()->Parent();
    if (playOnEnable && !(parent && parent->GetComponent<ParticleSystem>()))
        Play();
}

void ParticleSystem::OnDisable() {
    EnabledList<ParticleSystem>::Remove(this);
    births.clear();
    playing = emitting = false;
}

void ParticleSystem::OnUpdate() {
    if (!playing)
        return;
    const float seconds = std::max(Time::Delta() * simulationSpeed, 0.0f);
    Age(seconds);
    if (emitting)
        EmitDue(seconds);
    const auto isBusy = [](const ParticleSystem& system) {
        return system.Enabled() && (system.emitting || !system.births.empty());
    };
    // The effect holds this system too, so while this one is busy the others need not be asked.
    const std::vector<Ref<ParticleSystem>>& all = effect.empty() ? Effect() : effect;
    const bool busyHere = !IsDestroyed() && isBusy(*this);
    if (!busyHere &&
        std::ranges::none_of(all, [&](const Ref<ParticleSystem>& system) { return system && isBusy(*system); }))
        Finish();
}

const std::vector<Ref<ParticleSystem>>& ParticleSystem::Effect() {
    if (effect.empty())
        effect = GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    return effect;
}

void ParticleSystem::Age(float seconds) {
    for (size_t i = births.size(); i-- > 0;) {
        births[i].age += seconds;
        if (births[i].age >= births[i].lifetime) {
            births[i] = births.back();
            births.pop_back();
        }
    }
}

void ParticleSystem::EmitDue(float seconds) {
    const float before = std::max(time, 0.0f);
    time += seconds;
    if (time < 0)
        return;
    owed += rate * ((loop ? time : std::min(time, duration)) - before);
    if (std::exchange(burstIsDue, false))
        owed += static_cast<float>(burst);
    for (; owed >= 1 && ParticleCount() < maxParticles; --owed)
        Emit();
    owed = Repeat(owed, 1);

    if (time >= duration) {
        emitting = burstIsDue = loop;
        time = Repeat(time, std::max(duration, kShortestRound));
    }
}

void ParticleSystem::Emit() {
    const Vec3 point = PointIn(shape, random);
    Birth birth{.lifetime = std::max(Within(lifetime), kShortestRound),
                .offset = point * radius,
                .velocity = point.Normalized() * Within(speed) + velocity,
                .size = Within(size),
                .degrees = Within(angle),
                .spin = Within(spin)};
    if (worldSpace) {
        birth.origin = Object()->Position();
        birth.orientation = Object()->Rotation();
        birth.scale = Object()->WorldScale().x;
    }
    births.push_back(birth);
}

void ParticleSystem::Finish() {
    playing = false;
    switch (stopAction) {
    case StopAction::None: break;
    case StopAction::Deactivate: Object()->SetActive(false); break;
    case StopAction::Destroy: Object()->Destroy(); break;
    case StopAction::Notify: stopped(); break;
    }
}
