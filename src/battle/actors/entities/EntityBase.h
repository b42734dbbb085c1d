#pragma once

#include "engine/Prelude.h"
#include "engine/animation/Animator.h"

/// Stands between an actor and its animator: states become parameters, and clip events become calls.
class EntityBase : public Component {
public:
    /// Only the character model has these bones.
    Ref<SceneObject> RightHand() const { return trRightHand; }
    Ref<SceneObject> HeadAcc() const { return trHeadAcc; }
    /// A model that came without one gets an animator that has no graph, and so ignores everything.
    const Ref<Animator>& GetAnimator();
    Animator::StateInfo GetStateInfo() { return GetAnimator()->CurrentState(); }

    void SetMove(bool b) { GetAnimator()->SetBool("move", b); }
    void SetDash(bool b) { GetAnimator()->SetBool("dash", b); }
    void SetDie(bool b) { GetAnimator()->SetBool("die", b); }
    void SetAction(int32_t id) { GetAnimator()->SetInt("action", id); }
    void StopAction(int32_t id) { GetAnimator()->SetInt("stopaction", id); }
    /// 0 to 2; any other does nothing.
    void SetAttack(int32_t index);
    void SetDamage() { SetTrigger("damage"); }
    void SetTrigger(std::string_view name) { GetAnimator()->SetTrigger(name); }

    /// A hit-stop: holds the pose for `delay` seconds...
    void SetAnimatinDelay(float delay);
    /// ...or until this.
    void StopAction();
    /// Snaps to the first state, and resets every parameter.
    void Rebind();
    void PlaySound(const std::string& name);

    // Clip events, and whom they go to.
    void AttackStart(const std::string& name) { OnAttackStart(name); }
    void AttackHit(int32_t n) { OnAttackHit(n); }
    void AttackEnd(int32_t n) { OnAttackEnd(n); }
    void IdleEnd() { OnIdleEnd(); }

    Callback<const std::string&> OnAttackStart;
    Callback<int32_t> OnAttackHit;
    Callback<int32_t> OnAttackEnd;
    Callback<> OnIdleEnd;

private:
    void OnCreate() override { StopAction(); }
    void OnFixedUpdate() override;

    Ref<SceneObject> trRightHand;
    Ref<SceneObject> trHeadAcc;
    Ref<Animator> animator;
    /// What is left of a hit-stop.
    float delayed = 0;

    REFLECT(EntityBase, Component, OPTIONAL_FIELDS(trRightHand, trHeadAcc),
            OPERATIONS(AttackStart, AttackHit, AttackEnd, IdleEnd, PlaySound));
};
