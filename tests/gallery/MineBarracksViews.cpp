/*
 * Registers gallery pages for the mine barracks: its tabs, the soldier enchant popup, recruiting
 * and upgrades. SampleBarracks builds a whole base and hands it to GameData, so it runs before any
 * window is opened. OpenAt then opens the window, lets it settle and picks a tab, while other
 * pages open the window directly. The returned barracks can still be changed in between, as the
 * recruit page does.
 */
#include "engine/widgets/controls/Toggle.h"
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "gallery/GuildSamples.h"
#include "mine/barracks/InterMineBarracks.h"
#include "mine/barracks/UIBarracksUpgrade.h"
#include "mine/barracks/UISoldierManage.h"
#include "mine/barracks/UISoldierUpgradePopup.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "ui/panels/UGUIManager.h"

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

namespace {

/// The sample world's soldier of a grade at enchant 0, and its types.
uint32_t SoldierID(int32_t grade) {
    // Grades count from 1 and lie ten IDs apart: grade 1 gives 1000, grade 3 gives 1020 and grade
    // 8 gives 1070.
    return 1000 + static_cast<uint32_t>(grade - 1) * 10;
}
constexpr int32_t kSolo = 2, kParty = 3, kRaider = 4;
constexpr int32_t kCopper = 71, kIron = 73;

Shared<_SOLDIER_DATA> Soldier(uint32_t serial, int32_t grade, int32_t type, int32_t enchant, int32_t lock = 0) {
    auto soldier = MakeShared<_SOLDIER_DATA>();
    soldier->nSerial = serial;
    soldier->nID = SoldierID(grade);
    soldier->nEnchant = enchant;
    soldier->nLock = lock;
    auto ability = MakeShared<_SOLDIER_DATA::_SOLDIER_ABILITY>();
    // Only kParty gets 230; kSolo and kRaider share 227. The amount grows with the grade while
    // nGrade counts from 0, so a grade 3 soldier has nCount 600 and nGrade 2.
    ability->nID = type == kParty ? 230 : 227;
    ability->nCount = 200 * grade;
    ability->nType = type;
    ability->nGrade = grade - 1;
    soldier->SpeAbility.Add(ability);
    return soldier;
}

Shared<_BARRACK_DATA::_RECRUIT_SLOT> Slot(eSOLDIERRECRUITSTATE state, uint32_t recruit = 0, int32_t minutes = 0) {
    auto slot = MakeShared<_BARRACK_DATA::_RECRUIT_SLOT>();
    slot->eRecruitState = state;
    slot->nRecruitID = recruit;
    // The type follows from the recruit ID: 20002 is rare and 10002 basic. An empty slot has ID 0
    // and so counts as basic too.
    slot->nRecruitType = recruit > 20000 ? eRECRUITTYPE_RARE : eRECRUITTYPE_BASIC;
    // Date and time both come from this one moment, so they agree even when the added minutes
    // cross midnight. The time is packed as hours, minutes and seconds: 14:05:09 becomes 140509.
    const DateTime end = GameData::Inst()->GetServerDateTimeNow().AddMinutes(minutes);
    slot->date = Gallery::DateOf(end);
    slot->time = end.Hour() * 10000 + end.Minute() * 100 + end.Second();
    return slot;
}

/// A base whose barracks stand at `level`, with soldiers of every look unless `soldiers` is false.
Shared<_BARRACK_DATA> SampleBarracks(uint32_t level, bool soldiers = true) {
    auto base = MakeShared<_ARCANAMINE_DATA>();
    auto barrack = MakeShared<_BARRACK_DATA>();
    barrack->nID = 400001;
    barrack->nLevel = level;
    barrack->nSoldierGage = 80;
    // The entries are serials handed out by the loop below, with 0 for an empty place: 1 and 4
    // attack, and 2 defends.
    barrack->AttackEquip = SharedList<uint32_t>(std::vector<uint32_t>{1, 4, 0, 0, 0});
    barrack->DefenceEquip = SharedList<uint32_t>(std::vector<uint32_t>{2, 0, 0, 0, 0});
    for (int32_t k = 0; k < 3; ++k)
        barrack->SoldierRecruit.Add(Slot(eSOLDIERRECRUITSTATE_NONE));
    if (soldiers) {
        const std::tuple<int32_t, int32_t, int32_t, int32_t> looks[] = {
            {1, kSolo, 0, 0},   {2, kParty, 3, 1}, {1, kRaider, 5, 0}, {3, kSolo, 1, 0},   {4, kParty, 0, 1},
            {5, kRaider, 2, 0}, {6, kSolo, 4, 0},  {7, kParty, 0, 0},  {8, kRaider, 5, 1}, {2, kSolo, 0, 0},
        };
        uint32_t serial = 1;
        for (const auto& [grade, type, enchant, lock] : looks)
            barrack->SoldierData.Add(Soldier(serial++, grade, type, enchant, lock));
        // The loop leaves serial one past the last soldier, so ten soldiers take 1 to 10 and this
        // becomes 11.
        barrack->nSoldierSerial = serial;
    }
    base->Barrack = barrack;
    GameData::Inst()->SetArcanaData(base);
    const auto& player = GameData::Inst()->UserData();
    Zelqor::Extensions_Struct::SetItemCount(player, kCopper, 1200);
    Zelqor::Extensions_Struct::SetItemCount(player, kIron, 40);
    // This is the same shared object that the base holds, not a copy.
    return barrack;
}

Ref<InterMineBarracks> OpenAt(std::string_view tab) {
    const auto window = UGUIManager::Open<InterMineBarracks>();
    Gallery::Settle();
    // The tab is chosen only after the window has settled, so the choice is made on a window that
    // has finished opening.
    Gallery::Choose(window->Object(), tab);
    return window;
}

} // namespace

GALLERY_OPENS(InterMineBarracks) {
    SampleBarracks(2);
    UGUIManager::Open<InterMineBarracks>();
}

GALLERY_VIEW(InterMineBarracks_Defence) {
    SampleBarracks(2);
    OpenAt("tabDefence");
}

GALLERY_VIEW(InterMineBarracks_Special) {
    SampleBarracks(2);
    OpenAt("tabSpecial");
}

GALLERY_VIEW(InterMineBarracks_NoSoldiers) {
    SampleBarracks(1, false);
    UGUIManager::Open<InterMineBarracks>();
}

GALLERY_VIEW(InterMineBarracks_Enchant) {
    SampleBarracks(2);
    const auto window = UGUIManager::Open<InterMineBarracks>();
    Gallery::Settle();
    // Serial 1 is the grade 1 solo soldier at enchant 0.
    window->SoldierUpgradePopup()->Open(1, {});
}

GALLERY_VIEW(InterMineBarracks_EnchantTop) {
    SampleBarracks(2);
    const auto window = UGUIManager::Open<InterMineBarracks>();
    Gallery::Settle();
    // Serial 3 is the grade 1 raider at enchant 5, which no soldier of the sample exceeds.
    window->SoldierUpgradePopup()->Open(3, {});
}

GALLERY_VIEW(InterMineBarracks_Recruit) {
    const auto barrack = SampleBarracks(2);
    // Replaces two of the three empty slots before the window opens: a rare recruit with 65
    // minutes left, and a basic one ready to collect. The third stays free.
    barrack->SoldierRecruit.TrySet(0, Slot(eSOLDIERRECRUITSTATE_ING, 20002, 65));
    barrack->SoldierRecruit.TrySet(1, Slot(eSOLDIERRECRUITSTATE_REWARD, 10002));
    OpenAt("tabRecruit");
}

GALLERY_VIEW(InterMineBarracks_RecruitFree) {
    SampleBarracks(1);
    OpenAt("tabRecruit");
}

GALLERY_VIEW(InterMineBarracks_Unbuilt) {
    SampleBarracks(0, false);
    UGUIManager::Open<InterMineBarracks>();
}

GALLERY_VIEW(InterMineBarracks_UpgradeNext) {
    SampleBarracks(2);
    const auto window = OpenAt("tabUpgrade");
    window->BarracksUpgrade()->OnNext();
}

GALLERY_VIEW(InterMineBarracks_UpgradeTop) {
    SampleBarracks(5);
    OpenAt("tabUpgrade");
}
