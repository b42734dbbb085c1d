/*
 * Holds the form for a guild's settings and keeps guildBase in step with it: each edit is written
 * to the record at once, so a caller can read the record without asking the fields. SetData goes
 * the other way and fills the form from the record. The join level passes through one range, 0 to
 * MaxLevel, whether typed or stepped. Nothing is sent from here; the panel that owns the form does
 * that.
 */
#include "social/guild/lobby/GuildModify.h"

#include "engine/base/text/Utf.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/UIRect.h"
#include "protocol/state/contents/GuildData.h"
#include "social/guild/GuildWidgets.h"
#include "social/guild/lobby/UIGuildFlag.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/world/GuildRows.h"
#include "ui/panels/InterBase.h"
#include "ui/pointer/PressTicEvent.h"

#include <algorithm>
#include <charconv>

DEFINE_TYPE(GuildModify);

using namespace Zelqor::Struct;

void GuildModify::SetTable() {
    // Without the row the limits keep their earlier values. MaxPeople is also what the applicants'
    // panel checks before accepting.
    if (const auto row = TableManager::instance().mTableGuild.Find(1)) {
        MaxPeople = row->dwguildpeople;
        MaxLevel = row->dwguildLevelMax;
    }
}

int32_t GuildModify::ParseLevel(std::string_view text) {
    // Parsed wider than the result, so a number too large for 32 bits is still read and then
    // clamped. Only one beyond 64 bits reaches the out-of-range case, where its sign picks the
    // nearer end.
    int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::result_out_of_range)
        return text.starts_with('-') ? 0 : MaxLevel;
    // The whole text must be a number: "12a" and an empty text both give 0, which means no limit.
    if (error != std::errc() || last != end || text.empty())
        return 0;
    // With a MaxLevel of 100, "250" gives 100 and "-5" gives 0. The inner max keeps the bounds in
    // order, as std::clamp is undefined when the upper one is below the lower.
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::max(MaxLevel, 0)));
}

bool GuildModify::IsNameCharacter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9');
}

bool GuildModify::IsIntroCharacter(char32_t c) {
    const auto in = [c](char32_t low, char32_t high) { return c >= low && c <= high; };
    // These are the Unicode blocks for Hangul letters, compatibility letters and syllables; any
    // other character passes.
    return !in(0x1100, 0x11FF) && !in(0x3130, 0x318F) && !in(0xAC00, 0xD7AF);
}

void GuildModify::OnCreate() {
    SetTable();
    // The record may already be there, because the settings panel can fill it before the form is
    // created; replacing it would lose that data.
    if (!guildBase)
        guildBase = MakeShared<_GUILD_BASE>();
    pressLevelMinus->onPressTic = [form = Ref(this)] { return form && form->OnPressLevelMinus(); };
    pressLevelPlus->onPressTic = [form = Ref(this)] { return form && form->OnPressLevelPlus(); };
    // A validator returns the character to keep it, or the null character to reject it.
    inputName->validator = [](const std::string&, int32_t, char32_t c) { return IsNameCharacter(c) ? c : U'\0'; };
    inputIntro->validator = [](const std::string&, int32_t, char32_t c) { return IsIntroCharacter(c) ? c : U'\0'; };
}

void GuildModify::SetData() {
    if (!guildBase)
        guildBase = MakeShared<_GUILD_BASE>();
    // Set loudly, so that the counters and the record follow.
    inputName->SetText(guildBase->szGuildName);
    inputIntro->SetText(guildBase->szGuildIntro);
    // Called directly as well, so the counters are right even if a field does not report a text
    // equal to the one it had.
    inputName_OnValueChanged(guildBase->szGuildName);
    inputIntro_OnValueChanged(guildBase->szGuildIntro);
    guildFlagItem->SetData(*guildBase);
    UptedeType();
    UptedeLevel();
}

void GuildModify::UptedeType() {
    textType->SetText(Localize(guildBase->nJoinType == 1 ? "UI_Guild_ApprovalJoin" : "UI_Guild_FreeJoin"));
}

void GuildModify::UptedeLevel() {
    // Set silently because inputLevel_OnValueChanged calls this method; a loud change would lead
    // back into it. Level 0 is shown as words, not as a number.
    inputLevel->SetTextSilently(guildBase->nJoinLevel == 0 ? Localize("UI_Guild_NoLimits")
                                                           : std::to_string(guildBase->nJoinLevel));
}

void GuildModify::SetCounter(const Ref<Text>& counter, const Ref<InputField>& field, const std::string& text) {
    // Counts UTF-16 units, so a character outside the basic plane, such as most emoji, counts as
    // two.
    counter->SetText(Format("{0}/{1}", static_cast<int32_t>(Utf::Length16(text)), field->CharacterLimit()));
}

void GuildModify::inputName_OnValueChanged(const std::string& text) {
    SetCounter(textNameCount, inputName, text);
    guildBase->szGuildName = text;
}

void GuildModify::inputIntro_OnValueChanged(const std::string& text) {
    SetCounter(textIntroCount, inputIntro, text);
    guildBase->szGuildIntro = text;
}

void GuildModify::inputLevel_OnValueChanged(const std::string& text) {
    // The field is rewritten with the level actually stored, so a number above the maximum turns
    // into the maximum in front of the player.
    guildBase->nJoinLevel = ParseLevel(text);
    UptedeLevel();
}

void GuildModify::textType_OnPre() {
    // The arrows do not wrap: this one always ends at free joining and the next at approval,
    // however often pressed. Only the button between them toggles.
    guildBase->nJoinType = 0;
    UptedeType();
}

void GuildModify::textType_OnNext() {
    guildBase->nJoinType = 1;
    UptedeType();
}

void GuildModify::textType_OnButton() {
    guildBase->nJoinType = guildBase->nJoinType == 0 ? 1 : 0;
    UptedeType();
}

bool GuildModify::OnPressLevelMinus() {
    // Clamped after the step, so a level closer to 0 than one step lands on 0, not below it.
    guildBase->nJoinLevel = std::clamp(guildBase->nJoinLevel - kLevelStep, 0, std::max(MaxLevel, 0));
    UptedeLevel();
    return true;
}

bool GuildModify::OnPressLevelPlus() {
    guildBase->nJoinLevel = std::clamp(guildBase->nJoinLevel + kLevelStep, 0, std::max(MaxLevel, 0));
    UptedeLevel();
    return true;
}

void GuildModify::OnGuildFlag() {
    if (!uiGuildFlag)
        if (const auto owner = GetComponentInParent<InterBase>())
            uiGuildFlag = owner->LoadUI<UIGuildFlag>(UIGuildFlag::kPath);
    if (!uiGuildFlag)
        return;
    // Set at each opening, so the picker reports to the form that opened it. A choice changes only
    // the form's record and its flag picture until the settings are sent.
    uiGuildFlag->onChange = [form = Ref(this)](int32_t nFlag, int32_t nEmblem) {
        if (!form)
            return;
        form->guildBase->nFlag = nFlag;
        form->guildBase->nEmblem = nEmblem;
        form->guildFlagItem->SetData(*form->guildBase);
    };
    uiGuildFlag->OnOpen(*guildBase);
}

Ref<UIRect> GuildModify::GetinputName() const {
    return inputName->GetComponent<UIRect>();
}

Ref<UIRect> GuildModify::GetinputIntro() const {
    return inputIntro->GetComponent<UIRect>();
}
