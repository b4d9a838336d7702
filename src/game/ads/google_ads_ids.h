#pragma once
// The ad unit ids, per platform and format, and the ad service's published
// sample ids used for test ads. Only the Android ids are read.
#include <string>

namespace zu::tarn::plugins::googleads {

struct GoogleAdsIds {
  std::string drdBannerId, drdInterstitialId, drdRewardedId;
  std::string iosBannerId, iosInterstitialId, iosRewardedId;

  static constexpr const char* drdTestBannerId = "ca-app-pub-3940256099942544/6300978111";
  static constexpr const char* drdTestInterstitialId = "ca-app-pub-3940256099942544/1033173712";
  static constexpr const char* drdTestRewardedId = "ca-app-pub-3940256099942544/5224354917";
  static constexpr const char* iosTestBannerId = "ca-app-pub-3940256099942544/2934735716";
  static constexpr const char* iosTestInterstitialId = "ca-app-pub-3940256099942544/4411468910";
  static constexpr const char* iosTestRewardedId = "ca-app-pub-3940256099942544/1712485313";

  std::string GetBannerId(bool useTestAds) const { return useTestAds ? drdTestBannerId : drdBannerId; }
  std::string GetInterstitialId(bool useTestAds) const {
    return useTestAds ? drdTestInterstitialId : drdInterstitialId;
  }
  std::string GetRewardedId(bool useTestAds) const { return useTestAds ? drdTestRewardedId : drdRewardedId; }
};

}  // namespace zu::tarn::plugins::googleads
