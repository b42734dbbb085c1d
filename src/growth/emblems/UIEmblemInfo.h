#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
struct _TABLE_EMBLEM;

/// One row of the emblem tab: an emblem with its obtain button, or a blessing with its stars, its enchant and option
/// buttons, or the lock that waits for the blessing before it.
class UIEmblemInfo : public Component {
public:
    /// What a row's buttons ask the tab for.
    enum Action : int32_t { kGetEmblem, kGetBless, kChangeOption, kEnchant };

    void SetData(const Shared<_TABLE_EMBLEM>& row);
    /// The blessing's part of the row.
    void UpdateData(const Shared<_TABLE_EMBLEM>& row);

    /// Set by the tab.
    Callback<Shared<_TABLE_EMBLEM>, int32_t> OnClickRequest;

private:
    void ShowEmblem(const _TABLE_EMBLEM& row);
    void ShowCost(int64_t price) const;
    void ShowBlessAbilities(uint32_t key);
    void Request(Action action) const;

    void OnClickGetEmblem() { Request(kGetEmblem); }
    void OnClickTranscend() { Request(kGetBless); }
    void OnClickChangeOption() { Request(kChangeOption); }
    void OnClickIntension() { Request(kEnchant); }

    Shared<_TABLE_EMBLEM> tblEmblem;
    Ref<Image> imgIcon;
    Ref<Text> textTitle;
    Ref<Text> textCost;
    Ref<Text> textButton;
    Ref<Button> btnRequest;
    std::vector<Ref<Text>> textAbility;
    Ref<SceneObject> goCost;
    Ref<SceneObject> goComplete;
    /// [0] an emblem can be obtained, [1] a blessing can be obtained, [2] enchanted, [3] has a new option line.
    std::array<Ref<SceneObject>, 4> goMarkNew;
    Ref<Image> imgBless;
    Ref<Button> btnTranscend;
    Ref<Button> btnChangeOption;
    Ref<Button> btnEnchant;
    Ref<SceneObject> goBgStar;
    std::vector<Ref<Image>> imgStars;
    Ref<SceneObject> goLock;
    Ref<Text> textLock;
    Ref<SceneObject> goBorder;
    Ref<SceneObject> goTranscend;

    REFLECT(UIEmblemInfo, Component,
            FIELDS(imgIcon, textTitle, textCost, textButton, btnRequest, textAbility, goCost, goComplete, goMarkNew,
                   imgBless, btnTranscend, btnChangeOption, btnEnchant, goBgStar, imgStars, goLock, textLock, goBorder,
                   goTranscend),
            OPERATIONS(OnClickGetEmblem, OnClickTranscend, OnClickChangeOption, OnClickIntension));
};
