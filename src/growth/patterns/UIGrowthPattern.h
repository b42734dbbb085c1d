#pragma once

#include "engine/Prelude.h"
#include "growth/patterns/Patterns.h"

class Button;
class Image;
class InterGrowth;
class ParticleSystem;
class Text;
class Toggle;

/// The pattern tab of the growth window: the seven patterns with their levels, the five kinds of pieces, and what
/// may rise. A pattern opens the popup that raises it; buttons open the one that raises them all in turn, the one that
/// combines pieces, the sum of what the patterns give, and a help text. Both of the patterns' requests go out from
/// here.
class UIGrowthPattern : public Component {
public:
    static constexpr int32_t numPiece = Patterns::kPieces;
    static constexpr int32_t numPattern = Patterns::kCount;

    /// Redraws the tab.
    void UpdateData();
    /// Sets the view from the centre's level; with `change`, also its toggle.
    void CheckNextSeason(bool change);
    void UpdateCombineButton();
    /// Opens the popup that raises one pattern, in the tab's view. The main quest slot opens it through here too.
    void OnSelectPattern(int32_t pattern);
    void OnClickToggle00(bool on);
    void OnClickToggle01(bool on);
    void OnClickToggle(int32_t index);

    /// Raises `currentPattern` to `nextPatternID`. Nothing for 0, or while a request of the patterns is on its way.
    void RequestPatternEnchant(int32_t currentPattern, uint32_t nextPatternID);
    /// Combines pieces; false when nothing was sent.
    bool RequestPatternCombine(const std::array<int32_t, 4>& points, const std::array<int32_t, 4>& values);

    int32_t SelectedSeason() const { return selectedSeason; }

private:
    struct PatternInfo {
        /// Draws the pattern; a pattern that may rise adds its cost to `need`.
        void UpdateData(int32_t pattern, int32_t view, const Callback<int32_t>& onSelect,
                        const Callback<int32_t, int64_t>& addNeed) const;

        Ref<Image> imgIcon;
        Ref<Text> txtLevel;
        Ref<Text> txtName;
        Ref<SceneObject> goMarkNew;
        Ref<SceneObject> goFX;
        Ref<Button> btnSelect;
        std::vector<Ref<SceneObject>> goNextSeason;

        RECORD(PatternInfo, FIELDS(imgIcon, txtLevel, txtName, goMarkNew, goFX, btnSelect),
               OPTIONAL_FIELDS(goNextSeason));
    };

    void OnEnable() override;
    void OnDisable() override;

    void OnClickAbility();
    void OnClickCombine();
    void OnClickHelp();
    void OnClickEnchantAll();
    void OnLevelUp(int32_t pattern, bool succeeded);
    void OnCombine(int32_t code);

    Ref<InterGrowth> Window() const;

    std::vector<PatternInfo> patternInfo;
    std::vector<Ref<Text>> textPieceCount;
    Ref<Button> btnAbility;
    Ref<Button> btnCombine;
    Ref<Button> btnHelp;
    Ref<Button> btnEnchant;
    Ref<ParticleSystem> fxAnimation;
    Ref<SceneObject> goMarkNew;
    Ref<SceneObject> goMarkNewEnchantAll;
    Ref<SceneObject> goSelectSeason;
    std::vector<Ref<Toggle>> tglSeason;
    int32_t selectedSeason = Patterns::kFirstSeason;

    REFLECT(UIGrowthPattern, Component,
            FIELDS(patternInfo, textPieceCount, btnAbility, btnCombine, btnHelp, btnEnchant, goMarkNew,
                   goMarkNewEnchantAll, goSelectSeason, tglSeason),
            OPTIONAL_FIELDS(fxAnimation),
            OPERATIONS(OnClickToggle00, OnClickToggle01, OnClickToggle, OnClickAbility, OnClickCombine, OnClickHelp,
                       OnClickEnchantAll));
};
