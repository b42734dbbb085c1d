#pragma once

#include "protocol/Forward.h"
#include "ui/panels/InterBase.h"

#include <cstdint>
#include <vector>

class Image;
class RawImage;
class Slider;
class Text;
class Texture;

/// The raid's battle window: the battle's picture, the two sides' names and how many soldiers each has left, the
/// countdown, and the result. Until the result it cannot be closed.
class InterMineLootPvp : public InterBase {
public:
    NESTED_ENUM(State, None, Message, Ready, Fight, Battle, Result);

    /// One side's name, portrait and strength.
    class Profile : public Component {
    public:
        /// The portrait is kept when the profile table has no row `id`.
        void SetProfile(uint32_t id, std::string_view name);
        /// Out of five soldiers.
        void SetHp(int32_t count);

    private:
        friend class InterMineLootPvp;

        Ref<Text> txtName;
        Ref<Slider> sldHp;
        Ref<Image> imgProfile;

        REFLECT(Profile, Component, FIELDS(txtName, sldHp, imgProfile));
    };

    void OnOpen(const Shared<Zelqor::Struct::_MINE_LOOTING_DATA>& data, const Shared<Texture>& rt, Callback<> exit,
                Callback<> skip, Callback<> shut, bool showMessage);
    void Open(bool showMessage);
    void OnClose() override;
    void SetState(State state);
    /// The slider of the player's side (`attack`) or the target's, out of five soldiers.
    void SetHp(bool attack, int32_t count);
    void SetResult(int32_t result);
    void OnClickSkip();
    void OnClickExit();
    /// Forgets the three callbacks.
    void Clear();

    State CurrentState() const { return state; }

private:
    void OnUpdate() override;

    Ref<RawImage> rawImage;
    Ref<Text> txtTime;
    Ref<SceneObject> goReady;
    Ref<SceneObject> goFight;
    Ref<SceneObject> goResult;
    Ref<SceneObject> goMessage;
    Ref<SceneObject> btnSkip;
    Ref<SceneObject> goResultWin;
    Ref<SceneObject> goResultLose;
    Ref<Text> txtMessage;
    std::vector<Ref<Profile>> profiles;

    Callback<> OnExit;
    Callback<> OnSkip;
    Callback<> OnShut;
    State state = State::None;

    REFLECT(InterMineLootPvp, InterBase,
            FIELDS(rawImage, txtTime, goReady, goFight, goResult, goMessage, btnSkip, goResultWin, goResultLose,
                   txtMessage, profiles),
            OPERATIONS(OnClickSkip, OnClickExit));
};
