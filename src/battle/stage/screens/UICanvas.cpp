/*
 * Hands out floating damage numbers from one pool per hit type and destroys those long unused. Get
 * creates the single canvas from its template, and OnCreate then stores the instance and sizes the
 * pools to match the originals. A number handed out moves to the back of its list, so the front is
 * the one used longest ago.
 */
#include "battle/stage/screens/UICanvas.h"

#include "engine/resources/Resources.h"
#include "ui/animated/DamageText.h"

DEFINE_TYPE(UICanvas);

namespace {

// At 10 the front number is taken again, even if it is still showing.
constexpr size_t kMostOfOneType = 10;
constexpr double kIdleLife = 60;

} // namespace

Ref<UICanvas> UICanvas::Get() {
    if (!instance)
        if (const auto original = Resources::LoadTemplate("Datas/UI/ScriptPrefab/UICanvas/UICanvas"))
            original->Instantiate()->MakePersistent();
    return instance;
}

void UICanvas::OnCreate() {
    instance = this;
    for (const Ref<DamageText>& original : baseDamageText)
        original->CalcLifeTime();
    arrayDamageText.resize(baseDamageText.size());
}

Ref<DamageText> UICanvas::GetDamageText(int32_t type) {
    if (!InRange(type, arrayDamageText.size()))
        return {};
    return arrayDamageText[type].Get(baseDamageText[type], tranGroupDamage);
}

void UICanvas::DeleteOldText() {
    const double now = Time::Real();
    for (DamageTextData& pool : arrayDamageText) {
        std::erase_if(pool.list, [now](const Ref<DamageText>& text) {
            if (text->lastTime >= now)
                return false;
            text->Object()->Destroy();
            return true;
        });
    }
    DamageText::RestartSortingOrder();
}

Ref<DamageText> UICanvas::DamageTextData::Get(const Ref<DamageText>& original, const Ref<SceneObject>& parent) {
    // Searched from the back, so that the spare numbers at the front can grow old enough for
    // DeleteOldText.
    const auto free = std::find_if(list.rbegin(), list.rend(), [](const auto& text) { return text->isHide; });
    // base() points one past the found number, so the rotation moves just that one to the end:
    // with B free, A B C becomes A C B.
    if (free != list.rend())
        std::rotate(free.base() - 1, free.base(), list.end());
    else if (list.size() < kMostOfOneType)
        list.push_back(Instantiate(original, parent));
    else
        std::rotate(list.begin(), list.begin() + 1, list.end());
    list.back()->lastTime = Time::Real() + kIdleLife;
    return list.back();
}
