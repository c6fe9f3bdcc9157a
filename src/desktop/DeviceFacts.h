#pragma once

#include <string>
#include <string_view>

struct DeviceId {
    std::string id;
    /// False when the id could not be stored, so that the next start will make another.
    bool isKept = false;
};

/// The profile's device id, made at random on first use. It is the visitor's credential, so only the user can read
/// its file, and the file is replaced in one step: it holds a whole id or none.
DeviceId loadDeviceId(const std::string& profileDir);

/// The computer's name, without its domain.
std::string deviceName();

/// The charge of the computer's own battery; 100 when it has none.
int batteryPercent(const std::string& powerSupplyDir = "/sys/class/power_supply");

struct DeviceLocale {
    std::string language = "en";
    std::string country = "US";
};

/// Reads a name such as "it_IT.UTF-8". What it does not tell keeps its default.
DeviceLocale parseLocale(std::string_view name);
/// The locale of the user's messages.
DeviceLocale systemLocale();
/// The locale of the two letters that the user chose, with what he left empty taken from the system's.
DeviceLocale chosenLocale(const std::string& country, const std::string& language);
