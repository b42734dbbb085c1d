#pragma once

#include "flow/signin/SocialManager.h"
#include "flow/startup/Purchase.h"
#include "flow/state/GameData.h"
#include "net/web/WebBody.h"

/// Both requests of an account move begin by saying who asks.
Network::WebBody AccountMoveBody(const std::same_as<Network::WebBody::Entry> auto&... more) {
    return {{"playerid", GameData::Inst()->playerID},
            {"authtype", ToInt(Society::SocialManager::instance()->MainSocialType())},
            {"markettype", ToInt(Purchase::GetMarkeType())},
            more...};
}
