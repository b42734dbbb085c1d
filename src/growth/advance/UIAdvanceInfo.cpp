/*
 * Draws one card for a trial zone from the table rows and the player's progress, and turns its
 * taps into entering that zone. SetData fills in what the zone alone decides, keeps its id,
 * condition, stage and requirements in the card, and ends in UpdateData, which adds what depends
 * on the player and can later run by itself on those kept values. A tap on the challenge passes
 * the party check and the skill check before EnterZone hands the zone id to OnClickStageChange,
 * which the card's owner sets. The preview methods stand apart from this path, but they place the
 * camera and the model by the stage that SetData kept, so SetData has to come first.
 */
#include "growth/advance/UIAdvanceInfo.h"

#include "battle/actors/parts/PartsLoader.h"
#include "core/GameUtils.h"
#include "engine/render/gl/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/RawImage.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/UIRect.h"
#include "engine/world/Camera.h"
#include "engine/world/Material.h"
#include "engine/world/MeshRenderer.h"
#include "flow/state/GameData.h"
#include "growth/advance/AdvanceZones.h"
#include "growth/skills/decks/InterSkillSetting.h"
#include "modes/dungeons/InterDungeonList.h"
#include "protocol/Enums.h"
#include "protocol/state/contents/RaidInfo.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIAdvanceInfo);

using namespace Zelqor::Enum;

namespace {

constexpr int32_t kRecommendations = 2;
// The list lays its columns out with the same two widths from constants of its own in
// UIGrowthAdvance.cpp, so a change here has to be made there too.
constexpr float kNarrowCard = 450;
constexpr float kWideCard = 510;

constexpr int kPreviewWidth = 256;
constexpr int kPreviewHeight = 512;
/// Previews stand this far above the battle, side by side by the trial's stage.
constexpr float kPreviewHeightAbove = 10000;
constexpr float kPreviewSpacing = -5;
constexpr Vec3 kCameraOffset{0, 0.86f, 1};
constexpr std::string_view kPreviewCamera = "RenderTextureCam";
constexpr std::string_view kPreviewModel = "Character/Girl/Girl Bone";
constexpr std::string_view kRimLight = "_RimLight";

// An empty name and "0" both mean that the item has no such part, so the loader is not asked for
// it.
bool IsPart(const std::string& mesh) {
    return !mesh.empty() && mesh != "0";
}

} // namespace

void UIAdvanceInfo::OnCreate() {
    // Sized once here because SetData and UpdateData reach both entries by index and never grow
    // the vector.
    recommendation.assign(kRecommendations, 0);
}

void UIAdvanceInfo::OnDestroy() {
    if (_uimodel)
        _uimodel->Destroy();
    if (_camera)
        _camera->Object()->Destroy();
}

void UIAdvanceInfo::SetData(const Shared<_TABLE_ZONE>& zone, int32_t /*type*/) {
    // The list gives the same card to other zones as it scrolls, so the last zone's lines are
    // emptied and hidden first. With the count back at 0, AddAbility fills them again from the
    // top.
    _count = 0;
    for (size_t line = 0; line < _textAbilityName.size() && line < _textAbilityValue.size(); ++line) {
        _textAbilityName[line]->SetText("");
        _textAbilityValue[line]->SetText("");
        _textAbilityName[line]->Object()->Parent()->SetActive(false);
    }
    zoneID = zone->dwID;

    if (const auto item = AdvanceZones::RewardItem(*zone)) {
        const int32_t style = item->dwUIframe;
        ShowStyle(style, item->ItemName());
        if (item->dwItemAbilityIndex != 0) {
            // Abilities take the lines in the order in which they arrive, since AddAbility writes
            // at _count and then moves it on.
            TableHelper::GetAbility(static_cast<int32_t>(item->dwID),
                                    [self = Ref(this)](int32_t ability, double value) {
                                        if (self)
                                            self->AddAbility(ability, value);
                                    });
        }
        UIRect::Of(Object())->SetWidth(style != 0 ? kWideCard : kNarrowCard);
        GameData::SetIcon(_item, item->dwIconIndex);
        GameData::SetIcon(_Skin, static_cast<int32_t>(item->dwID));
        // A style without an entry in skinX leaves the look where it stands; only x is changed, y
        // is kept.
        if (InRange(style, skinX.size())) {
            const Ref<UIRect> skin = UIRect::Of(_Skin->Object());
            skin->SetAnchoredPosition({skinX[style], skin->AnchoredPosition().y});
        }
        // A style beyond the list falls back to the first size: with two sizes, style 2 takes
        // entry 0. An empty list gives 0, which leaves the size alone.
        const float size = skinSizes.empty() ? 0 : skinSizes[InRange(style, skinSizes.size()) ? style : 0];
        if (size > 0)
            UIRect::Of(_Skin->Object())->SetSize({size, size});
    }

    // Entry 0 is compared with penetration and entry 1 with hit in UpdateData, so the order
    // matters.
    for (int32_t i = 0; i < kRecommendations; ++i)
        recommendation[i] = zone->Recommendations.At(i);
    textHit1->SetText(Localize("UI_Stage7", GameUtils::GetDigitNumber(recommendation[0])));
    textHit2->SetText(Localize("UI_Stage8", GameUtils::GetDigitNumber(recommendation[1])));
    dwCondition = zone->dw_Condition;
    nStage = zone->dwZoneStage;
    // Has to come last, as it reads the requirements, the zone id and the condition stored above.
    UpdateData();
}

void UIAdvanceInfo::ShowStyle(int32_t style, const std::string& name) {
    if (style < 0 || style > 2)
        return;
    const std::array names{textName01, textName02, textName03};
    for (int32_t each = 0; each < std::ssize(names); ++each) {
        names[each]->Object()->SetActive(each == style);
        if (each == style)
            names[each]->SetText(name);
    }
    // Style 0 has no frame object of its own: both are switched off for it.
    goFrame02->SetActive(style == 1);
    goFrame03->SetActive(style == 2);
}

// An ability without an order row, or one that comes when the lines are full, is dropped and uses
// up no line. With four lines, a fifth ability is not shown.
void UIAdvanceInfo::AddAbility(int32_t ability, double value) {
    const auto order = TableHelper::FindAbilityOrder(ability);
    if (!order || _count >= std::ssize(_textAbilityName) || _count >= std::ssize(_textAbilityValue))
        return;
    _textAbilityName[_count]->SetText(order->AbilityName());
    _textAbilityValue[_count]->SetText(order->GetString(value));
    _textAbilityName[_count]->Object()->Parent()->SetActive(true);
    ++_count;
}

void UIAdvanceInfo::UpdateData() {
    const Ref<GameData> game = GameData::Inst();
    // Only a negative comparison turns red, so a result of 0 counts as met.
    textHit1->SetColor(game->CompareAbility(PENETRATION, recommendation[0]) < 0 ? Color::Red() : Color::Green());
    textHit2->SetColor(game->CompareAbility(HIT, recommendation[1]) < 0 ? Color::Red() : Color::Green());

    const int32_t maxZone = game->UserData() ? game->UserData()->nMaxZone : 0;
    // One state drives all the controls below. Open lets the challenge be pressed and hides the
    // message button. Closed shows the lock and a message button that answers a tap. Cleared
    // changes the label and leaves the message button visible but dead to taps.
    const auto state = AdvanceZones::StateOf(zoneID, dwCondition, AdvanceZones::Progress(), maxZone);
    const bool cleared = state == AdvanceZones::Challenge::kCleared;
    textBtn->SetText(Localize(cleared ? "UI_upgrade2" : "UI_upgrade1"));
    btnChallenge->SetInteractable(state == AdvanceZones::Challenge::kOpen);
    btnMessage->Object()->SetActive(state != AdvanceZones::Challenge::kOpen);
    btnMessage->SetInteractable(state == AdvanceZones::Challenge::kClosed);
    GameUtils::SetActive(goLock, state == AdvanceZones::Challenge::kClosed);
}

void UIAdvanceInfo::OnClickButton() {
    const auto& raid = GameData::Inst()->RaidInfo();
    // A party id other than 0 means that the player is in a party, which keeps the trial shut
    // until it is left.
    if (raid && raid->nPartyID != 0) {
        InterAttention::Set(Localize("IG_string_szText_441"), true);
        return;
    }
    // True here means that the deck has no skill yet, whatever the name suggests, so false goes
    // straight in.
    if (!InterDungeonList::FirstDungeonOpen(ZONETYPE_PROMOTE_DUNGEON)) {
        EnterZone();
        return;
    }
    // The answer comes after the player has chosen, when the card may be gone, so the card is
    // tested first. Choosing the skills does not drop the challenge: EnterZone is handed to the
    // editor to be called from there.
    InterDungeonList::EquipSkillMessageBox([self = Ref(this)](bool enter) {
        if (!self)
            return;
        if (enter) {
            self->EnterZone();
        } else if (const auto editor = UGUIManager::GetUI<InterSkillSetting>()) {
            editor->Open(ZONETYPE_PROMOTE_DUNGEON, Bind(self, &UIAdvanceInfo::EnterZone));
        }
    });
}

void UIAdvanceInfo::EnterZone() {
    if (OnClickStageChange)
        OnClickStageChange(zoneID);
}

void UIAdvanceInfo::OnClickMsg() {
    const auto [chapter, stage] = TableHelper::GetChapterStage(dwCondition);
    MessageBox::Set(Localize("IG_string_szText_177", chapter, stage), {}, 0, MessageBox::BS_OK,
                    Localize("UI_message_1"));
}

Vec3 UIAdvanceInfo::PreviewPlace() const {
    // Each stage has a place of its own, 5 units from the next: stage 3 stands at (-15, 10000, 0).
    // Two cards of the same stage would share one.
    return {kPreviewSpacing * static_cast<float>(nStage), kPreviewHeightAbove, 0};
}

void UIAdvanceInfo::ModelRender() {
    // Each call makes a new texture, so both the camera and the image have to be pointed at it,
    // although the camera itself is kept.
    _rendertexture = MakeShared<RenderTexture>(kPreviewWidth, kPreviewHeight);
    if (!_camera)
        if (const Ref<SceneObject> camera = Resources::LoadTemplate(kPreviewCamera))
            _camera = camera->Instantiate()->GetComponentInChildren<Camera>(Inactive::Include);
    if (!_camera)
        return;
    _camera->SetTarget(_rendertexture);
    if (_model)
        _model->SetTexture(_rendertexture);
    // Set on every call, because nStage may have changed since the camera was made. For stage 3 it
    // stands at (-15, 10000.86, 1), in front of where CreateModel puts the model for the same
    // stage.
    _camera->Object()->SetPosition(PreviewPlace() + kCameraOffset);
}

void UIAdvanceInfo::CreateModel(uint32_t itemid) {
    if (_uimodel)
        _uimodel->Destroy();
    const Ref<SceneObject> model = Resources::LoadTemplate(kPreviewModel);
    if (!model)
        return;
    _uimodel = model->Instantiate(PreviewPlace(), Quat::Identity());
    EquipItem(itemid);
}

void UIAdvanceInfo::EquipItem(uint32_t itemID) {
    const auto item = TableManager::instance().mTableItem.Find(itemID);
    if (!item || !_uimodel)
        return;
    using PARTS = PartsLoader::PARTS;
    // Equipping again finds the loader that the first call added, rather than adding a second one.
    const Ref<PartsLoader> loader = _uimodel->GetOrAddComponent<PartsLoader>();
    if (IsPart(item->body_mesh))
        loader->LoadAttach(item->body_mesh, PARTS::BODY);
    if (IsPart(item->face_mesh))
        loader->LoadAttach(item->face_mesh, PARTS::FACE);
    if (IsPart(item->weapon_mesh))
        loader->LoadAttach(item->weapon_mesh, PARTS::WEAPON);
    if (IsPart(item->hair_mesh))
        loader->LoadAttach(item->hair_mesh, PARTS::HAIR, Bind(this, &UIAdvanceInfo::RimLightOff));
    if (IsPart(item->acc_mesh))
        loader->LoadAttach(item->acc_mesh, PARTS::ACC);
}

void UIAdvanceInfo::RimLightOff() {
    // Called back from the loading of the hair, by which time the model may have been destroyed.
    if (!_uimodel)
        return;
    for (const Ref<MeshRenderer>& mesh : _uimodel->GetComponentsInChildren<MeshRenderer>(Inactive::Include))
        if (const Shared<Material>& material = mesh->GetMaterial(); material && material->HasProperty(kRimLight))
            material->SetFloat(kRimLight, 0);
}
