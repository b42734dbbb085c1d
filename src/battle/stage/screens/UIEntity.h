#pragma once

#include "engine/Prelude.h"
#include "engine/math/Color.h"

class Entity;
class Image;
class Slider;
class Text;

/// What floats over an actor's head: hit points, name, speech and level-up mark. It faces the camera, and keeps its
/// size on the screen.
class UIEntity : public Component {
public:
    void UpdateHP();
    void SetHeight(float height);
    void SetName(std::string_view name);
    /// Also colours the bar.
    void SetName(std::string_view name, Color color);
    void ShowNameHP(bool showName, bool hide);
    /// The mark gives way to the name.
    void ShowLevelup(bool show);
    /// For `delay` seconds.
    void SetSpeech(std::string_view text, float delay);
    void UpdateInfo(std::string_view info);

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void HideSpeech() { goSpeech->SetActive(false); }

    Ref<Slider> hp;
    Ref<Image> imgSlider;
    Ref<SceneObject> goSpeech;
    Ref<Text> textSpeech;
    Ref<SceneObject> goInfo;
    Ref<Text> textInfo;
    Ref<SceneObject> goLevelup;
    Ref<Text> textName;
    /// Shows the bar at full health too.
    bool alwaysShow = false;
    /// World units for a design unit, at a distance of 1.
    float scaleSize = 0.001f;
    Vec3 offset;

    Ref<Entity> entity;
    bool showLevelup = false;
    bool hideHP = false;

    REFLECT(UIEntity, Component, FIELDS(hp, imgSlider, goSpeech, textSpeech, goInfo, textInfo, goLevelup, textName),
            FIELDS(alwaysShow, scaleSize, offset), OPERATIONS(HideSpeech));
};
