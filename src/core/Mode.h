#pragma once

#include "engine/reflect/Reflect.h"

#include <vector>

/// The part of Mode that depends on neither the owner nor the states.
class ModeBase {
public:
    /// Leaves and enters until the requested state is the entered one, then runs one step of it.
    void Proc();
    /// Runs the entered state's leaving operation, and changes nothing.
    void Term() const { Run(mTermFunc, mPrev); }
    /// Forgets the entered state: after a Set(), the next Proc() enters without leaving, even the same state again.
    void Reset() { mPrev = mCurr = kNone; }

protected:
    static constexpr int32_t kNone = -1;

    ModeBase(BoundObject owner, const EnumInfo& states);
    void Enter();

    /// The state last entered, and the one requested.
    int32_t mPrev = kNone;
    int32_t mCurr = 0;

private:
    using ModeFunc = BoundMember;

    static void Run(const std::vector<ModeFunc>& operations, int32_t state);

    std::vector<ModeFunc> mInitFunc;
    std::vector<ModeFunc> mProcFunc;
    std::vector<ModeFunc> mTermFunc;
};

/// A state machine over the ENUM `ID`, whose values are 0, 1, 2 and so on. For a state `Run` it calls whichever of
/// `Run_Init`, `Run_Proc` and `Run_Term` the owner lists among its OPERATIONS; a derived class's hide its base's.
/// Make it once the owner is fully constructed (an `std::optional` filled in OnCreate() does that). It starts out
/// with state 0 requested.
template <class T, class ID>
class Mode : public ModeBase {
public:
    explicit Mode(T* ob) : ModeBase(Describe(ob), DescribeEnum(ID{})) {}

    /// Takes effect in the next Proc(), or in this one when called while entering a state.
    Mode& Set(ID modeID) {
        mCurr = static_cast<int32_t>(modeID);
        return *this;
    }
    /// Enters at once, without leaving the state before.
    void Init(ID modeID) {
        Set(modeID);
        Enter();
    }
    Mode& operator++() {
        ++mCurr;
        return *this;
    }

    /// The requested state and the one last entered; -1 for none.
    ID Get() const { return static_cast<ID>(mCurr); }
    ID Prev() const { return static_cast<ID>(mPrev); }

private:
    static BoundObject Describe(T* owner) {
        if constexpr (std::is_base_of_v<Reflectable, T>)
            return owner->Reflection();
        else
            return {&T::StaticType(), owner};
    }
};
