/*
 * Fetches the party list from the web service, stores it in InterDungeonMaster's class-wide record
 * and draws the standing from that record. UpdatePartyList blanks the panel, repeats the request
 * while it is still needed, and ends in DrawList. Drawing sends ranks one to three to fixed rows
 * and other named members to rows copied from a template. The headings are worked out from what is
 * visible, so they are refreshed after the rows and the empty note have changed.
 */
#include "modes/master/UIDungeonMasterRank.h"

#include "core/GameUtils.h"
#include "engine/text/RichText.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "modes/master/InterDungeonMaster.h"
#include "net/PacketManager.h"
#include "net/web/Leaderboard.h"
#include "net/web/WebReply.h"
#include "protocol/state/contents/DungeonData.h"
#include "protocol/state/player/UserData.h"
#include "social/detail/InterPlayerDetail.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/InterfaceRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/Controls.h"
#include "ui/UICommon.h"
#include "ui/UILevelInfo.h"
#include "ui/panels/UGUIManager.h"

using Zelqor::Struct::_DUNGEONMASTER_PARTY_INFO;

DEFINE_TYPE(DungeonMasterItem);
DEFINE_TYPE(DungeonMasterItemScore);
DEFINE_TYPE(UIDungeonMasterPlayerInfo);
DEFINE_TYPE(UIDungeonMasterRank);

namespace {

/// The list is asked for at most this often, this far apart, until a player in a party gets one.
constexpr int32_t kListRequests = 10;
constexpr float kListGap = 0.5f;
/// Far more parties than a season's contest forms on a server; a longer list is refused.
constexpr size_t kMostParties = 1000;

// Lets the row classes write to text fields that a layout may leave unbound, such as those under
// OPTIONAL_FIELDS.
void SetText(const Ref<Text>& text, std::string_view value) {
    if (text)
        text->SetText(value);
}

void ClearPortrait(const Ref<Image>& image) {
    if (!image)
        return;
    image->SetSprite(nullptr);
    image->SetColor(UICommon::colorEmpty);
}

/// The portrait of `profileID`, or a blank one without such a row.
void ShowPortrait(const Ref<Image>& image, std::optional<int32_t> profileID) {
    if (!image)
        return;
    // Blanking comes first, so a missing ID, an ID of 0 or an unknown row all end with the empty
    // colour.
    image->SetColor(UICommon::colorEmpty);
    if (!profileID || *profileID == 0)
        return;
    if (const auto row = TableManager::instance().mTableProfile.Find(static_cast<uint32_t>(*profileID))) {
        GameData::SetAtlasImage(image, "Profile", row->szImage);
        image->SetColor(Color::White());
    }
}

// A party ID of 0 means no party, and a player record that is not there yet counts the same.
bool InParty() {
    const auto& player = GameData::Inst()->UserData();
    return player && player->nDunGeonMasterPartyID != 0;
}

} // namespace

// A member's row

void DungeonMasterItem::Clear() {
    Object()->SetActive(false);
    SetText(textRank, {});
    SetText(textRankOld, {});
    SetText(textName, {});
    SetText(textScoreName, {});
    SetText(textScore, {});
    ClearPortrait(profile);
    uiLevelInfo->Clear();
    nPlayerID = 0;
}

// Fills and shows the row; a null entry leaves it untouched, so a caller that wants it blank must
// use Clear.
void DungeonMasterItem::SetData(const Shared<_DUNGEONMASTER_PARTY_INFO>& partyInfo) {
    if (!partyInfo)
        return;
    Object()->SetActive(true);
    // An entry without a member ID is stored as 0, which makes OnDetail do nothing.
    nPlayerID = partyInfo->memberid.value_or(0);
    const auto toWide = [](std::optional<int32_t> value) -> std::optional<int64_t> {
        return value ? std::optional<int64_t>(*value) : std::nullopt;
    };
    // Both levels are passed on only if the second is present; with just the first, the
    // single-level form is used, and with neither the display is cleared.
    if (partyInfo->level2)
        uiLevelInfo->SetLevel(toWide(partyInfo->level), toWide(partyInfo->level2));
    else if (partyInfo->level)
        uiLevelInfo->SetLevel(int64_t{*partyInfo->level});
    else
        uiLevelInfo->Clear();
    // The nickname is player text and goes through RichText::Literal, whereas the rank strings
    // below carry colour tags of their own.
    textName->SetText(RichText::Literal(partyInfo->nickname));
    if (partyInfo->serverid) {
        textServer->SetText(GameData::GetServerName(*partyInfo->serverid, true));
        textServer->SetGradient(GameData::GetServerColor(*partyInfo->serverid));
    } else {
        textServer->SetText({});
    }
    if (textScoreName)
        textScoreName->Object()->SetActive(false);
    ShowPortrait(profile, partyInfo->profileid);
    // The dash stays for an unranked member, and also for a ranked one whose zone has no table
    // row.
    SetText(textScore, "-");

    const int32_t ranking = partyInfo->ranking;
    if (ranking != 0) {
        SetText(textRank, Localize("UI_Rangking7", ranking));
        std::string change = "-";
        const int32_t old = partyInfo->oldranking;
        // A smaller number is a better rank: going from 5 to 2 gives a red ▲3, from 2 to 5 a blue
        // ▼3. No old rank, or the same one, keeps the dash.
        if (old != 0 && old != ranking)
            change = ranking < old ? Format("<color=#ff0000>▲{0}", old - ranking)
                                   : Format("<color=#66CEFF>▼{0}", ranking - old);
        SetText(textRankOld, change);
        if (const auto zone = TableManager::instance().mTableZone.Find(partyInfo->zoneid))
            SetText(textScore, Localize("UI_Dungeon_string17", zone->dwZoneChapter));
    } else {
        SetText(textRank, "<color=#a0a0a0>" + Localize("UI_NotParticipating"));
        SetText(textRankOld, {});
    }
}

void DungeonMasterItem::OnDetail() {
    if (nPlayerID == 0)
        return;
    UGUIManager::GetUI<InterPlayerDetail>()->Open(nPlayerID);
}

// The compact row and the player line

void DungeonMasterItemScore::Clear() {
    Object()->SetActive(false);
    ClearPortrait(profile);
    textName->SetText({});
    SetText(textScore, {});
    nPlayerID = 0;
}

// Like the full row, ignores a null entry and stores a missing member ID as 0; missing points are
// shown as 0.
void DungeonMasterItemScore::SetData(const Shared<_DUNGEONMASTER_PARTY_INFO>& partyInfo) {
    if (!partyInfo)
        return;
    Object()->SetActive(true);
    nPlayerID = partyInfo->memberid.value_or(0);
    textName->SetText(RichText::Literal(partyInfo->nickname));
    SetText(textScore, GameUtils::GetUnitNumber(partyInfo->point.value_or(0)));
    ShowPortrait(profile, partyInfo->profileid);
}

void UIDungeonMasterPlayerInfo::Clear() {
    // The image's parent is switched rather than the image, so whatever else sits under that
    // parent disappears with it.
    imgProfile->Object()->Parent()->SetActive(false);
    txtName->SetText({});
    txtDamage->SetText({});
}

// An unknown profile hides the portrait's parent, but the name and damage are still written.
void UIDungeonMasterPlayerInfo::SetProfile(int32_t profileID, std::string_view name, int64_t damage) {
    const auto row = TableManager::instance().mTableProfile.Find(static_cast<uint32_t>(profileID));
    imgProfile->Object()->Parent()->SetActive(row != nullptr);
    if (row)
        GameData::SetAtlasImage(imgProfile, "Profile", row->szImage);
    txtName->SetText(RichText::Literal(name));
    txtDamage->SetText(GameUtils::GetDigitNumber(damage));
}

// The list

void UIDungeonMasterRank::Clear() {
    dungeonMasterItemMy->Clear();
    for (const Ref<DungeonMasterItem>& ranker : dungeonMasterItemRankers)
        ranker->Clear();
    // Clear switches the template off, so it does not show as a row; its copies switch themselves
    // on in SetData.
    dungeonMasterItemBase->Clear();
    GameUtils::DestroyActiveChild(scrollRect->Content()->Object(), 0);
    // Must precede ShowHeadings, which reads this note's active flag to decide on the heading for
    // the remaining members.
    textNoContent->SetActive(true);
    ShowHeadings();
}

void UIDungeonMasterRank::ShowHeadings() {
    Controls::SetActive(goHeadingMy, Controls::IsActive(dungeonMasterItemMy));
    Controls::SetActive(goHeadingTop,
                        std::ranges::any_of(dungeonMasterItemRankers, &Controls::IsActive<DungeonMasterItem>));
    // The rest of the party is listed exactly when the list does not say that there is nobody.
    Controls::SetActive(goHeadingRest, textNoContent && !textNoContent->ActiveSelf());
}

void UIDungeonMasterRank::UpdatePartyList(Callback<> response) {
    Clear();
    // Passing true asks for another try. The test looks at the record and not at the latest
    // answer, so a list held from earlier also ends the repetition.
    const auto step = [](int32_t /*i*/, Callback<bool> done) {
        Send_LoadDungeonMasterPartyList([done] { done(InParty() && !InterDungeonMaster::PartyInfos()); });
    };
    // The panel can be gone by the time the requests finish. The captured Ref is tested for that,
    // and the caller's response runs either way.
    const auto draw = [view = Ref(this), response] {
        if (view)
            view->DrawList();
        if (response)
            response();
    };
    // Without a root to run the requests on, the list is drawn from what is there.
    const auto root = UGUIManager::Inst();
    if (!root) {
        draw();
        return;
    }
    root->StartTask(Network::PacketManager::Repeater(kListRequests, step, [] { return kListGap; }, draw));
}

// Runs the response on success, on failure and without a web service alike, because the repetition
// in UpdatePartyList waits for it before it can go on.
void UIDungeonMasterRank::Send_LoadDungeonMasterPartyList(Callback<> response) {
    const auto& player = GameData::Inst()->UserData();
    const int32_t playerID = player ? static_cast<int32_t>(player->dwPlayerID) : 0;
    const int32_t season = player ? player->nSeeznID : 0;
    const auto answered = [response](Network::WebOutcome outcome, const Network::WebReply& reply) {
        // A failed, incomplete or unreadable answer leaves the stored list as it was; only a list
        // that was read replaces it.
        if (outcome == Network::WebOutcome::OK && reply.Has("dungeonmasterparty"))
            if (auto list = reply.Read<InterDungeonMaster::PartyList>("dungeonmasterparty"))
                InterDungeonMaster::SetPartyInfos(std::move(*list));
        if (response)
            response();
    };
    const auto web = Network::Leaderboard::instance();
    if (!web) {
        if (response)
            response();
        return;
    }
    web->Request("loaddungeonmasterpartylist", {{"playerid", playerID}, {"seeznid", season}}, answered,
                 {{"dungeonmasterparty", kMostParties}});
}

// Removes the scrolled rows only. The top three rows keep their content unless a new entry
// overwrites them, which is why UpdatePartyList calls Clear beforehand.
void UIDungeonMasterRank::DrawList() {
    const Ref<SceneObject> content = scrollRect->Content()->Object();
    GameUtils::DestroyActiveChild(content, 0);
    int32_t rows = 0;
    if (const auto& infos = InterDungeonMaster::PartyInfos()) {
        UpdateMyPartyInfo();
        for (const auto& entry : infos) {
            if (!entry)
                continue;
            const int32_t ranking = entry->ranking;
            // Rank 2 goes to index 1. Rank 0, rank 4 and above, or a rank with no fixed row of its
            // own falls through to the scrolled list, where an entry without a nickname is
            // skipped.
            if (ranking >= 1 && ranking <= static_cast<int32_t>(dungeonMasterItemRankers.size()) && ranking <= 3) {
                dungeonMasterItemRankers[static_cast<size_t>(ranking - 1)]->SetData(entry);
            } else if (!entry->nickname.empty()) {
                const Ref<DungeonMasterItem> row = Instantiate(dungeonMasterItemBase, content);
                row->SetData(entry);
                ++rows;
            }
        }
    }
    // Counts scrolled rows only, as the heading for the remaining members follows from this note.
    textNoContent->SetActive(rows == 0);
    ShowHeadings();
}

void UIDungeonMasterRank::UpdateMyPartyInfo() {
    if (InterDungeonMaster::MyPartyInfo)
        dungeonMasterItemMy->SetData(InterDungeonMaster::MyPartyInfo);
    else
        dungeonMasterItemMy->Clear();
    // Repeated here because this method can be called by itself, without DrawList refreshing the
    // headings afterwards.
    ShowHeadings();
}
