/*
 * Holds the texts and codes used when asking Android for permissions, and the record that carries
 * one answer back.
 */
#pragma once

#include "engine/Prelude.h"

/// Android's permission names and result codes.
namespace Permission {

inline constexpr int32_t PERMISSION_GRANTED = 0;
// Notification asks for its permission only when the check gives this value.
inline constexpr int32_t PERMISSION_DENIED = -1;

inline constexpr std::string_view POST_NOTIFICATIONS = "android.permission.POST_NOTIFICATIONS";
inline constexpr std::string_view ACCESS_FINE_LOCATION = "android.permission.ACCESS_FINE_LOCATION";
inline constexpr std::string_view ACCESS_COARSE_LOCATION = "android.permission.ACCESS_COARSE_LOCATION";
inline constexpr std::string_view CAMERA = "android.permission.CAMERA";
inline constexpr std::string_view GET_ACCOUNTS = "android.permission.GET_ACCOUNTS";
inline constexpr std::string_view READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
inline constexpr std::string_view WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";

} // namespace Permission

// One entry of the JSON list that NativeManager::RequestPermissionResult parses for its handler.
struct PermissionResult {
    std::string permission;
    bool show = false;
    int32_t result = 0;
    RECORD(PermissionResult, FIELDS(permission, show, result));
};
