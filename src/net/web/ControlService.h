#pragma once

#include "core/singletons/MonoSingleton.h"
#include "net/web/SessionService.h"

namespace Society {
enum class AuthType : int32_t;
}

namespace Network {

// The bodies of the control server's methods. An `authtype` is a Society::AuthType.

struct Login {
    int32_t authtype = 0;
    std::string account;
    std::string version;
    RECORD(Login, FIELDS(authtype, account, version));
};

struct ServerSelect {
    int32_t accountid = 0;
    int32_t serverid = 0;
    RECORD(ServerSelect, FIELDS(accountid, serverid));
};

struct Auth {
    int32_t authtype = 0;
    std::string account;
    int32_t accountid = 0;
    RECORD(Auth, FIELDS(authtype, account, accountid));
};

struct Account {
    int32_t accountid = 0;
    RECORD(Account, FIELDS(accountid));
};

/// The control server's web API: signing in, and the way to a game server.
class ControlService : public MonoSingleton<ControlService> {
public:
    /// Takes the server's end point; its methods lie under "users/".
    void Setup(std::string_view url);
    const std::string& GetUrl() const { return m_Service.GetUrl(); }
    void ClearSessionCookie() { m_Service.ClearSessionCookie(); }

    /// With the main sign-in. Gives "accountid" and "otp"; a refusal may give "expiretime", "message", "unblocktime".
    void RequestLogin(WebResult result);
    /// Withdraws the pending deletion of the main sign-in's account.
    void ReqCancelUnRegist(WebResult result);
    /// Adds the sign-in of that provider to account `id`.
    void RequestAuth(int32_t id, Society::AuthType authType, WebResult result);

    /// Gives "date" and "time".
    void RequestServerTime(WebResult result);
    /// Gives "servicestep".
    void RequestServiceStep(WebResult result);
    /// Gives "servers".
    void RequestGroupList(WebResult result);
    void RequestGroupSelect(int32_t id, WebResult result);
    /// Gives "servers".
    void RequestServerList(WebResult result);

private:
    SessionService m_Service;

    REFLECT(ControlService, Component);
};

} // namespace Network
