#include "enhance/stars/StarEffect.h"

#include "engine/widgets/graphics/Image.h"
#include "engine/world/particles/ParticleSystem.h"
#include "engine/world/particles/UIParticles.h"

void StarEffect::PlayOn(const Ref<ParticleSystem>& effect, const Ref<Image>& star) {
    if (!effect || !star)
        return;
    // The effect draws through the UI object above it, which is what has to move.
    const Ref<UIParticles> holder = effect->GetComponentInParent<UIParticles>();
    const Ref<SceneObject> moved = holder ? holder->Object() : effect->Object();
    moved->SetParent(star->Object(), /*keepWorldPose=*/false);
    moved->SetActive(true);
    effect->Clear();
    effect->Play();
}
