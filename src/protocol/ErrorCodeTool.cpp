/*
 * Finds codes in the description of the ErrorCode enumeration, and uses a code's name as the key
 * of its text in the string table.
 */
#include "protocol/ErrorCodeTool.h"

#include "protocol/ErrorCode.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"

namespace Zelqor::ErrorCodeTool {
namespace {

/// The codes from here up are internal failures, which need no text of their own.
constexpr int32_t kLowestGeneralCode = -100;

const EnumInfo& Codes() {
    return DescribeEnum(ErrorCode::Code{});
}

} // namespace

void Lineup() {
    Codes();
}

std::string GetName(int32_t nReturnCode) {
    return Codes().ToString(nReturnCode);
}

std::string GetMessage(int32_t nReturnCode) {
    const EnumInfo::Entry* code = Codes().Find(int64_t{nReturnCode});
    if (!code)
        return {};
    const std::string text = TableHelper::GetLocalization(code->name);
    // Getting the key itself back counts as having no text, so the player isn't shown a bare code
    // name.
    return text == code->name ? std::string() : text;
}

void LogLocalization() {
    std::string missing;
    for (const auto& [name, code] : Codes().Entries())
        if (code < kLowestGeneralCode && !TableManager::instance().mTableTotalString.ContainsKey(name))
            missing += Format("{0} {1}\n", code, name);
    Log::Warning("{0}", missing);
}

} // namespace Zelqor::ErrorCodeTool
