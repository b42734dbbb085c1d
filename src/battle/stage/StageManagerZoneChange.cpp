// The states between two zones: Clear, Change and Init.

#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMyself.h"
#include "battle/camera/CameraManager.h"
#include "battle/hud/InterInGame.h"
#include "battle/hud/bars/UIWaveBar.h"
#include "battle/sound/AudioManager.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/rewards/FieldRewardManager.h"
#include "battle/stage/screens/InterBattleResult.h"
#include "battle/stage/screens/UICanvas.h"
#include "battle/stage/spawning/Lineup.h"
#include "battle/stage/spawning/MonsterGroupRoot.h"
#include "battle/stage/spawning/PoolManager.h"
#include "economy/summon/InterSummon.h"
#include "engine/resources/SceneLoader.h"
#include "engine/widgets/EventSystem.h"
#include "flow/panels/InterLoading.h"
#include "flow/state/GameData.h"
#include "growth/skills/decks/SkillDecks.h"
#include "growth/skills/decks/UISkillQuickSlot.h"
#include "modes/dungeons/InterDungeonList.h"
#include "modes/pvp/InterPVP.h"
#include "modes/pvp/InterPVPToast.h"
#include "modes/raid/InterRaid.h"
#include "modes/raid/InterRaidToast.h"
#include "modes/rush/InterDungeonBreak.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/popups/MessageBox.h"
#include "ui/rules/UIGameMode.h"

using namespace Zelqor::Enum;

namespace {

// ChooseNextZone falls back on it when neither the wanted zone nor the saved one has a row.
constexpr uint32_t kFirstZone = TableHelper::GetZoneID(1, 1);
// Seconds between DismissPlayer and the moment the player is hidden, in Clear_Proc as well as in
// LeaveRush.
constexpr float kExitTime = 1;
/// How much longer the zone is left for a tap that the player is making, in a window that the change would close.
constexpr float kTapGrace = 1;
// ChangeScene waits this long, in seconds, after Change_Init has started the fade, so the old
// scene stays whole while it can still be seen.
constexpr float kFadeTime = 1;
// Seconds that the entry effect has to itself before Init_Proc shows the player.
constexpr float kEntryTime = 0.7f;
constexpr int32_t kFarthestZoom = 2;

/// Where players compete or team up.
bool IsContest(int32_t zoneType) {
    // A type added here gets two things at once: ChangeScene closes the open windows on the way
    // in, and EquipPlayer hides the pets.
    return zoneType == ZONETYPE_1VS1_PVP || zoneType == ZONETYPE_DUNGEONMASTER || zoneType == ZONETYPE_RAID;
}

// An empty reference makes the camera let go of its entity, as it must before that entity is
// cleared.
void Follow(const Ref<Entity>& entity) {
    if (CameraManager::Inst)
        CameraManager::Inst->SetEntity(entity);
}

void TrimPools() {
    const Ref<PoolManager> pools = PoolManager::instance();
    pools->DeleteOldMonster();
    pools->DeleteOldFX();
    pools->UnloadOldResources();
    if (const Ref<UICanvas> canvas = UICanvas::Get())
        canvas->DeleteOldText();
}

} // namespace

/// Finds the row of `nextStage`. A zone that this client's tables lack gives way to one that they have.
void StageManager::ChooseNextZone() {
    auto& zones = TableManager::instance().mTableZone;
    // Only at the very start does 0 mean a new player. Later it is a reply that names no zone.
    if (nextStage == 0 && !tblNextZone)
        nextStage = kFirstZone;
    // The correction is written back to nextStage, so later code sees the zone that is really
    // entered. If 900 is wanted but has no row and the save holds 40, then 40 is taken if it has a
    // row, and otherwise kFirstZone.
    if (!zones.Find(nextStage)) {
        Log::Warning("zone table is null (id:{0}", nextStage);
        const auto saved = static_cast<uint32_t>(User().nSaveZone);
        nextStage = zones.Find(saved) ? saved : kFirstZone;
    }
    tblNextZone = zones.Find(nextStage);
}

// Clear

void StageManager::Clear_Init() {
    if (stageChangeLock != 0 && stageChangeLock != nextStage) {
        nextStage = stageChangeLock;
        return;
    }
    // While step is 0, Clear_Proc only counts time. A rush step relies on this, because
    // LeaveRushStep picks the next state itself.
    step = 0;
    elapsedTime = 0;
    TrimPools();
    if (InterDungeonBreak::IsRushDungeon()) {
        LeaveRushStep();
        return;
    }
    if (const Ref<UIWaveBar> bar = WaveBar())
        bar->Clear();
    step = 1;
    DismissPlayer();
    EntityManager::instance()->DeletePlayer();
}

// Waits out the player's exit and then picks the next state. A press holds the change back from
// second 1 to second 2 at most; if the player lets go at 1.4, the next call goes on.
void StageManager::Clear_Proc() {
    elapsedTime += fixedDeltaTime;
    if (step != 1 || elapsedTime < kExitTime)
        return;
    if (EventSystem::IsPressing() && elapsedTime < kExitTime + kTapGrace)
        return;
    Player()->Visible(false);
    // Must come before the comparison, which needs the new row in tblNextZone while tblZone is
    // still the zone being left.
    ChooseNextZone();
    // The same chapter and type share a scene, so the next stage of a chapter goes straight to
    // Init without fade or loading. While sceneInFlux is set, a change was begun and not
    // completed, so equal rows say nothing about which scene is loaded. At the first start tblZone
    // is null, which also leads to Change.
    const bool sameScene = !sceneInFlux && tblZone && tblNextZone &&
                           tblNextZone->dwZoneChapter == tblZone->dwZoneChapter &&
                           tblNextZone->dwZoneType == tblZone->dwZoneType;
    SetcurrentState(sameScene ? State::Init : State::Change);
}

// Closes what the finished fight may have left open. Raids and duels have toasts of their own, and
// the other types share one result window.
void StageManager::Clear_Term() {
    if (CurrentType() == ZONETYPE_RAID) {
        if (const auto toast = UGUIManager::GetOpened<InterRaidToast>())
            toast->OnClose();
    } else if (CurrentType() == ZONETYPE_1VS1_PVP) {
        if (const auto toast = UGUIManager::GetOpened<InterPVPToast>())
            toast->OnClose();
    } else if (const auto result = UGUIManager::GetOpened<InterBattleResult>()) {
        result->OnClose();
    }
}

// Starts the exit but does not end it: the caller hides the player with Visible(false) after
// kExitTime, so that the effect has time to play.
void StageManager::DismissPlayer() const {
    PlayEffect(fxOut, Player()->Position());
    AudioManager::PlayEffect("chr_spawn_out");
    Follow({});
    Player()->ShowHideWithShine(false);
}

// Between rush steps of one type the player is not dismissed and no scene is loaded. Only the type
// is compared here, not the chapter as in Clear_Proc.
void StageManager::LeaveRushStep() {
    ChooseNextZone();
    if (tblNextZone && tblNextZone->dwZoneType == CurrentType()) {
        SetcurrentState(State::Init);
        return;
    }
    InterDungeonBreak::_Exit = true;
    DismissPlayer();
    stageCoroutine = StartTask(LeaveRush());
}

// Takes the place of Clear_Proc for leaving a rush. The zone has already been chosen, a press does
// not delay it, and it goes to Change in every case.
Task StageManager::LeaveRush() {
    co_await Seconds{kExitTime};
    Player()->Visible(false);
    SetcurrentState(State::Change);
}

// Change

void StageManager::Change_Init() {
    if (const auto store = UGUIManager::GetOpened<InterSummon>())
        store->CancelSummoning();
    InterLoading::FadeOut({});
    if (tblNextZone)
        stageCoroutine = StartTask(ChangeScene());
    else
        Log::Error("The tables have no zone to enter");
}

// Undoes the fade of Change_Init. ChangeScene leaves the state as its last step, so the picture
// returns only after the new scene is in place.
void StageManager::Change_Term() {
    InterLoading::FadeIn(0);
}

Task StageManager::ChangeScene() {
    co_await Seconds{kFadeTime};
    // Set only after the wait, since up to here the old scene is untouched.
    sceneInFlux = true;
    const int32_t nextType = tblNextZone->dwZoneType;
    // GameData still holds the type being left, because SetUpZone replaces it later, in Init.
    // Moving from one field chapter to another matches neither condition, so the player's windows
    // stay open.
    if ((GameData::Inst()->zoneType > ZONETYPE_FIELD && nextType == ZONETYPE_FIELD) || IsContest(nextType)) {
        UGUIManager::CloseAll();
        MessageBox::Clear();
    }
    EntityManager::instance()->Clear();
    Follow({});
    if (CameraManager::Inst)
        CameraManager::Inst->EnableCameraMove(false);

    co_await LoadScene(tblNextZone->szScene, {});

    // Has to follow CloseAll, which would close the lobby again, and precede Init, which
    // overwrites the type that ReopenLobby reads.
    if (nextType == ZONETYPE_FIELD)
        ReopenLobby();
    if (CameraManager::Inst) {
        CameraManager::Inst->SetSceneCamera();
        CameraManager::Inst->EnableCameraMove(true);
    }
    // From here on Clear_Proc can again rely on tblZone to tell which scene is loaded.
    sceneInFlux = false;
    SetcurrentState(State::Init);
}

// The name is taken by value because the coroutine outlives the call, and a reference could dangle
// after the first wait.
Task StageManager::LoadScene(std::string sceneName, Callback<> done) {
    // The exchange records the new scene and hands the old name to Unload. Both operations are
    // started before either is awaited, so their times overlap instead of adding up.
    const Shared<AsyncOperation> unloading = SceneLoader::Unload(std::exchange(activeScene, sceneName));
    const auto loading = SceneLoader::Load(sceneName, SceneLoader::Mode::Additive);
    co_await unloading;
    co_await loading;
    if (loading->result)
        loading->result->MakeActive();
    done();
}

/// Back in the field, the player finds the window from which they left it.
void StageManager::ReopenLobby() const {
    // The zone type is still the one just left.
    const ZoneType left = GameData::Inst()->zoneType;
    if (left == ZONETYPE_RAID) {
        if (const auto lobby = UGUIManager::GetUI<InterRaid>()) {
            lobby->OnOpen(false);
            // Without an open step the lobby stays closed, and so there is nothing to register for.
            if (lobby->IsOpened())
                lobby->AutoMatching();
        }
        return;
    }
    if (left == ZONETYPE_1VS1_PVP) {
        if (const auto lobby = UGUIManager::Open<InterPVP>())
            lobby->AutoMatching();
        return;
    }
    // After any other zone that is no field, that dungeon's window.
    if (left != ZONETYPE_FIELD)
        InterDungeonList::OpenDungeonUItype(left);
}

// Init

void StageManager::Init_Init() {
    step = 0;
    elapsedTime = 0;
    BattleTime = 0;
    realBattleTime = 0;
    // The old row is gone from here on, so whatever compares the two zones must have run before.
    tblZone = tblNextZone;
    // A rush step gets new waves and nothing else: music, position and equipment stay as they are.
    // With step at 0, Init_Proc does not bring the player in a second time.
    if (InterDungeonBreak::IsRushDungeon()) {
        SetUpWaves();
        SetcurrentState(State::SendStart);
    } else {
        step = 1;
        SetUpZone();
    }
}

void StageManager::Init_Proc() {
    // The time is tested before it is advanced. With steps of 0.25 seconds the count reaches 0.75
    // in the third call, and the fourth shows the player.
    if (step == 1 && elapsedTime >= kEntryTime) {
        Player()->Visible(true);
        Player()->ShowHideWithShine(true);
        SetcurrentState(State::SendStart);
        if (CurrentType() == ZONETYPE_RAID) {
            if (const auto toast = UGUIManager::GetUI<InterRaidToast>())
                toast->Ready();
        } else if (CurrentType() == ZONETYPE_1VS1_PVP) {
            if (const auto toast = UGUIManager::GetUI<InterPVPToast>())
                toast->Ready();
        }
    }
    elapsedTime += fixedDeltaTime;
}

void StageManager::SetUpZone() {
    // The old type is kept for EquipPlayer, which decides by it what has to change.
    const ZoneType previousType = std::exchange(GameData::Inst()->zoneType, CurrentType());
    battleResultType = BattleResultType::None;
    FieldRewardManager::Inst()->Init(static_cast<int32_t>(tblZone->dwDropObject));
    monsterGroupRoot->SetChapter(tblZone->dwZoneType, tblZone->dwZoneChapter);
    AudioManager::instance()->PlayMusic(tblZone->szBGM);

    const Ref<EntityMyself> player = Player();
    player->Visible(false);
    player->ChangeAutoSkillTemp();
    // Raids and duels have several fighters to place, so Lineup does it. Elsewhere the player
    // starts at the position that monsterGroupRoot holds once SetChapter has run.
    if (CurrentType() == ZONETYPE_RAID)
        Lineup::PlaceRaidParty();
    else if (CurrentType() == ZONETYPE_1VS1_PVP)
        Lineup::PlaceDuellists();
    else
        player->Init(monsterGroupRoot->playerPosition);
    // The guild boss towers over the arena, and the hub shows its damage below the stage: only the farthest view
    // takes in its head. Like the raid's, the view lasts until the next scene.
    if (CurrentType() == ZONETYPE_GUILD_BOSS && CameraManager::Inst)
        CameraManager::Inst->SetZoomIndex(kFarthestZoom, true);
    if (interInGame)
        interInGame->ShowZoom();
    // Drops a handler set during the last zone, which a death in this one would otherwise still
    // call.
    player->OnEntityDie = {};
    Follow(player);

    SetUpWaves();
    if (interInGame)
        interInGame->SetAutoMatching();
    PlayEffect(fxIn, player->Position());
    AudioManager::PlayEffect("chr_spawn_in");
    EquipPlayer(previousType);
}

// SetStage comes first, so that the wave bar gets the monster counts of the new zone.
void StageManager::SetUpWaves() {
    monsterGroupRoot->SetStage(tblZone);
    const SharedList<int32_t>& counts = monsterGroupRoot->listMonstCount;
    if (const Ref<UIWaveBar> bar = WaveBar())
        bar->SetWaveMonsterCount({counts.begin(), counts.end()});
}

/// Gives the player the skills, the controls and the pets that go with this kind of zone.
void StageManager::EquipPlayer(ZoneType previousType) const {
    const ZoneType type = CurrentType();
    // Cooldowns carry over only from field to field. Repeating the same dungeon clears them,
    // though the deck below stays because the type is unchanged.
    if (previousType != ZONETYPE_FIELD || type != ZONETYPE_FIELD)
        Player()->ClearSkillCool();
    UIGameMode::ChangeZoneType();

    if (type != previousType) {
        const int32_t deck = SkillDecks::InUse(type);
        // With a quick slot bar on screen the change goes through the bar; without one the player
        // gets the deck directly.
        if (const auto bar = UISkillQuickSlot::Get())
            bar->ChangeSkillPreset(deck, UISkillQuickSlot::kByZone);
        else
            Player()->ResetSkillPreset(deck);
    }
    if (interInGame)
        interInGame->ZoneTypeSubUI();

    const Ref<EntityManager> actors = EntityManager::instance();
    if (const auto deck = Zelqor::Extensions_Struct::CurrentPetDeck(GameData::Inst()->UserData()))
        actors->SummonPet(deck->nEquipPet, Player());
    // Called on every entry with either value, so that pets hidden for a contest do not stay
    // hidden in the next zone. It follows the summoning, which also takes place in contests.
    actors->HidePet(IsContest(type));
}
