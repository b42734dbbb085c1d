// The partner wallet's web pages. On a phone the partner app opens them and the game waits in the background; here a
// system dialog stands in for each page, with the choices that the page offers, and its closing is the return to the
// game. Only the links that the wallet manager makes reach it (Application::OpenAppLink); the same address from a
// notice or any other text goes to the browser, so that nothing but the player's own steps can raise a payment.
//
// A choice goes to the partner, which the local server plays, as the method "vornexpage" of the game server's web
// API; the game gets the focus back once the partner has answered, so that the check of the visit finds the choice.

#include "app/desktop/SystemOverlay.h"
#include "engine/os/Application.h"
#include "engine/os/files/Settings.h"
#include "engine/os/net/Url.h"
#include "engine/time/Loop.h"
#include "net/web/Leaderboard.h"

namespace {

const Setting kPagesUrl("wallet.pagesUrl");

constexpr std::string_view kBack = "Back to the game";
constexpr std::string_view kCancel = "Cancel";

/// What a page shows, in plain words.
struct Page {
    std::string title;
    std::string message;
    /// The button that does what the page is for; a page without one only shows something.
    std::optional<std::string> confirm;
};

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    const char lower = static_cast<char>(digit | 0x20);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

/// Percent-decodes one path segment; a "%" that no two hex digits follow stays as it is.
std::string Unescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        const int high = text[i] == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low >= 0) {
            plain += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

/// The decoded segments of the path below the pages' address; nothing for an address elsewhere.
std::optional<std::vector<std::string>> PagePath(const std::string& url) {
    const std::optional<Url> pages = Url::Parse(kPagesUrl.Value());
    const std::optional<Url> address = Url::Parse(url);
    if (!pages || !address || pages->Origin() != address->Origin())
        return std::nullopt;
    std::string root = pages->target.substr(0, pages->target.find('?'));
    if (!root.ends_with('/'))
        root += '/';
    const std::string_view path = std::string_view(address->target).substr(0, address->target.find('?'));
    if (!path.starts_with(root))
        return std::nullopt;
    std::vector<std::string> segments;
    for (const std::string_view segment : Strings::Split(path.substr(root.size()), '/'))
        segments.push_back(Unescape(segment));
    return segments;
}

/// Every page but the shop carries the game's code, the platform and the browser before its own parameters.
constexpr size_t kCommonParts = 3;

Page Describe(const std::vector<std::string>& path) {
    const std::string& kind = path.front();
    const auto parameter = [&](size_t index) -> const std::string& { return path.at(1 + kCommonParts + index); };
    const size_t count = path.size() > kCommonParts ? path.size() - 1 - kCommonParts : 0;
    if (kind == "login" && count == 2)
        return {"Vornex: log in",
                Format("Log the game into your Vornex wallet?\n\nLog-in {0}\nDevice {1}", parameter(0), parameter(1)),
                "Log in"};
    if (kind == "buy-point" && count == 3)
        return {"Vornex: tokens for red diamonds",
                Format("Pay {0} {1} to the game for red diamonds?\n\nTrade {2}", parameter(1),
                       Strings::ToUpper(parameter(0)), parameter(2)),
                "Pay"};
    if (kind == "nft-minting" && count == 4)
        return {"Vornex: mint an NFT",
                Format("Mint \"{0}\" into your wallet as an NFT? It leaves the game.\n\nTrade {1}", parameter(3),
                       parameter(0)),
                "Mint"};
    if (kind == "nft-burn" && count == 1)
        return {"Vornex: give an NFT back",
                Format("Give NFT #{0} back to the game? It leaves your wallet.", parameter(0)), "Give back"};
    if (kind == "swap" && count == 1)
        return {"Vornex: swap", Format("Swap your {0} for other coins.", Strings::ToUpper(parameter(0))), {}};
    if (kind == "nft" && path.size() == 1)
        return {"Vornex: NFT shop", "NFTs of the game's items, for sale.", {}};
    return {"Vornex", Format("There is no such page: {0}", Strings::Join(path, "/")), {}};
}

void Return() {
    Loop::SetFocused(true);
}

void Answer(const std::string& url, bool confirmed) {
    Network::Leaderboard::instance()->Request("vornexpage", {{"address", url}, {"confirmed", confirmed}},
                                              [](Network::WebOutcome, const Network::WebReply&) { Return(); });
}

/// Whether a page is taking the place of the dialog that shows.
bool isOpeningPage = false;

void Show(const std::string& url, const Page& page) {
    Loop::SetFocused(false);
    const bool isChoice = page.confirm.has_value();
    isOpeningPage = true;
    SystemOverlay::ShowDialog(
        {.title = page.title,
         .message = page.message,
         .firstButton = page.confirm.value_or(std::string(kBack)),
         .secondButton = isChoice ? std::optional(std::string(kCancel)) : std::nullopt,
         .cancelable = true,
         .answered = [url, isChoice](int32_t button) { isChoice ? Answer(url, button == 0) : Return(); },
         // Another page keeps the game in the background; a dialog of the game's own brings it back, as leaving the
         // page would.
         .replaced =
             [] {
                 if (!isOpeningPage)
                     Return();
             }});
    isOpeningPage = false;
}

bool OpenPage(const std::string& url) {
    const std::optional<std::vector<std::string>> path = PagePath(url);
    if (!path)
        return false;
    // The address is not logged: it carries the wallet's ids.
    Log::Info("The partner app opens its page \"{0}\"", path->front());
    Loop::Post([url, page = Describe(*path)] { Show(url, page); });
    return true;
}

[[maybe_unused]] const bool kClaimsItsPages = (Application::AddLinkHandler(OpenPage), true);

} // namespace
