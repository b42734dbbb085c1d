#pragma once

#include "core/Mode.h"
#include "core/SingletonBase.h"
#include "engine/Prelude.h"

/// Takes the client from the logo to the battle scene, and owns the ways to start over.
class StateManager : public SingletonBase<StateManager> {
public:
    NESTED_ENUM(State, None, Logo, Notice, AppCheck, Login, Server, Patch, Welcome, Opening, InGame, Field);

    /// Signs out of every provider and restarts the process.
    static void Logout();
    /// Restarts the process; the flag has no effect.
    static void Reboot(bool isRemoveData);
    /// Tears everything down and loads that scene, within this process.
    static void Reboot(std::string_view name, bool isRemoveData);

    State currentState() const;
    /// Takes effect in the next step.
    void SetState(State state);

    /// Fetches and shows the current notice, for the hub's button.
    void InGameNotice();

    REFLECT(StateManager, Component);
};
