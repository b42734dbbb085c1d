#pragma once

#include "engine/Prelude.h"
#include "tables/rows/RowsFwd.h"

#include <vector>

class Image;
class ScrollView;
class Text;

/// One of the guild's buffs that run on the player, or the share that the guild's members give.
class GuildBuffItem : public Component {
public:
    /// A buff of the player's own: its name, icon and the time it has left.
    void SetData(const Shared<_TABLE_SHOP>& tblShop, const Shared<_TABLE_AURA>& tblAura, TimeSpan remainTime);
    /// The members' share, in percent.
    void SetGuildBuff(float fValue);

private:
    void OnCreate() override;

    Ref<Image> image;
    Ref<Text> textName;
    Ref<Text> textTime;
    Ref<Text> textLog;

    REFLECT(GuildBuffItem, Component, FIELDS(image, textName, textTime, textLog));
};

/// The guild's buffs that run on the player.
class UIGuildBuff : public Component {
public:
    /// A buff of a guild buff good runs on the player: the HUD shows its pick-power button.
    static bool IsBuff();
    /// Finds the guild buff goods once.
    static void LineUpTable();
    /// Draws the rows from the player's buffs and the guild kept.
    void UpdateData();
    /// Redraws if the guild kept has changed since the last drawing.
    void CheckGuild();

    /// The shop's guild buff goods, in table order.
    static std::vector<Shared<_TABLE_SHOP>> tables;
    /// The guild's version last drawn.
    int64_t lastTicks = 0;

    /// The total shown, in 1/100 of a percent, and the rows, as last drawn.
    int32_t Total() const { return total; }
    size_t RowCount() const { return rows.size(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Ref<GuildBuffItem> AddRow();

    Ref<Text> textName;
    Ref<Text> textEmpty;
    Ref<ScrollView> scrollRect;
    Ref<GuildBuffItem> baseGuildBuffItem;

    std::vector<Ref<GuildBuffItem>> rows;
    int32_t total = 0;

    REFLECT(UIGuildBuff, Component, FIELDS(textName, textEmpty, scrollRect, baseGuildBuffItem), OPERATIONS(CheckGuild));
};
