#pragma once

#include <string>

#include "core/KZPDataManager.h"

/// What the settings screen can do with the account that is signed in.
namespace prxm2::Account {

inline bool IsGuest() {
    return KZPDataManager::GetLogin() == eKZPLogin::Guest;
}

/// The account's name. A guest's or a social login's id is all that signing in takes, so only its end shows.
std::string ShownName();

/// Hands over to the login screen, which makes the link. Nothing happens to any account but a guest's.
void LinkGuestTo(eKZPLogin login);

void LogOutAndQuit();

/// Opens the mail program on a letter to support that says who is writing.
void ComposeInquiry();

} // namespace prxm2::Account
