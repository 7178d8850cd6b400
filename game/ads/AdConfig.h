#pragma once
// The ad configuration this build was made with: the ad network's application id, the live and
// test rewarded-video units, the test switch and the device that asks for test videos. They are
// CMake cache variables (SKYWARD_ADS_*), so a release build sets its own without touching code.
#include <string_view>

namespace AdConfig {

std::string_view ApplicationId();
std::string_view RewardedUnitId();
std::string_view TestRewardedUnitId();
bool IsTest();
// 32 hexadecimal digits; marks the rewarded requests of a test build.
std::string_view TestDeviceId();

}  // namespace AdConfig
