#pragma once

#include "core/singletons/MonoSingleton.h"
#include "engine/Prelude.h"

class JavaObject;

/// Reports installs, sessions and events to the first attribution service.
class AdjustMng : public MonoSingleton<AdjustMng> {
public:
    /// Starts both attribution services.
    void AdjustStart();
    void InitAdjust();
    /// Sends its event once for each installation.
    void FirstOpen();
    void addEvent(std::string_view eventToken);
    void HandleGooglePlayId(std::string_view adId);

private:
    void Initializations() override;
    JavaObject MakeConfiguration() const;

    std::string environment = "production";
    std::string logLevel = "verbose";
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeeplink = true;
    bool bApptracking = true;

    REFLECT(AdjustMng, Component, OPERATIONS(FirstOpen));
};
