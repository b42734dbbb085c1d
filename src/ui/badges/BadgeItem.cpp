/*
 * Ties a marker to the manager's answers: it registers when it starts and leaves when it is
 * destroyed, the manager sets and clears its bits in between, and UpdateActive keeps the object on
 * while any bit is left.
 */
#include "ui/badges/BadgeItem.h"

#include "engine/widgets/graphics/Image.h"
#include "ui/badges/BadgeManager.h"

DEFINE_TYPE(BadgeItem);

void BadgeItem::UpdateActive() {
    if (Object()->ActiveSelf() != (bit != 0))
        Object()->SetActive(bit != 0);
}

void BadgeItem::ShowImage(bool bShow) {
    if (const Ref<Image> image = GetComponent<Image>())
        image->SetEnabled(bShow);
}

void BadgeItem::OnStart() {
    if (const Ref<BadgeManager> manager = BadgeManager::Get())
        manager->AddBadgePath(this);
}

void BadgeItem::OnDestroy() {
    if (const Ref<BadgeManager> manager = BadgeManager::Get())
        manager->RemoveBadgePath(this);
}

std::string BadgeItem::KeysText() const {
    return Strings::Join(listMethodKey, " ");
}

void BadgeItem::SetKeysText(std::string_view keys) {
    // The words are views into `keys`, so they are copied into strings.
    const std::vector<std::string_view> words = Strings::Words(keys);
    listMethodKey = std::vector<std::string>(words.begin(), words.end());
}
