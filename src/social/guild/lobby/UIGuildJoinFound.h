#pragma once

#include "engine/Prelude.h"

class Button;
class GuildModify;
class Image;
class Text;

/// The lobby's found tab: the form, the founding price and the button that founds.
class UIGuildJoinFound : public Component {
public:
    /// The shop row whose price founding costs.
    static constexpr int32_t kFoundShopID = 50001;

    void Invok_ButtonCheck();
    void OnFound();
    /// The found button's rule: a name of at least two characters that is not all blanks.
    static bool IsNameReady(std::string_view name);

    static void Send_RegistGuild(int32_t nPlayerID, const std::string& szNickName, const std::string& szGuildName,
                                 const std::string& szGuildIntro, int32_t nJoinType, int32_t nJoinLevel, int32_t nFlag,
                                 int32_t nEmblem, Callback<> response = {});

    const Ref<GuildModify>& Form() const { return guildModify; }
    const Ref<Button>& FoundButton() const { return button; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Found();

    Ref<GuildModify> guildModify;
    Ref<Button> button;
    Ref<Image> iconCost;
    Ref<Text> textCost;

    REFLECT(UIGuildJoinFound, Component, FIELDS(guildModify, button, iconCost, textCost),
            OPERATIONS(Invok_ButtonCheck, OnFound));
};
