#pragma once
// What the three ad format wrappers share: the ads SDK object of the kind
// (an id; engine::kNoAd for none), the settings, whether an ad is loaded and
// the listeners of the wrapper's reports (event first, then status). Every
// operation does nothing here; the wrappers give it meaning.
#include "engine/core/event.h"
#include "engine/services/ads_sdk.h"
#include "game/ads/ads_event.h"

namespace zu::tarn::plugins::googleads {

template <class TModel>
class AdsBaseView {
 public:
  explicit AdsBaseView(TModel adsItemModel) : _adsItemModel(std::move(adsItemModel)) {}
  virtual ~AdsBaseView() = default;
  AdsBaseView(const AdsBaseView&) = delete;
  AdsBaseView& operator=(const AdsBaseView&) = delete;

  engine::Event<events::AdsEvent, events::AdsEventStatus> onResponseAdEvent;

  engine::AdId AdsItem() const { return _adsItem; }
  const TModel& AdsItemModel() const { return _adsItemModel; }
  virtual bool IsLoaded() const { return _isLoaded; }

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
  // Reports to the listeners, if any.
  void Report(const events::AdsEvent& e, events::AdsEventStatus status) { onResponseAdEvent.Invoke(e, status); }

 private:
  engine::AdId _adsItem = engine::kNoAd;
  TModel _adsItemModel;
  bool _isLoaded = false;
};

}  // namespace zu::tarn::plugins::googleads
