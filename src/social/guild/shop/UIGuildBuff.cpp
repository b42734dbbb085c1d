/*
 * Lists the guild buffs in effect, with their sum in the heading: one row for the share pooled
 * from the guild's members, then one for each running buff of the player's own. Shop goods lead to
 * aura rows through their buff ids, and an aura's dwOwner decides which of the two kinds it counts
 * towards. The goods are collected once into a static list that must be filled before UpdateData
 * reads it. While enabled, the view checks the guild's update ticks every 60 seconds and rebuilds
 * its rows when they have changed.
 */
#include "social/guild/shop/UIGuildBuff.h"

#include "battle/hud/popups/InterPickPower.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/UIRect.h"
#include "flow/state/GameData.h"
#include "protocol/Define.h"
#include "protocol/Enums.h"
#include "protocol/state/contents/GuildData.h"
#include "protocol/state/player/TimedData.h"
#include "protocol/state/player/UserData.h"
#include "social/guild/InterGuildMember.h"
#include "social/guild/lobby/InterGuildJoin.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/SkillRows.h"
#include "tables/rows/items/ShopRows.h"

DEFINE_TYPE(GuildBuffItem);
DEFINE_TYPE(UIGuildBuff);

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

namespace {

constexpr int32_t kAbilityGuildBuff = 223;
// The two dwOwner values told apart here: auras listed from the player's own running buffs, and
// auras summed over the guild's members.
constexpr int32_t kOwnBuff = 1;
constexpr int32_t kGuildShare = 2;
constexpr int32_t kGuildShareIcon = 4000607;
constexpr float kCheckSeconds = 60;

/// The player's running buff of that id, or null.
Shared<_BUFF_DATA> RunningBuff(int32_t buffID) {
    const auto& player = GameData::Inst()->UserData();
    if (!player)
        return nullptr;
    // A buff whose time has run out may still be in the data, so it counts only while some time
    // remains.
    for (const auto& buff : player->BuffData)
        if (buff && buff->nBuffID == buffID && buff->GetRemainTime() > TimeSpan())
            return buff;
    return nullptr;
}

/// Visits the aura rows of a good's buffs, in order; empty places and missing rows are skipped.
void ForEachAura(const _TABLE_SHOP& good, const auto& visit) {
    // A good's buff ids double as keys of the aura table, and 0 marks an empty place.
    for (const int32_t id : good.dwBuff) {
        if (id == 0)
            continue;
        if (const auto aura = TableManager::instance().mTableAura.Find(static_cast<uint32_t>(id)))
            visit(aura);
    }
}

} // namespace

// Shared by all instances and by the static IsBuff.
std::vector<Shared<_TABLE_SHOP>> UIGuildBuff::tables;

// A row

void GuildBuffItem::OnCreate() {
    textLog->Object()->SetActive(false);
}

void GuildBuffItem::SetData(const Shared<_TABLE_SHOP>& /*tblShop*/, const Shared<_TABLE_AURA>& tblAura,
                            TimeSpan remainTime) {
    // Without an aura the row keeps what it showed before.
    if (!tblAura)
        return;
    // The aura's name is a format string that takes the value. Values are stored in hundredths, so
    // 250 is shown as 2.5.
    textName->SetText(Format(tblAura->Name(), static_cast<float>(tblAura->dwAbilityValue) * 0.01f));
    GameData::SetIcon(image, tblAura->dwIcon);
    if (remainTime > TimeSpan())
        textTime->SetText(Localize("UI_Ruby_Text_08", remainTime.Days(), remainTime.Hours(), remainTime.Minutes()));
    else
        textTime->SetText({});
}

// Expects the value already divided by 100. The pooled share gets a fixed text where other rows
// show their remaining time.
void GuildBuffItem::SetGuildBuff(float fValue) {
    GameData::SetIcon(image, kGuildShareIcon);
    textName->SetText(Localize("UI_Ruby_Text_07", fValue));
    textTime->SetText(Localize("UI_Ruby_Text_09"));
}

// The list

void UIGuildBuff::LineUpTable() {
    // Once goods have been found the shop table is not scanned again; while none have been, each
    // call scans it anew.
    if (!tables.empty())
        return;
    // A good qualifies when either of its first two ways of buying is the guild buff type.
    for (const auto& row : TableManager::instance().mTableShop.Values())
        if (row &&
            (row->Buy.At(0).dwBuyType == SHOPBUYTYPE_GUILD_BUFF || row->Buy.At(1).dwBuyType == SHOPBUYTYPE_GUILD_BUFF))
            tables.push_back(row);
}

bool UIGuildBuff::IsBuff() {
    // This can be called before any view has been created, so it fills the list itself.
    LineUpTable();
    for (const auto& good : tables)
        for (const int32_t id : good->dwBuff)
            if (id != 0 && RunningBuff(id))
                return true;
    return false;
}

void UIGuildBuff::OnCreate() {
    // UpdateData walks the list without filling it, so it has to be ready before the first enable.
    LineUpTable();
    textName->SetText({});
}

void UIGuildBuff::OnEnable() {
    textEmpty->Object()->SetActive(false);
    baseGuildBuffItem->Object()->SetActive(false);
    const auto& player = GameData::Inst()->UserData();
    // Under an InterPickPower the guild is fetched first and drawn when the answer comes;
    // elsewhere the guild already kept is drawn at once.
    if (player && player->nGuildID() != 0 && GetComponentInParent<InterPickPower>()) {
        InterGuildJoin::Send_GuildInfo(player->nGuildID(), [self = Ref(this)](const Shared<_GUILD_DATA>& guild) {
            // The guild is stored even when this view has gone in the meantime.
            InterGuildMember::SetGuildData(guild);
            if (!self)
                return;
            // Read after the guild is stored, so the next check redraws only for a later change.
            self->lastTicks = InterGuildMember::updateTicks();
            self->UpdateData();
        });
    } else {
        UpdateData();
    }
    InvokeRepeating("CheckGuild", kCheckSeconds, kCheckSeconds);
}

void UIGuildBuff::OnDisable() {
    // Ends the repeating check that OnEnable starts, so enabling again does not leave two running.
    CancelInvoke("CheckGuild");
}

void UIGuildBuff::CheckGuild() {
    if (InterGuildMember::updateTicks() == lastTicks)
        return;
    lastTicks = InterGuildMember::updateTicks();
    UpdateData();
}

Ref<GuildBuffItem> UIGuildBuff::AddRow() {
    // Without a scroll content the row goes beside the template. Each row is recorded so that the
    // next UpdateData can destroy it.
    const Ref<UIRect> content = scrollRect->Content();
    const Ref<GuildBuffItem> row =
        Instantiate(baseGuildBuffItem, content ? content->Object() : baseGuildBuffItem->Object()->Parent());
    row->Object()->SetActive(true);
    rows.push_back(row);
    return row;
}

void UIGuildBuff::UpdateData() {
    // The rows are rebuilt from nothing each time; one that has already been destroyed elsewhere
    // is passed over.
    for (const Ref<GuildBuffItem>& row : rows)
        if (row)
            row->Object()->DestroyNow();
    rows.clear();
    int32_t count = 0;
    total = 0;

    const auto& player = GameData::Inst()->UserData();
    if (player && player->nGuildID() != 0) {
        int32_t share = 0;
        for (const auto& member : InterGuildMember::GuildData()->GuildMember) {
            if (!member)
                continue;
            for (const auto& [shopID, running] : member->buffs)
                if (const auto good = TableManager::instance().mTableShop.Find(static_cast<uint32_t>(shopID)))
                    ForEachAura(*good, [&share](const Shared<_TABLE_AURA>& aura) {
                        if (aura->dwAbility == kAbilityGuildBuff && aura->dwOwner == kGuildShare)
                            share += aura->dwAbilityValue;
                    });
        }
        if (share > 0) {
            // The cap applies to the members' sum, before it is shown and added to the total, so
            // row and heading agree.
            share = std::min(share, Define::MAX_GUILD_MEMBER_BUFF_VALUE);
            AddRow()->SetGuildBuff(static_cast<float>(share) * 0.01f);
            ++count;
            total += share;
        }
    }

    for (const auto& good : tables)
        ForEachAura(*good, [&](const Shared<_TABLE_AURA>& aura) {
            if (aura->dwAbility != kAbilityGuildBuff || aura->dwOwner != kOwnBuff)
                return;
            // The aura's id is also the buff's id, which links the table row to the player's
            // running buff.
            const auto buff = RunningBuff(static_cast<int32_t>(aura->dwID));
            if (!buff)
                return;
            AddRow()->SetData(good, aura, buff->GetRemainTime());
            ++count;
            total += aura->dwAbilityValue;
        });

    textEmpty->Object()->SetActive(count == 0);
    if (count == 0)
        textName->SetText(Localize("UI_Ruby_Text_06", 0));
    else
        textName->SetText(Localize("UI_Ruby_Text_06", static_cast<float>(total) * 0.01f));
}
