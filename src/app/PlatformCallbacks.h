#pragma once

#include <string>

/// Gives the platform bridge its settings and the callbacks below, and takes the callbacks away again.
void connectPlatform();
void disconnectPlatform();

// The platform calls these on threads of its own, so each hands its work to the main thread.

/// Reports a store purchase to the server. `kind` is a StoreKind.
void PayCallBack(int kind, int code, int status, std::string& storeText);
void NetWorkChangePlatDiff(int type);
/// The game was opened from an invitation to that room.
void MWOnEnterFriendRoom(int room);
