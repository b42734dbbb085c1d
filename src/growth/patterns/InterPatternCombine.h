#pragma once

#include "ui/panels/InterBase.h"

class Button;
class Text;
class UIPatternPieceInfo;
struct _TABLE_PATTERN;
struct _TABLE_PATTERN_COMBINE;

/// Turns pieces of the four outer kinds into those of the fifth, which the centre pattern needs: a chosen number of
/// them at a time, or again and again by itself, 0.7 s after each result, until the centre's next level is covered,
/// the pieces run out or the player stops it. The server rolls each combine.
class InterPatternCombine : public InterBase {
public:
    /// Redraws the popup and the pickers' limits.
    void UpdateData();
    /// The result of one combine.
    /// The result of one combine. A refusal counts as a failure, but also ends an automatic run, which would only
    /// ask the same again.
    void ReceiveCombine(bool ret, bool refused = false);
    void OnClickAuto();
    void OnclickStopAuto();
    void AutoCombine();
    void ShowResult();
    /// The pieces of the four outer kinds.
    static int64_t GetTotalPiece();
    /// What the pickers have chosen, but for `exceptIndex` (-1: all of them).
    int32_t GetTotalValue(int32_t exceptIndex) const;

    /// Sends a combine; false when nothing was sent.
    Delegate<bool(const std::array<int32_t, 4>&, const std::array<int32_t, 4>&)> RequestCombine;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnChangeValue();
    void SetLimits(bool open);
    void OnClickCombine();
    /// How many pieces one combine takes; 0 without a row.
    int32_t Recipe() const;
    /// Whether the centre's next level still lacks pieces of the fifth kind; false without its row.
    bool CentreLacks() const;
    void Send(const std::array<int32_t, 4>& points, const std::array<int32_t, 4>& counts);

    std::vector<Ref<UIPatternPieceInfo>> pieceInfo;
    Ref<Button> btnCombine;
    Ref<Button> btnAuto;
    Ref<Button> btnStopAuto;
    Ref<SceneObject> aniAutoCombine;
    Ref<Text> textMessage;
    Ref<Text> textCombineCount;
    Ref<Text> textTotalCount;
    Ref<Text> textCurrentPiece;
    Ref<Text> textNeedPiece;
    Ref<Text> textSuccessProbability;
    Ref<SceneObject> goMessage;
    Ref<SceneObject> goAuto;
    Ref<Text> txtSuccess;
    Ref<Text> txtFail;
    Shared<_TABLE_PATTERN> tblPattern;
    Shared<_TABLE_PATTERN_COMBINE> tblPatternCombine;
    int32_t combineStep = 0;
    int32_t combineIndex = 0;
    int32_t numSuccess = 0;
    int32_t numFail = 0;
    TaskHandle pending;
    TaskHandle hideAuto;

    REFLECT(InterPatternCombine, InterBase,
            FIELDS(pieceInfo, btnCombine, btnAuto, btnStopAuto, aniAutoCombine, textMessage, textCombineCount,
                   textTotalCount, textCurrentPiece, textNeedPiece, textSuccessProbability, goMessage, goAuto,
                   txtSuccess, txtFail),
            OPERATIONS(OnClickCombine, OnClickAuto, OnclickStopAuto));
};
