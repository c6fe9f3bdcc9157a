#pragma once

#include <string>

/// What the Java side tells the game. The exported JNI functions and the desktop's stand-in both come through here.
/// Any thread may call; the work runs on that thread unless it says otherwise.
namespace natives {

void onNetChange(int type);
void onSetNetType(int type);
void onEnterRoom(int room);
/// Whether the device id that the game is given will still be the same at the next start. A phone's is; a device
/// that makes its own tells when it could not store it.
void onDeviceIdKept(bool kept);
/// Whether the folder of the game's own files can be written. A phone's can; a desktop's may be read-only.
void onProfileWritable(bool writable);
/// These two are posted to the main thread.
void onLogoutGame(int code);
void onImageSaved(const std::string& path);

/// Takes a JSON array of the store's items, and starts a purchase of each.
void onReceiveItemInfo(const std::string& json);
/// A purchase made, or one that the store hands over again as not finished. It stays open at the store until the game
/// has kept its report.
void onPurchased(const std::string& json, const std::string& signature);
void onRestore(const std::string& json, const std::string& signature);
/// This closes the purchase at the store.
void onFailed(const std::string& productId, const std::string& message);
/// Hands the store's record of a purchase to the game, which has the server credit it.
void onVerify(std::string json);

} // namespace natives
