#include "flow/panels/Backdrop.h"

#include "engine/render/Sprite.h"
#include "engine/widgets/AspectFitter.h"
#include "engine/widgets/Image.h"

void FitToPicture(const Ref<Image>& image) {
    const Ref<AspectFitter> fitter = image->GetComponent<AspectFitter>();
    if (const Shared<Sprite> picture = image->GetSprite(); fitter && picture)
        fitter->SetRatio(picture->Size().x / picture->Size().y);
}
