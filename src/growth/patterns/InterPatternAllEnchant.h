#pragma once

#include "ui/panels/InterBase.h"

class Button;
class Image;
class ParticleSystem;
class Text;

/// Raises the patterns one after the other, as far as the pieces go: the outer ones in order, or the centre once they
/// all stand above it. One level is asked for at a time, half a second after the last was bought.
class InterPatternAllEnchant : public InterBase {
public:
    void OnOpen() override { OnOpen(0); }
    void OnOpen(int32_t season);
    void OnClose() override;
    void UpdateData();
    /// The first outer pattern that may rise now, or -1.
    int32_t FindEnchantIndex() const;
    void OnClickEnchant();
    /// After a level was bought.
    void ReceiveEnchant();

    Callback<int32_t, uint32_t> RequestEnchant;

private:
    struct PatternInfo {
        Ref<Image> imgIcon;
        Ref<Text> txtName;
        Ref<Text> txtLevel;
        Ref<Text> txtNextLevel;
        Ref<Text> txtAbility;
        Ref<SceneObject> goBlock;
        bool enable = false;
        uint32_t nextPattern = 0;
        int32_t pattern = 0;

        RECORD(PatternInfo, FIELDS(imgIcon, txtName, txtLevel, txtNextLevel, txtAbility, goBlock));
    };

    void OnUpdate() override;
    void StopEffects();

    std::vector<PatternInfo> patternInfo;
    Ref<Button> btnEnchant;
    std::vector<Ref<Text>> txtCost;
    std::vector<Ref<ParticleSystem>> fxEnchant;
    int32_t enchantIndex = -1;
    int32_t enchantStep = 0;
    bool enchantAncient = false;
    int32_t selectedSeason = 0;
    TaskHandle pending;

    REFLECT(InterPatternAllEnchant, InterBase, FIELDS(patternInfo, btnEnchant, txtCost), OPTIONAL_FIELDS(fxEnchant),
            OPERATIONS(OnClickEnchant));
};
