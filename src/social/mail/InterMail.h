#pragma once

#include "engine/widgets/controls/ListView.h"
#include "protocol/Forward.h"
#include "social/mail/MailData.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/InterBase.h"

class Button;
class ItemSlot;
class Text;
class UIMailConfirm;

/// One row of the mailbox: title, remaining time, rewards, and the button to its details or the lock in its place.
class UIMailItem : public ListCell {
public:
    void SetData(const MailData& _mailData);
    std::string GetTimeString() const;
    /// Shows the details button, or the lock and its condition while the post row's zone is not reached.
    void CheckStage(uint32_t nStage);
    void ReadedMail(int32_t state);
    void OnViewDetails();

    const MailData& Mail() const { return mailData; }
    const Ref<ItemSlot>& SlotTemplate() const { return baseItem; }

private:
    void DrawRewards();

    Ref<Text> labelTitle;
    Ref<Text> labelTime;
    Ref<ItemSlot> baseItem;
    Ref<SceneObject> unread;
    Ref<SceneObject> readed;
    Ref<SceneObject> badge;
    Ref<Button> confirmBtn;
    Ref<SceneObject> lockBtn;
    Ref<Text> lableCondition;
    MailData mailData;

    REFLECT(UIMailItem, ListCell,
            FIELDS(labelTitle, labelTime, baseItem, unread, readed, badge, confirmBtn, lockBtn, lableCondition),
            OPERATIONS(OnViewDetails));
};

/// The recycling list over the class-level mail list.
class MailScroller : public Component, public ListSource {
public:
    /// At the current position, or else at `scrollPositionFactor` (0 the top, 1 the end).
    void ReloadData(bool curPosition, float scrollPositionFactor = 0);

    int32_t GetNumberOfCells(ListView& list) override;
    float GetCellViewSize(ListView& list, int32_t dataIndex) override;
    Ref<ListCell> GetCellView(ListView& list, int32_t dataIndex, int32_t cellIndex) override;

    Ref<UIMailItem> baseItemMail;
    float heightCell = 0;

private:
    void OnCreate() override;
    Ref<ListView> Scroller();

    Ref<ListView> scroller;

    REFLECT(MailScroller, Component, FIELDS(baseItemMail));
};

/// The mailbox's view: the list, the "no mail" label and the receive-all button.
class UIMail : public Component {
public:
    /// Empties the list and asks for it again.
    void SetMail();
    void OnRewardAll();
    /// Draws the class-level list as it is now.
    void ShowList();
    /// Empties the list and the rows drawn of it.
    void ClearList();
    /// A "loadmail" answer: the mails, sorted, become the list, which `view` draws if it is still there.
    static void TakeList(const Ref<UIMail>& view, const std::optional<std::vector<MailData>>& mails);

    /// The last answer of the red dot; a list load resets it.
    static inline bool bBadge = false;

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<MailScroller> mailScroller;
    /// The list's row template.
    Ref<UIMailItem> mailItem;
    Ref<Text> mailNull;
    Ref<Button> btnRewardAll;

    REFLECT(UIMail, Component, FIELDS(mailScroller, mailNull, btnRewardAll), OPERATIONS(OnRewardAll));
};

/// A mail's details, with the button that receives it.
class UIMailConfirm : public Component {
public:
    void OpenConfirm(const MailData& mailData);
    void OnConfirm();
    void OnClose();

    /// Run after a receive.
    Callback<> onConfirm;
    int32_t mailid = 0;

private:
    Ref<ItemSlot> baseItem;
    Ref<Text> titleText;
    Ref<Text> descriptionText;

    REFLECT(UIMailConfirm, Component, FIELDS(baseItem, titleText, descriptionText), OPERATIONS(OnConfirm, OnClose));
};

/// The mailbox: mails that the server addresses to the player, each with rewards and an expiry, some locked until a
/// zone is reached. The list comes from the web API and lives at class level, where the red dot reads it too.
class InterMail : public InterBase {
public:
    void OnOpen() override;
    void OnClose() override;
    void SetMail();
    /// Receives the mail with the fixed id 144, as the receive-all button does.
    void OpenMail();

    /// The red dot: asks for the list and answers later.
    static void BadgeCheckMail(const BadgeManager::Arguments& arguments, BadgeManager::DelegateAsync action);
    /// After a won zone: asks the red dot again when a mail that was locked has come open.
    static void CheckBadgeChangeStage();
    /// Whether a mail of the list can be received now.
    static bool IsExistReward();

    /// The mails last loaded, in sort order.
    static std::vector<MailData>& Mails();
    /// The posts of the unreceived mails that were locked at the last red-dot check.
    static std::vector<uint32_t>& LimitedStage();
    /// The answer of -2000 to a receive: a popup, and `then` after its OK.
    static void ShowOvertime(Callback<> then);

    Ref<UIMail> uiMail;
    /// The detail dialog, shown and hidden.
    Ref<UIMailConfirm> uiMailConfirm;

private:
    void OnEnable() override;

    REFLECT(InterMail, InterBase, FIELDS(uiMail, uiMailConfirm), OPERATIONS(BadgeCheckMail, OpenMail));
};
