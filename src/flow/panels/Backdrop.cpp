#include "flow/panels/Backdrop.h"

#include "engine/render/sprites/Sprite.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/layout/AspectFitter.h"

void FitToPicture(const Ref<Image>& image) {
    const Ref<AspectFitter> fitter = image->GetComponent<AspectFitter>();
    if (const Shared<Sprite> picture = image->GetSprite(); fitter && picture)
        fitter->SetRatio(picture->Size().x / picture->Size().y);
}
