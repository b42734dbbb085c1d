#pragma once

#include "core/singletons/SingletonBase.h"
#include "engine/Prelude.h"
#include "engine/text/TextStyle.h"

class MessagePopup;
enum class InputContentType : int32_t;

/// Notices and questions. Any code may queue one; late in the frame each becomes a popup, the later ones on top.
///
///     MessageBox::Set(text);
///     MessageBox::Confirm(question, Bind(this, &GuildWindow::Leave));
///     MessageBox::Set({.message = text, .blame = 1});
///
/// A popup answers at most once, and may outlive the window that asked: use Bind() or capture a Ref. Whatever is
/// queued before the singleton exists is dropped.
class MessageBox : public SingletonBase<MessageBox> {
public:
    /// Which answer buttons there are.
    NESTED_ENUM(STATE, BS_NONE, BS_OK, BS_OKCANCEL);
    using enum STATE;

    struct MessageData {
        struct ButtonCustomizing {
            enum Type : int32_t {
                kText,
                kTextAndItem, ///< Shows `text`, and `count` of the item.
                kCostOnly,    ///< Shows `cost` of the item.
                kTextIfPaid,  ///< Shows `text`, and is greyed out unless the player has `cost` of the item.
            };

            int32_t type = kText;
            std::string text{};
            int32_t itemId = 0;
            int64_t count = 0;
            int32_t cost = 0;
            /// "1.2K" in place of "1,200".
            bool unitCost = false;
        };

        /// An item or a currency; an id of 0 leaves its slot empty.
        struct NeededItem {
            int32_t itemId = 0;
            int64_t count = 0;
        };

        /// Empty for the usual title.
        std::string title{};
        std::string message{};
        /// True for OK.
        Callback<bool> callback{};
        /// Runs in place of `callback` for an answer that comes `timer` seconds or more after the popup.
        Callback<> actionTimeover{};
        float timer = 0;
        STATE state = BS_OK;
        TextAlign alignment = TextAlign::Center;
        int32_t fontSize = 22;
        /// Adds the close button, which answers Cancel if there is one, and else nothing.
        bool close = false;
        bool inputBox = false;
        std::string placeHolder = "Enter text...";
        /// What was entered, once OK has been pressed.
        std::string inputText{};
        int32_t inputLimit = 12;
        InputContentType inputContentType{};
        std::vector<NeededItem> needItems{};
        /// Anything but 0 shows the warning picture.
        int32_t blame = 0;
        std::optional<ButtonCustomizing> button1{};
        std::optional<ButtonCustomizing> button2{};
        /// Set once it is shown.
        Ref<MessagePopup> messagePopup{};
        /// Set as it is queued: whether it comes by itself rather than at the player's press (an answer's notice, say),
        /// in which case it takes no tap for a moment once shown, since one may have been aimed at what was there.
        bool unasked = false;
    };

    static void Set(std::string_view message, Callback<bool> ret = {}, float timer = 0, STATE state = BS_OK,
                    std::string_view title = {});
    static void Set(MessageData messageData);
    /// For a caller that keeps the record, to read `inputText` or `messagePopup` later.
    static void Set(const Shared<MessageData>& messageData);
    /// Asks with OK and Cancel, and calls `confirmed` for OK only.
    static void Confirm(std::string_view message, Callback<> confirmed, std::string_view title = {});
    /// Asks with OK and Cancel and waits for the answer; ends at once, and calls nothing, unless `bQuestion`.
    static Task Question(bool bQuestion, std::string message, Callback<bool> answer);
    /// Closes every popup on screen as the back key would.
    static void Clear();

    void LoadResource();
    /// What has not become a popup yet.
    const std::deque<Shared<MessageData>>& MessageList() const { return listMessageData; }
    void ClearMessageList() { listMessageData.clear(); }
    /// A message with an ignored text is not shown for the rest of the run.
    void AddIgnore(const std::string& message) { listIgnore.insert(message); }
    void RemoveIgnore(const std::string& message) { listIgnore.erase(message); }
    const std::string& LastMessage() const { return lastMessage; }

private:
    void OnLateUpdate() override;
    void Show(const Shared<MessageData>& messageData);

    Ref<SceneObject> goBase;
    std::deque<Shared<MessageData>> listMessageData;
    std::set<std::string> listIgnore;
    std::string lastMessage;
};
