/*
 * Maps server codes to localized texts, once for a failed log-in and once for a closed connection.
 * CloseText borrows some texts from LoginFailureText and falls back to a general one, whereas
 * LoginFailureText returns an empty string for codes it does not know.
 */
#include "net/LoginTexts.h"

#include "engine/os/files/Settings.h"
#include "protocol/ErrorCode.h"
#include "tables/TableHelper.h"

using namespace Zelqor::ErrorCode;

namespace {

const Setting kSupportEmail("support.email");
constexpr auto Localized = &TableHelper::GetLocalization;

} // namespace

std::string Network::LoginFailureText(int32_t code) {
    switch (code) {
    case ERROR_INVALID_OTP: return Localized("SYS_error_message_0006");
    case ERROR_LOGIN_BLOCK: return Localized("SYS_error_message_0015") + "\n " + kSupportEmail.Value();
    case ERROR_LOGIN_ALREADY_CLOSE: return Localized("SYS_error_message_0004");
    case ERROR_LOGIN_ALREADY: return Localized("SYS_error_message_0003");
    case ERROR_VERSION_BLOCK: return Localized("SYS_error_message_0002");
    case ERROR_VERSION_MAINTENANCE: return Localized("SYS_error_message_0001");
    default: return {};
    }
}

std::string Network::CloseText(int32_t code) {
    switch (code) {
    case ERROR_LOGIN_BLOCK:
    case ERROR_LOGIN_ALREADY_CLOSE:
    // Only codes that LoginFailureText handles may be listed here, or the close text would be
    // empty. ERROR_VERSION_BLOCK stays apart because its text differs on closing.
    case ERROR_VERSION_MAINTENANCE: return LoginFailureText(code);
    case ERROR_MAINTENANCE_KICK_OUT: return Localized("SYS_error_message_0019");
    case ERROR_VERSION_BLOCK: return Localized("SYS_error_message_0005");
    default: return Localized("SYS_error_message_0008");
    }
}
