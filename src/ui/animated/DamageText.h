#pragma once

#include "engine/Prelude.h"

class Animator;
class BigNumber;
class Canvas;
class FadeGroup;
class Text;

/// A number that rises from an actor, on a small world-space canvas. The battle canvas pools them by hit type.
class DamageText : public Component {
public:
    /// Shows a number `offset` above `target`. Empty when numbers are switched off or the pool has none.
    static Ref<DamageText> Add(const Ref<SceneObject>& target, Vec3 offset, const BigNumber& damage, int32_t type);

    void SetData(std::string_view numText, float time, float speed);
    void Invoke_Destroy();
    /// Takes `lifeTime` from the animation. Call it on the template; copies inherit the result.
    void CalcLifeTime();
    static void RestartSortingOrder() { sortingOrder = 0; }

    static inline float animationSpeed = 2;
    static inline bool dropDecimal = true;

    float lifeTime = 1;
    /// For the pool: the real time after which it may be discarded.
    double lastTime = 0;
    /// Finished, and free to be used again.
    bool isHide = false;

private:
    /// The next to hand out, which puts later numbers in front of earlier ones.
    static inline int32_t sortingOrder = 0;

    Ref<Canvas> canvas;
    Ref<Text> text;
    Ref<Animator> animator;
    Ref<FadeGroup> canvasGroup;

    REFLECT(DamageText, Component, FIELDS(canvas, text, canvasGroup, lifeTime), OPTIONAL_FIELDS(animator),
            OPERATIONS(Invoke_Destroy));
};
