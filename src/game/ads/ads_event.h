/*
 * Defines what passes between the game and the ad wrappers. A request travels as an AdsEvent and
 * the same data comes back with an AdsEventStatus, so a listener can tell which request a report
 * answers. The name functions give readable text for both enums.
 */
#pragma once
// The vocabulary of ad requests and reports.
#include <string>
#include <string_view>

namespace zu::tarn::plugins::googleads {

enum class AdsType { Banner = 0, Interstitial = 1, Rewarded = 2 };

// "Banner", "Interstitial", "Rewarded".
constexpr std::string_view AdsTypeName(AdsType type) {
  switch (type) {
    case AdsType::Banner:
      return "Banner";
    case AdsType::Interstitial:
      return "Interstitial";
    case AdsType::Rewarded:
      return "Rewarded";
  }
  return "Unknown";
}

namespace events {

enum class AdsEventStatus {
  Request = 0,
  ResponseOpened = 1,
  ResponseClosed = 2,
  ResponseEarnReward = 3,
  ResponseShowFail = 4,
  ResponseLoadFail = 5,
  // An ad is held but may not be shown at the moment.
  NotReadyYet = 6,
  // No ad is held at all.
  NotRequestedYet = 7,
};

// The enumerator's own name: "Request", "ResponseOpened", ...
constexpr std::string_view AdsEventStatusName(AdsEventStatus status) {
  switch (status) {
    case AdsEventStatus::Request:
      return "Request";
    case AdsEventStatus::ResponseOpened:
      return "ResponseOpened";
    case AdsEventStatus::ResponseClosed:
      return "ResponseClosed";
    case AdsEventStatus::ResponseEarnReward:
      return "ResponseEarnReward";
    case AdsEventStatus::ResponseShowFail:
      return "ResponseShowFail";
    case AdsEventStatus::ResponseLoadFail:
      return "ResponseLoadFail";
    case AdsEventStatus::NotReadyYet:
      return "NotReadyYet";
    case AdsEventStatus::NotRequestedYet:
      return "NotRequestedYet";
  }
  return "Unknown";
}

using AdsKind = googleads::AdsType;

// The member AdsType hides the enum of that name inside the struct, so types here are spelled
// AdsKind.
struct AdsEvent {
  AdsEvent(AdsKind adsType, std::string from, int adId = -1) : AdsType(adsType), From(std::move(from)), AdId(adId) {}
  AdsKind AdsType;
  std::string From;
  int AdId = -1;
  // Set when the reward arrives, also on the request still held, so a close reported afterwards
  // carries it too.
  bool IsEarnedReward = false;
};

}  // namespace events
}  // namespace zu::tarn::plugins::googleads
