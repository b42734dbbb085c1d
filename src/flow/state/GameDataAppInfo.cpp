/*
 * Describes the running build and its service as lines of text for a hook, and translates a device
 * language into the server's number for it. SetAppInfo also fills in the version and build number,
 * but only when there is a current service; without one the hook receives the heading alone.
 */
#include "engine/os/Application.h"
#include "flow/startup/BuidInfo.h"
#include "flow/startup/StartupServices.h"
#include "flow/state/GameData.h"
#include "flow/state/StateHooks.h"
#include "flow/state/UserSetting.h"
#include "tables/TableHelper.h"

namespace {

/// In the order of the server's numbers, which begin with 1.
constexpr std::array<std::string_view, 8> kServerLanguages{"ko", "en", "ja", "zh-CN", "zh-TW", "de", "fr", "es"};

// The line break goes in front, so the text never ends in an empty line.
void AddLine(std::string& text, std::string_view pattern, const auto&... values) {
    text += "\r\n" + Format(pattern, values...);
}

void DescribeService(std::string& text, const StartupServices::Service& service) {
    using enum StartupFlag;
    // A service may list fewer flags than are asked for; those beyond its list read as 0.
    const auto flag = [&](StartupFlag index) -> int32_t {
        return InRange(index, service.flag.size()) ? service.flag[ToInt(index)] : 0;
    };
    AddLine(text, "[UpdateVer] {0}", service.external);
    AddLine(text, "[Market] {0}", service.store);
    AddLine(text, "[Flags] STORE={0}, POPUP={1}, NOTICE={2}, COUPON={3}", flag(STORE), flag(POPUP), flag(NOTIFICATION),
            flag(COUPON));
    AddLine(text, "[Table] {0}", service.url);
    // The line is left out when the remembered server is not in this service's list or has no
    // points. Otherwise only its first point is shown.
    const auto server = std::ranges::find(service.servers, GameData::mainServerId(), &StartupServices::Server::id);
    if (server != service.servers.end() && !server->points.empty())
        AddLine(text, "[Server] {0}", server->points.front().ToString());
}

} // namespace

void GameData::SetAppInfo() {
    std::string text = "******** [APPINFO] ********";
    if (const StartupServices::Service* service = StartupServices::Current()) {
        // Without build information the number is left empty.
        const auto build = BuildInfoUtility::BuidInfo::Instance();
        szAppVersion = Application::kVersion;
        szBuildNumber = build ? build->BuildNumber : "";
        AddLine(text, "[Identifier] {0}", Application::Identifier());
        AddLine(text, "[Version] {0}", szAppVersion);
        AddLine(text, "[BuildNumber] {0}", szBuildNumber);
        DescribeService(text, *service);
        SetDefineSymbols(text);
        AddLine(text, "****************************");
    }
    StateHooks::appInfoWritten(text);
}

void GameData::SetDefineSymbols(std::string& appInfo) {
#ifdef NDEBUG
    AddLine(appInfo, "[Define Symbols] LINUX;RELEASE;");
#else
    AddLine(appInfo, "[Define Symbols] LINUX;DEBUG;");
#endif
}

int32_t GameData::GetLanguageServer(int32_t language) {
    const auto& languages = TableHelper::languageDatas;
    // English is tried only when the wanted language has no entry in the table.
    for (const int32_t wanted : {language, UserSetting::kEnglish}) {
        const auto entry = std::ranges::find(languages, wanted, &TableHelper::LanguageData::velmLanguage);
        if (entry == languages.end())
            continue;
        const auto code = std::ranges::find(kServerLanguages, entry->code);
        // "ja" stands at index 2 and gives 3. An entry whose code the server list lacks gives 1 at
        // once, without a try at English.
        return code == kServerLanguages.end() ? 1 : static_cast<int32_t>(code - kServerLanguages.begin()) + 1;
    }
    // Reached when the table has neither the language nor English.
    return 1;
}
