/*
 * Finds out whether a dungeon's skill deck is empty, and asks the player whether to choose skills
 * or enter anyway.
 */
#include "growth/advance/InterDungeonList.h"

#include "growth/skills/decks/SkillDecks.h"
#include "tables/Localize.h"
#include "ui/popups/MessageBox.h"

bool InterDungeonList::FirstDungeonOpen(int32_t zoneType) {
    // True when every slot of the deck in use for this zone type holds 0; one equipped skill makes
    // it false.
    const SkillDecks::Deck deck = SkillDecks::Stored(SkillDecks::InUse(zoneType));
    return std::ranges::all_of(deck, [](uint32_t skill) { return skill == 0; });
}

void InterDungeonList::EquipSkillMessageBox(Callback<bool> callback) {
    // Cancel, the first button, chooses the skills; OK enters.
    const std::string choose = Localize("UI_Dungeon_string2");
    // The callback is moved into the box, which calls it with the player's answer, so it must not
    // be used here afterwards.
    MessageBox::Set(MessageBox::MessageData{
        .title = choose,
        .message = Localize("UI_Dungeon_string36"),
        .callback = std::move(callback),
        .state = MessageBox::BS_OKCANCEL,
        .button1 = {{.text = Localize("UI_Dungeon_string37")}},
        .button2 = {{.text = choose}},
    });
}
