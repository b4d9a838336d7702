#pragma once
// What the interstitial and rewarded wrappers share: loading the next ad,
// holding it with its three event handlers, serving a show request for the
// caller's event, and reporting opened, closed and failed shows (the close
// and the failure load the next ad). The two kinds differ in their names,
// when an ad may be shown, and the reward.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/services/analytics.h"
#include "game/ads/ads_base_view.h"

namespace zu::tarn::plugins::googleads {

template <class TModel>
class FullScreenAds : public AdsBaseView<TModel> {
 public:
  using AdsBaseView<TModel>::AdsBaseView;
  ~FullScreenAds() override { ForgetAd(); }

  bool IsLoaded() const override { return this->AdsItem() != engine::kNoAd && this->Sdk().CanShowAd(this->AdsItem()); }
  void LoadAd() override { RequestAd(); }
  void RequestAd() override {
    _currentAdsEvent.reset();
    DestroyAd();
    const std::weak_ptr<int> life = Alive();
    this->Sdk().LoadFullScreen(Kind(), this->AdsItemModel().AdsId,
                               [this, life](engine::AdId ad, std::optional<engine::AdError> error) {
                                 if (!life.expired()) OnLoaded(ad, error);
                               });
  }
  // Serves a request of the game for `e`; the reports carry `e` back.
  void ShowAd(events::AdsEvent e) {
    _currentAdsEvent = std::move(e);
    ShowAd();
  }
  void ShowAd() override {
    if (this->AdsItem() == engine::kNoAd) {
      this->Report(CurrentEvent(), events::AdsEventStatus::NotRequestedYet);  // nothing is loaded
      return;
    }
    if (!MayShowNow()) {
      this->Report(CurrentEvent(), events::AdsEventStatus::NotReadyYet);  // kept for a later request
      return;
    }
    Show();
  }
  void DestroyAd() override {
    if (this->AdsItem() == engine::kNoAd) return;
    RemoveListeners();
    this->Sdk().DestroyFullScreen(this->AdsItem());
    this->SetAdsItem(engine::kNoAd);
  }
  void AddListeners() override {
    if (this->AdsItem() == engine::kNoAd) return;
    const std::weak_ptr<int> life = Alive();
    engine::FullScreenAdEvents handlers;
    handlers.closed = [this, life] {
      if (!life.expired()) OnClosed();
    };
    handlers.opened = [this, life] {
      if (!life.expired()) OnOpened();
    };
    handlers.failedToShow = [this, life](const engine::AdError& error) {
      if (!life.expired()) OnFailedToShow(error);
    };
    this->Sdk().SetFullScreenEvents(this->AdsItem(), std::move(handlers));
  }
  void RemoveListeners() override {
    if (this->AdsItem() != engine::kNoAd) this->Sdk().SetFullScreenEvents(this->AdsItem(), {});
  }
  void Dispose() override { DestroyAd(); }
  // Lets go of the ad without a word to the SDK: the SDK that held it has gone.
  void Abandon() { this->SetAdsItem(engine::kNoAd); }

 protected:
  void DesignEvent(const std::string& id) const { this->LentServices().analytics->DesignEvent(id); }

  virtual engine::FullScreenKind Kind() const = 0;
  virtual const char* Name() const = 0;  // "InterstitialAd", "RewardedAd"
  virtual bool MayShowNow() const = 0;
  virtual void Show() = 0;
  virtual void OnAdHeld() {}
  // The event id of an opened or failed show: the name and `what`.
  virtual std::string ShowEventId(const char* what) const { return std::string(Name()) + ":" + what; }

  // The request being served; a report with none carries an event of the
  // wrapper's kind from nowhere.
  events::AdsEvent CurrentEvent() const {
    return _currentAdsEvent ? *_currentAdsEvent : events::AdsEvent(this->AdsItemModel().AdsType, "", -1);
  }
  std::optional<events::AdsEvent> _currentAdsEvent;
  // Empty once the wrapper is gone: SDK callbacks check it before they call in.
  std::weak_ptr<int> Alive() const { return _life; }

 private:
  void OnLoaded(engine::AdId ad, const std::optional<engine::AdError>& error) {
    if (!error && ad != engine::kNoAd) {
      this->SetAdsItem(ad);
      OnAdHeld();
      AddListeners();
      engine::Log::Info(std::string("##### ") + Name() + " Loaded");
      return;
    }
    // Not retried: the wrapper stays without an ad until something loads again.
    DesignEvent(std::string(Name()) + ":FailToLoad");
    engine::Log::Info(std::string("##### ") + Name() + " FAILED TO LOAD");
    this->Report(events::AdsEvent(this->AdsItemModel().AdsType, "", -1), events::AdsEventStatus::ResponseLoadFail);
  }
  void OnClosed() {
    this->Report(CurrentEvent(), events::AdsEventStatus::ResponseClosed);
    LoadAd();
  }
  void OnOpened() {
    DesignEvent(ShowEventId("Showed"));
    this->Report(CurrentEvent(), events::AdsEventStatus::ResponseOpened);
  }
  void OnFailedToShow(const engine::AdError& /*error*/) {
    DesignEvent(ShowEventId("FailToShow"));
    this->Report(CurrentEvent(), events::AdsEventStatus::ResponseShowFail);
    LoadAd();
  }
  // A wrapper outliving the runtime that made its ad leaves it alone.
  void ForgetAd() {
    if (this->AdsItem() != engine::kNoAd && this->LenderRunning()) DestroyAd();
  }

  // Callbacks that arrive after the wrapper is gone do nothing.
  std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace zu::tarn::plugins::googleads
