#pragma once

#include "core/singletons/MonoSingleton.h"
#include "engine/Prelude.h"
#include "flow/startup/Purchase.h"

ENUM(StartupFlag, STORE, POPUP, NOTIFICATION, COUPON);
ENUM(ServerEndPoint, SESSION, WEB);

/// The start-up file, which says where everything else is: fetched once a start, and kept for starts without network.
class StartupServices : public MonoSingleton<StartupServices> {
public:
    static constexpr std::string_view StartupKey = "StartupKey";
    static constexpr std::string_view StartupFileName = "startup_re.bson";

    struct EndPoint {
        /// "http://ip:port/", or https where the build chooses it.
        std::string ToString() const;

        std::string ip = "127.0.0.1";
        int32_t port = 15000;
        RECORD(EndPoint, FIELDS(ip, port));
    };

    struct Server {
        int32_t id = 0;
        std::string name;
        /// Indexed by ServerEndPoint.
        std::vector<EndPoint> points = std::vector<EndPoint>(EnumValues<ServerEndPoint>().size());
        RECORD(Server, FIELDS(id, name, points));
    };

    /// What applies to one version of the game in one store.
    struct Service {
        bool IsFlag(StartupFlag key) const;
        /// Leaves exactly one entry for each StartupFlag.
        void VerifyFlags();

        Market store{};
        std::string version;
        /// Where the table archive lies.
        std::string url;
        /// The game's page in the store.
        std::string appUrl;
        std::vector<Server> servers;
        /// The latest published version.
        std::string external;
        std::vector<uint8_t> flag = std::vector<uint8_t>(EnumValues<StartupFlag>().size());
        RECORD(Service, FIELDS(store, version, url, appUrl, servers, external, flag));
    };

    struct Services {
        /// From gzip around BSON. Throws std::runtime_error for anything else.
        static Services Parse(std::string_view packed);
        void Verfy();
        /// The entry for that version, or else the store's default, or else null.
        const Service* Find(Market store, std::string_view appVersion) const;

        std::string shareUrl;
        std::vector<Service> defaults;
        std::vector<Service> services;
        RECORD(Services, FIELDS(shareUrl, defaults, services));
    };

    /// Reports whether there is usable data now, from the network or from the stored copy.
    void RequestServices(Callback<bool> callback);
    bool IsService() const { return m_Services.has_value(); }
    /// Null without an entry. Valid until the next request ends.
    const Service* GetService(Market store) const;
    void SetServices(Services services) { m_Services = std::move(services); }

    /// The entry of this build, or null. Creates nothing.
    static const Service* Current();
    /// False without an entry.
    static bool IsFlag(StartupFlag key);

private:
    Task Request(std::string url, Callback<bool> callback);
    bool TakeDownload(std::string_view body);
    bool TakeStoredCopy();
    bool Parse(std::string_view packed);

    std::optional<Services> m_Services;

    REFLECT(StartupServices, Component);
};
