#pragma once

#include "ui/panels/InterBase.h"

class Text;

/// The end of a rush: the kills of the run and the step reached, each marked when it beats the player's record.
class InterBattleEnd : public InterBase {
public:
    void OpenReward();

private:
    Ref<Text> textKillCount;
    Ref<Text> textRushStage;
    Ref<SceneObject> goBestKill;
    Ref<SceneObject> goBestStage;

    REFLECT(InterBattleEnd, InterBase, FIELDS(textKillCount, textRushStage, goBestKill, goBestStage));
};
