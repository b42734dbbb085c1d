#pragma once

#include "tables/rows/RowsFwd.h"
#include "ui/panels/InterBase.h"

#include <map>

class Button;
class Image;
class InterProfileImage;

/// A portrait of the picker: its picture, the selection mark and, for a portrait that may not be used, the lock.
class UIProfileImageItem : public Component {
public:
    void SetData(const Shared<_TABLE_PROFILE>& tbl);
    /// Makes this portrait the picker's choice.
    void OnChgangeProfile();
    void Select(bool selected);

    Ref<InterProfileImage> picker;
    int32_t profileNum = 0;

private:
    Ref<Image> image;
    Ref<SceneObject> selectImage;
    Ref<SceneObject> lockImg;

    REFLECT(UIProfileImageItem, Component, FIELDS(image, selectImage, lockImg), OPERATIONS(OnChgangeProfile));
};

/// The player's portrait as the server has it, asked for each time the widget is shown.
class ProfileImage : public Component {
public:
    void SetData();
    void OnClickProfile();

    /// Hears a tap on the widget, if set.
    Callback<Ref<ProfileImage>> onClickProfile;

private:
    void OnEnable() override;

    Ref<Image> image;

    REFLECT(ProfileImage, Component, FIELDS(image), OPERATIONS(OnClickProfile));
};

/// The portrait picker: every portrait of the profile table, the current one marked and the locked ones shut; the
/// choice goes to the game server.
class InterProfileImage : public InterBase {
public:
    void OnOpen() override;
    void OnClose() override;
    /// Rebuilds the portraits from the table and the player record.
    void SetProfileImage();
    void ChangeSelectedNum(int32_t num);
    void OnConfirm();

    int32_t SelectedProfile() const { return nSelectedProfile; }
    const std::map<int32_t, Ref<UIProfileImageItem>>& Items() const { return dicProfileImageItem; }

    /// Writes the reply's portrait to the player record, whatever its code, and redraws the character sheet's and the
    /// hub's.
    static void StoreProfile(int32_t nProfileID);

private:
    Ref<UIProfileImageItem> uiProfileImageItem;
    Ref<SceneObject> uiProfileImageItemTr;
    std::map<int32_t, Ref<UIProfileImageItem>> dicProfileImageItem;
    int32_t nSelectedProfile = 0;

    REFLECT(InterProfileImage, InterBase, FIELDS(uiProfileImageItem, uiProfileImageItemTr), OPERATIONS(OnConfirm));
};
