#include "game/ads/AdConfig.h"

// The values come from the build (CMakeLists.txt, SKYWARD_ADS_*); this is the only place that
// reads them.
#if !defined(SKYWARD_ADS_APP_ID) || !defined(SKYWARD_ADS_REWARDED_UNIT_ID) ||       \
    !defined(SKYWARD_ADS_TEST_REWARDED_UNIT_ID) || !defined(SKYWARD_ADS_IS_TEST) || \
    !defined(SKYWARD_ADS_TEST_DEVICE_ID)
#error "the ad configuration is set by the build (SKYWARD_ADS_* in CMakeLists.txt)"
#endif

namespace AdConfig {

std::string_view ApplicationId() { return SKYWARD_ADS_APP_ID; }
std::string_view RewardedUnitId() { return SKYWARD_ADS_REWARDED_UNIT_ID; }
std::string_view TestRewardedUnitId() { return SKYWARD_ADS_TEST_REWARDED_UNIT_ID; }
bool IsTest() { return SKYWARD_ADS_IS_TEST != 0; }
std::string_view TestDeviceId() { return SKYWARD_ADS_TEST_DEVICE_ID; }

}  // namespace AdConfig
