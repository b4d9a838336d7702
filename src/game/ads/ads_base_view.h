#pragma once
// What the three ad format wrappers share: the ads SDK object of the kind
// (an id; engine::kNoAd for none), the settings, whether an ad is loaded and
// the listeners of the wrapper's reports (event first, then status), and the
// services its controller lent it (the ads SDK, analytics, the game clock).
// Every operation does nothing here; the wrappers give it meaning.
#include "engine/core/event.h"
#include "engine/core/running_runtimes.h"
#include "engine/core/services.h"
#include "engine/services/ads_sdk.h"
#include "game/ads/ads_event.h"

namespace zu::tarn::plugins::googleads {

template <class TModel>
class AdsBaseView {
 public:
  AdsBaseView(TModel adsItemModel, const engine::Services& services)
      : _adsItemModel(std::move(adsItemModel)), _services(services) {}
  virtual ~AdsBaseView() = default;
  AdsBaseView(const AdsBaseView&) = delete;
  AdsBaseView& operator=(const AdsBaseView&) = delete;

  engine::Event<events::AdsEvent, events::AdsEventStatus> onResponseAdEvent;

  engine::AdId AdsItem() const { return _adsItem; }
  const TModel& AdsItemModel() const { return _adsItemModel; }
  virtual bool IsLoaded() const { return _isLoaded; }
  // The runtime that lent the services is still running: a wrapper that
  // outlives it leaves its ad alone.
  bool LenderRunning() const { return engine::RuntimeRunning(_services.serial); }

  virtual void LoadAd() {}
  virtual void RequestAd() {}
  virtual void ShowAd() {}
  virtual void HideAd() {}
  virtual void DestroyAd() {}
  virtual void AddListeners() {}
  virtual void RemoveListeners() {}
  virtual void Dispose() {}

 protected:
  virtual void SetIsLoaded(bool loaded) { _isLoaded = loaded; }
  void SetAdsItem(engine::AdId ad) { _adsItem = ad; }
  engine::AdsSdk& Sdk() const { return *_services.ads; }
  const engine::Services& LentServices() const { return _services; }
  // Reports to the listeners, if any.
  void Report(const events::AdsEvent& e, events::AdsEventStatus status) { onResponseAdEvent.Invoke(e, status); }

 private:
  engine::AdId _adsItem = engine::kNoAd;
  TModel _adsItemModel;
  engine::Services _services;
  bool _isLoaded = false;
};

}  // namespace zu::tarn::plugins::googleads
