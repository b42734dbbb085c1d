#pragma once

#include "flow/signin/AuthType.h"

/// What the options window does to the account once the player has agreed. None of it needs the window, which may be
/// gone by the time a reply comes.
namespace AccountActions {

void OpenHelpdesk();

// These end in a restart if they succeed, and otherwise tell the player or the log.

void ChangeServer();
void LogOut();
void DeleteAccount();
/// Adds that provider's sign-in to the account, and makes it the main one.
void LinkWith(Society::AuthType provider);

} // namespace AccountActions
