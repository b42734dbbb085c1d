#pragma once

#include "ui/panels/IClose.h"
#include "ui/panels/UGUIManager.h"

class UIGroupChange;
struct _TABLE_UIFIX;

/// Base of every panel: the script on the root of a template that PanelRegistry.cpp lists. The class's REFLECT and
/// DEFINE_TYPE are all the registration there is.
///
/// An OnOpen() that takes arguments calls InterBase::OnOpen() first and then fills the panel; an OnClose() tidies up
/// and calls the base last. OnCreate() runs inside the first open, unless the class is also an IOldLoad.
class InterBase : public Component, public IClose {
public:
    /// Shows the panel in front of its layer. Like OnClose(), it runs in full whatever the state.
    virtual void OnOpen();
    void OnClose() override;
    /// Override it to redraw the texts that code builds; those of the template have been redone already.
    virtual void UpdateLanguage() {}
    /// The root is about to destroy the panel.
    virtual void DestroyReady();

    bool IsOpened() const { return bOpened; }
    /// The name of the class, by which the root knows the panel.
    const std::string& UIType() const { return uiType; }
    UGUIManager::UIGroup Group() const { return uiGroup; }

    /// Loads a sub-window, hidden and localised, that is destroyed with the panel. Empty when it is missing.
    template <class T>
    Ref<T> LoadUI(std::string_view fileName) {
        const Ref<SceneObject> window = LoadSubWindow(fileName);
        return window ? window->GetComponent<T>() : Ref<T>();
    }

private:
    friend class UGUIManager;

    void SetType(std::string_view type);
    Ref<SceneObject> LoadSubWindow(std::string_view fileName);
    bool RemoveIfDestroyed();
    void ApplyFixes(int32_t type);

    std::string uiType;
    UGUIManager::UIGroup uiGroup = UGUIManager::UIGroup::Window;
    bool bOpened = false;
    /// These move themselves to other layers, and so would outlive the panel.
    std::vector<Ref<UIGroupChange>> uiGroupChanges;
    std::vector<Ref<SceneObject>> listUI;
    SharedList<Shared<_TABLE_UIFIX>> listUIFix;

    REFLECT(InterBase, Component, OPERATIONS(OnOpen, OnClose));
};
