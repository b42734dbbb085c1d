/*
 * Calls the Connect function of each feature, one after the other, in a fixed order. The functions
 * are declared here by hand, so no feature's header is needed.
 */
#include "app/Features.h"

// Each is defined in its feature's Connect.cpp.
void ConnectTables();
void ConnectNet();
void ConnectUI();
void ConnectClientState();
void ConnectInventory();
void ConnectBattle();
void ConnectEnhance();
void ConnectEconomy();
void ConnectPatch();
void ConnectShop();
void ConnectPasses();
void ConnectWallet();
void ConnectContest();
void ConnectDungeons();
void ConnectMatched();
void ConnectQuests();
void ConnectDays();
void ConnectGuide();
void ConnectTitles();
void ConnectEvents();
void ConnectRanking();
void ConnectChat();
void ConnectGuild();
void ConnectMine();
void ConnectDevtools();

// A new feature needs both a declaration above and a call here: without the call the program still
// builds, but the feature is never connected. The calls run in the order listed, with the tables
// first.
void ConnectFeatures() {
    ConnectTables();
    ConnectNet();
    ConnectUI();
    ConnectClientState();
    ConnectInventory();
    ConnectBattle();
    ConnectEnhance();
    ConnectEconomy();
    ConnectPatch();
    ConnectShop();
    ConnectPasses();
    ConnectWallet();
    ConnectContest();
    ConnectDungeons();
    ConnectMatched();
    ConnectQuests();
    ConnectDays();
    ConnectGuide();
    ConnectTitles();
    ConnectEvents();
    ConnectRanking();
    ConnectChat();
    ConnectGuild();
    ConnectMine();
    ConnectDevtools();
}
