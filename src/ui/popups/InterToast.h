#pragma once

#include "ui/panels/InterBase.h"

class Image;
class Text;
class UIParticles;
struct _TABLE_OPEN_NOTICE;

/// Announces the contents that the player has just unlocked, one after the other.
class InterToast : public InterBase {
public:
    NESTED_ENUM(OPEN_TYPE, STAGE = 2, LEVEL = 3);

    /// The player's level or highest zone grew from `value1` to `value2`. What a zone unlocks is held back until
    /// CheckDelayNotice().
    static void CheckOpen(OPEN_TYPE type, int64_t value1, int64_t value2);
    /// A battle starts.
    void CheckDelayNotice();

    using InterBase::OnOpen;
    void OnOpen(const Shared<_TABLE_OPEN_NOTICE>& tblOpenNotice);
    void OnClose() override;
    void InputNotice(const Shared<_TABLE_OPEN_NOTICE>& tblOpenNotice);
    void InputDelayNotice(const Shared<_TABLE_OPEN_NOTICE>& tblOpenNotice);
    void CheckNextNotice();

private:
    Ref<Text> txtMessage;
    Ref<Image> imgIcon;
    Ref<UIParticles> fx;
    std::deque<Shared<_TABLE_OPEN_NOTICE>> listOpenNotice;
    std::vector<Shared<_TABLE_OPEN_NOTICE>> listDelayNotice;

    REFLECT(InterToast, InterBase, FIELDS(txtMessage, imgIcon), OPTIONAL_FIELDS(fx), OPERATIONS(CheckNextNotice));
};
