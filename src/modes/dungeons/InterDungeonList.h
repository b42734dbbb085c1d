#pragma once

#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"
#include "ui/panels/UGUIManager.h"

class Text;

/// The first dungeon menu: the six dungeons that field progress unlocks, each with its skill deck and its "new" dot.
/// Its class-wide part is how the rest of the game reaches a dungeon: the window of a zone type, the condition that
/// gates it, and the checks that come before any dungeon, match or raid.
class InterDungeonList : public InterBase {
public:
    /// Opens the window of a dungeon's zone type and forgets that dungeon's "new" dot; a type without a window does
    /// nothing. Whether the menu is open does not change.
    static void OpenDungeonUItype(int32_t type);
    /// The content condition that gates a dungeon's zone type; 0 for a type without one.
    static int32_t OpenDungeonCondition(int32_t type);
    /// The max zone has become `zoneID`: if that is a dungeon's unlocking zone, its "new" dot comes on.
    static void CheckDungeonOpen(uint32_t zoneID);
    /// Whether the deck that the zone type fights with has no skill in it.
    static bool FirstDungeonOpen(int32_t type);
    /// Asks whether to choose skills first. The answer reaches `callback` inverted, as every caller reads it: true
    /// enters as it is, false opens the deck first. A popup cleared away enters.
    static void EquipSkillMessageBox(Callback<bool> callback);
    /// The checks and the move that every dungeon window makes when its enter button is pressed: refused while the
    /// player waits in a raid party; the empty-deck question; then `enter`. `close` runs once the question is asked
    /// or the entry made, refused or not.
    static void EnterDungeon(int32_t type, Callback<> enter, Callback<> close);
    /// A dungeon window's enter button: `EnterDungeon` for zone type `type`, entering through the window's own
    /// `EnterZone()`, and closing the window and those of the panels `Beside` that are open (the menu; for a window
    /// opened from another, that one).
    template <class... Beside, class Window>
    static void EnterFrom(Window& window, int32_t type);
    /// Moves the battle to `zoneID` if the player stands in a field zone; otherwise says why not.
    static void ChangeToDungeonZone(uint32_t zoneID);
    /// The same, for a window that goes by the zone type that the battle is in rather than the player's zone.
    static void ChangeToDungeonZoneFromBattle(uint32_t zoneID);
    /// The player is registered in a raid party, which no other entry may leave: the toast says so.
    static bool RefuseInRaidParty();

    static bool BadgeCheckEnchantStone(const BadgeManager::Arguments& arguments);
    static bool BadgeCheckTreasure(const BadgeManager::Arguments& arguments);
    static bool BadgeCheckBless(const BadgeManager::Arguments& arguments);
    static bool BadgeCheckPet(const BadgeManager::Arguments& arguments);
    static bool BadgeCheckPattern(const BadgeManager::Arguments& arguments);
    static bool BadgeCheckRush(const BadgeManager::Arguments& arguments);

    /// The "new" dots: on from the unlocking zone until that dungeon's window opens; a restart forgets them.
    static inline bool badgeCheckEnchantStone = false;
    static inline bool badgeCheckTreasure = false;
    static inline bool badgeCheckBless = false;
    static inline bool badgeCheckPet = false;
    static inline bool badgeCheckPattern = false;
    static inline bool badgeCheckRush = false;

    using InterBase::OnOpen;
    /// The menu, and over it that dungeon's window.
    void OnOpen(int32_t dungeonType);
    void OpenDungeonUI(int32_t type);

    void OnEnchantStone();
    void OnPet();
    void OnTreasure();
    void OnEmblem();
    void OnMark();
    void OnRush();
    void OnClickEnchantEquipSkill();
    void OnClickPetEquipSkill();
    void OnClickTreasureEquipSkill();
    void OnClickEmblemEquipSkill();
    void OnClickMarkEquipSkill();
    void OnClickRushEquipSkill();

protected:
    void OnCreate() override;

private:
    template <class Panel>
    static void CloseIfOpened() {
        if (const auto panel = UGUIManager::GetOpened<Panel>())
            panel->OnClose();
    }

    Ref<Text> textEnchantName;
    Ref<Text> textPetName;
    Ref<Text> textTreasureName;
    Ref<Text> textEmblemName;
    Ref<Text> textPatternName;
    Ref<Text> textRushName;

    REFLECT(InterDungeonList, InterBase,
            FIELDS(textEnchantName, textPetName, textTreasureName, textEmblemName, textPatternName, textRushName),
            OVERLOAD(OnOpen, void(int32_t)),
            OPERATIONS(OpenDungeonUI, OnEnchantStone, OnPet, OnTreasure, OnEmblem, OnMark, OnRush,
                       OnClickEnchantEquipSkill, OnClickPetEquipSkill, OnClickTreasureEquipSkill,
                       OnClickEmblemEquipSkill, OnClickMarkEquipSkill, OnClickRushEquipSkill, BadgeCheckEnchantStone,
                       BadgeCheckTreasure, BadgeCheckBless, BadgeCheckPet, BadgeCheckPattern, BadgeCheckRush));
};

template <class... Beside, class Window>
void InterDungeonList::EnterFrom(Window& window, int32_t type) {
    EnterDungeon(
        type,
        [entering = Ref<Window>(&window)] {
            if (entering)
                entering->EnterZone();
        },
        [entering = Ref<Window>(&window)] {
            if (entering)
                entering->OnClose();
            (CloseIfOpened<Beside>(), ...);
        });
}

/// The second dungeon menu: the new-treasure dungeon and the dungeon-master contest, each behind its condition.
class InterDungeonList2 : public InterBase {
public:
    void OnDungeon1();
    void OnDungeon2();

protected:
    void OnEnable() override;

private:
    /// Opens the dungeon of zone type `type` if its condition is met, else says what it asks.
    void OpenBehind(int32_t condition, int32_t type);

    Ref<SceneObject> disableDungeon1;
    Ref<SceneObject> disableDungeon2;

    REFLECT(InterDungeonList2, InterBase, FIELDS(disableDungeon1, disableDungeon2), OPERATIONS(OnDungeon1, OnDungeon2));
};
