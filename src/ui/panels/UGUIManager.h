#pragma once

#include "engine/Prelude.h"
#include "ui/FontInfo.h"

class Camera;
class Canvas;
class InterBase;

/// Marks a panel whose creation code runs when it is loaded, not when it is first opened.
class IOldLoad {
protected:
    ~IOldLoad() = default;
};

/// The UI root: the layers, and the panels in them. A panel is loaded on first use and then kept, hidden; its template
/// is let go of meanwhile, and built again should the panel be removed and loaded anew.
///
///     UGUIManager::Open<InterMail>();
///     if (const auto shop = UGUIManager::GetOpened<InterShop>())
///         shop->Refresh();
///
/// A panel's type is the name of its class, so code that must not include the class can still ask for it. Where each
/// type lives is listed in PanelRegistry.cpp. Without a root, the static operations do nothing and find nothing.
class UGUIManager : public Component {
public:
    /// The layers, from back to front.
    NESTED_ENUM(UIGroup, BACK, InGame, Popup, PopupInfo, Window, Message, FRONT, FrontMessage, SeaonEvent, Count);

    static Ref<UGUIManager> Inst();
    /// Creates the root and calls `finish` a frame later. Does neither if there is one already.
    static void LoadManager(Callback<> finish = {});
    static void LoadStartUI(Callback<> finish);

    // Panels.

    /// Loads the panel if need be, and does not open it. Empty for an unknown type or a missing template.
    static Ref<InterBase> GetUI(std::string_view type);
    /// Never loads.
    static Ref<InterBase> GetLoaded(std::string_view type);
    static bool IsLoad(std::string_view type) { return static_cast<bool>(GetLoaded(type)); }
    static bool IsOpened(std::string_view type);
    /// Loads the panel and calls its plain OnOpen().
    static Ref<InterBase> Open(std::string_view type);
    /// Builds the templates of the panels that PanelsToWarm() names, one a frame, so that their first loading only
    /// copies them. Those built already, and the panels loaded, are skipped. The handle is empty without a root.
    static TaskHandle WarmUp();
    /// Destroys the panel; the next GetUI() loads a fresh one.
    static void RemoveUI(std::string_view type);
    /// Replaces an open panel with a fresh one.
    static void ReOpen(std::string_view type);

    template <class T>
    static Ref<T> GetUI() {
        return GetUI(TypeOf<T>()).template As<T>();
    }
    /// Loads the panel and calls the OnOpen() that takes these arguments.
    template <class T, class... Args>
    static Ref<T> Open(Args&&... arguments) {
        const Ref<T> panel = GetUI<T>();
        if (panel)
            panel->OnOpen(std::forward<Args>(arguments)...);
        return panel;
    }
    /// Empty unless the panel is open.
    template <class T>
    static Ref<T> GetOpened() {
        return IsOpened<T>() ? GetUI<T>() : Ref<T>();
    }
    /// Empty unless the panel is loaded, shown or not. Unlike GetUI(), it never loads one.
    template <class T>
    static Ref<T> GetLoaded() {
        return GetLoaded(TypeOf<T>()).template As<T>();
    }
    template <class T>
    static bool IsLoad() {
        return IsLoad(TypeOf<T>());
    }
    template <class T>
    static bool IsOpened() {
        return IsOpened(TypeOf<T>());
    }
    template <class T>
    static void RemoveUI() {
        RemoveUI(TypeOf<T>());
    }

    /// An inactive copy of a template; empty when it is missing.
    static Ref<SceneObject> LoadUI(std::string_view fileName, const Ref<SceneObject>& parent);

    // Layers. The sweeps and the back key leave BACK, InGame, FRONT and SeaonEvent alone.

    /// Window for an unknown type.
    static UIGroup GetUIGroup(std::string_view type);
    static Ref<SceneObject> GetUIGroupTransform(UIGroup uiGroup);
    static void CloseAll();
    static void RemoveAll();
    static void RemoveHideUI();
    /// The back key: asks the frontmost thing to close, one layer at a time: an open drop-down list, and then the last
    /// active IClose of the frontmost closeable layer that has one, passing by the overlays that only show the battle
    /// (PassiveOverlay). False when there is none.
    static bool CloseLastUI();
    /// Whether a window is open over the battle: a panel of the Popup, PopupInfo or Window layer.
    static bool IsWindowOpen();

    // Languages, by the device's language numbers.

    /// Whether choosing a language also chooses its fonts.
    static inline bool bChangeFont = true;
    static void SetFont(int32_t language);
    /// Brings every loaded panel, and every text of the world, to the language that was just chosen.
    static void Relocalize();

    int32_t GetFontIndex(int32_t language) const;
    Typeface GetFont(int32_t language) const { return FontSet(GetFontIndex(language)).font; }
    Typeface Font() const { return FontSet(selectedFont).font; }
    Typeface BaseFont() const { return FontSet(0).font; }
    /// Whether it is the font of any set.
    bool IsLanguageFont(Typeface font) const;
    /// Null when the set has no such material.
    const FontMaterial* GetFontMaterial(int32_t index, bool baseFont) const;

    Ref<Canvas> GetCanvas() const { return canvas; }
    void SetCanvasCamera(Ref<Camera> cam);
    /// Finds the layers among the children, by name.
    void Set();

    // Developer aids.

    static inline bool bAutosize = true;
    /// Texts of a fixed size, texts that size themselves, and all texts.
    static inline std::array<int32_t, 3> counts{1, 1, 1};
    static void RefreshAutosize();
    /// Applies `bAutosize` to every text.
    static void UpdateAutosize();
    /// Opens and closes the inventory again and again, calling `action` before each time.
    static void Repeater_Inventory(int32_t repeatCount, float fDelay, Callback<int32_t> action);

private:
    struct UIData {
        UIGroup uiGroup;
        std::string_view fileName;
        Ref<InterBase> ui;
    };

    template <class T>
    static std::string_view TypeOf() {
        static_assert(std::is_same_v<typename T::Reflected, T>, "a panel's class needs REFLECT and DEFINE_TYPE");
        return T::StaticType().Name();
    }

    static UIData* FindEntry(std::string_view type);

    void OnCreate() override;
    const FontInfo& FontSet(int32_t index) const;

    std::vector<Ref<SceneObject>> uiGroups;
    /// Inactive, so that what is instantiated below it is not created yet.
    Ref<SceneObject> hideLoad;
    Ref<Canvas> canvas;
    /// The base set, the Korean and the Japanese.
    std::vector<FontInfo> fontInfo;
    int32_t selectedFont = 0;
    std::unordered_map<std::string_view, UIData> dicUI;

    REFLECT(UGUIManager, Component, FIELDS(hideLoad, fontInfo),
            OPERATIONS(Set, ReOpen, LoadStartUI, UpdateAutosize, Repeater_Inventory));
};
