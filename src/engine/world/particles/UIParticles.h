#pragma once

#include "engine/widgets/graphics/Graphic.h"

class ParticleSystem;

/// Shows the particle systems on and below its object as part of the UI, seen from the front, and keeps them out of
/// the world. Their particles always follow the object.
class UIParticles final : public Graphic {
public:
    UIParticles() : Graphic(/*blocksPointer=*/false) {}

    /// The design units that one unit of the particles covers.
    float Scale() const { return unitSize; }
    void SetScale(float value) { ChangeLook(unitSize, value); }

    /// The topmost system; empty if there is none.
    Ref<ParticleSystem> Effect() const;

    void Paint(DrawList& list, const Rect& rect, Color tint) override;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void PaintSystem(DrawList& list, ParticleSystem& system, const Mat4& worldToList, Color tint) const;

    float unitSize = 100;
    std::vector<Ref<ParticleSystem>> systems;
    bool showsParticles = false;

    REFLECT(UIParticles, Graphic, FIELDS(unitSize));
};
