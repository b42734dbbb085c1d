#pragma once

#include "battle/attacks/TriggerData.h"

#include <variant>

class AttackInfo;

/// The timeline of the attack on the same object. It runs on fixed steps, so that a battle does not depend on the frame
/// rate. Triggers of equal time fire in the order of the lists below.
class SkillTrigger : public Component {
public:
    /// From the beginning, even if it is running.
    void Play();
    void Stop() { play = false; }
    /// Timeline seconds for each second of the battle.
    void SetSpeed(float value) { speed = value; }
    /// Only the own character's attacks move the camera.
    bool IsMyself() const { return isMyself; }
    void SetIsMyself(bool value) { isMyself = value; }

    /// Moves every trigger of a kind. They keep their place in the order, so those behind them wait.
    template <class T>
    void SetTriggerTime(float time) {
        for (AnyTrigger& trigger : listTrigger)
            if (T* ofKind = std::get_if<T>(&trigger))
                ofKind->time = time;
    }
    /// Gives the id of the first sound that the timeline plays; empty if there is none.
    std::string SetSoundName() const;

private:
    using AnyTrigger = std::variant<TriggerHitData, TriggerDelayData, TriggerFXData, TriggerShakeData, TriggerWarpData,
                                    TriggerLaunchData, TriggerAudioData, TriggerFOVData, TriggerEndData>;

    void OnCreate() override;
    void OnFixedUpdate() override;

    static float TimeOf(const AnyTrigger& trigger);
    void Advance(float seconds);
    void Fire(const TriggerHitData& trigger);
    void Fire(const TriggerDelayData& trigger);
    void Fire(const TriggerFXData& trigger);
    void Fire(const TriggerShakeData& trigger);
    void Fire(const TriggerWarpData& trigger);
    void Fire(const TriggerLaunchData& trigger);
    void Fire(const TriggerAudioData& trigger);
    void Fire(const TriggerFOVData& trigger);
    void Fire(const TriggerEndData& trigger);

    std::vector<TriggerHitData> listHitTrigger;
    std::vector<TriggerDelayData> listDelayTrigger;
    std::vector<TriggerFXData> listFXTrigger;
    std::vector<TriggerShakeData> listShakeTrigger;
    std::vector<TriggerWarpData> listWarpTrigger;
    std::vector<TriggerLaunchData> listLaunchTrigger;
    std::vector<TriggerAudioData> listAudioTrigger;
    std::vector<TriggerFOVData> listFOVTrigger;
    std::vector<TriggerEndData> listEndTrigger;

    /// The next to fire.
    size_t indexTrigger = 0;
    std::vector<AnyTrigger> listTrigger;
    float elapsedTime = 0;
    Ref<AttackInfo> attackInfo;
    bool play = false;
    /// What is left of a hit-stop, in timeline seconds.
    float hitDelay = 0;
    float speed = 1;
    bool isMyself = false;

    REFLECT(SkillTrigger, Component,
            FIELDS(listHitTrigger, listDelayTrigger, listFXTrigger, listShakeTrigger, listWarpTrigger,
                   listLaunchTrigger, listAudioTrigger, listFOVTrigger, listEndTrigger));
};
