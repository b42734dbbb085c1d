#pragma once

#include "engine/Prelude.h"

/// Shows some objects together with its own, and others only while its own is hidden.
class SwitchActive : public Component {
public:
    void UpdateActive(bool bActive);

private:
    void OnEnable() override { UpdateActive(true); }
    void OnDisable() override { UpdateActive(false); }

    std::vector<Ref<SceneObject>> listActivate;
    std::vector<Ref<SceneObject>> listDeactivate;

    REFLECT(SwitchActive, Component, OPTIONAL_FIELDS(listActivate, listDeactivate));
};
