#pragma once
// The mobile ads layer: start-up of the SDK and rewarded videos. On desktop a stand-in serves
// the videos (AdsStandIn).
#include "engine/platform/AdsMobileAds.h"
#include "engine/platform/AdsRequest.h"
#include "engine/platform/AdsRewardedAd.h"
