#pragma once
// The mobile ads layer: start-up of the SDK and rewarded videos. On desktop a stand-in serves
// the videos (AdsStandIn).
#include "engine/app/AdsMobileAds.h"
#include "engine/app/AdsRequest.h"
#include "engine/app/AdsRewardedAd.h"
