#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"

#include <map>

class GuildFlagItem;
class ScrollView;

/// The picker of a guild's flag and emblem: a list of each, and a preview of the two chosen.
class UIGuildFlag : public Component {
public:
    static constexpr std::string_view kPath = "Datas/UI/ScriptPrefab/Window/UIGuildFlag";

    void OnOpen(const Zelqor::Struct::_GUILD_BASE& guildBase);
    /// A 0 keeps what the preview shows.
    void OnPreviewFlag(int32_t nFlag, int32_t nEmblem);
    /// Confirms, once both are chosen.
    void OnChange();
    void OnClose();
    void OnTabFlag(bool bToggle);
    void OnTabEmblem(bool bToggle);

    /// The flag and emblem confirmed.
    Callback<int32_t, int32_t> onChange;

    const Ref<GuildFlagItem>& Preview() const { return preview; }
    /// The cell of each profile id, flags and emblems together.
    const std::map<int32_t, Ref<GuildFlagItem>>& Cells() const { return dicGuildFlag; }

private:
    void OnCreate() override;

    Ref<ScrollView> scrollRectFlag;
    Ref<ScrollView> scrollRectEmblem;
    Ref<GuildFlagItem> baseGuildFlagItem;
    Ref<GuildFlagItem> preview;
    std::map<int32_t, Ref<GuildFlagItem>> dicGuildFlag;

    REFLECT(UIGuildFlag, Component, FIELDS(scrollRectFlag, scrollRectEmblem, baseGuildFlagItem, preview),
            OPERATIONS(OnPreviewFlag, OnChange, OnClose, OnTabFlag, OnTabEmblem));
};
