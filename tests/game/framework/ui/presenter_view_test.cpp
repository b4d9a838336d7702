// A presenter under a manager driving its view: a score view that shows the
// score the manager sends and reports its button press back up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/services/log_capture.h"
#include "game/framework/core/base_manager.h"
#include "game/framework/core/base_mediator.h"
#include "game/framework/ui/base_presenter.h"
#include "game/framework/ui/base_view.h"

namespace {

using zu::tarn::framework::core::BaseEventArgs;
using zu::tarn::framework::core::BaseManager;
using zu::tarn::framework::ui::BasePresenter;
using zu::tarn::framework::ui::BaseView;

// Runs a presenter, its view and a manager in a real runtime and follows messages both ways.
// Downwards, the manager broadcasts a ScoreChanged, and the presenter's Receive copies the score
// into the view and shows it. Upwards, a press on the view calls its presenter, which broadcasts a
// PlayPressed that the manager records. The presenter needs its view before it wakes and its
// manager through InjectManager; the tests also cover either one being absent.
struct ScoreChanged : BaseEventArgs {
  explicit ScoreChanged(int s) : score(s) {}
  int score;
};
struct PlayPressed : BaseEventArgs {};

class ScorePresenter;

class ScoreView : public BaseView {
 public:
  int initializations = 0;
  // Starts at -1, a score no test sends, so a later 120 can only have come through the presenter's
  // Receive.
  int shownScore = -1;
  BasePresenter* presenter() const { return _presenter.get(); }
  void PressPlay();

 protected:
  void Initialize() override { ++initializations; }
};

class ScorePresenter : public BasePresenter {
 public:
  void Receive(const BaseEventArgs& e) override {
    // Events of another type fall through without touching or showing the view.
    if (const auto* changed = dynamic_cast<const ScoreChanged*>(&e)) {
      // The cast gives null for a missing view or one of another class; the score is then skipped,
      // but ShowView is still called.
      if (auto* v = dynamic_cast<ScoreView*>(view.get())) v->shownScore = changed->score;
      ShowView();
    }
  }
  void OnPlay() { BroadcastUpward(PlayPressed{}); }
};

// Defined down here because the cast needs the complete ScorePresenter. The cast is unchecked, so
// a ScoreView must be paired with a ScorePresenter and must have been given it before a press.
void ScoreView::PressPlay() { static_cast<ScorePresenter*>(_presenter.get())->OnPlay(); }

class MenuManager : public BaseManager {
 public:
  std::vector<std::string> received;
  void Receive(const BaseEventArgs& e) override {
    received.push_back(dynamic_cast<const PlayPressed*>(&e) ? "play" : "other");
  }
  using BaseManager::BroadcastDownward;
};

class PresenterViewTest : public ::testing::Test {
 protected:
  engine::Runtime rt{engine::RuntimeOptions{}, nullptr, std::make_unique<engine::Preferences>()};
  testing_support::LogCapture log;
  // Members are initialised in declaration order, so the runtime must stay above this line, which
  // creates an object in its world.
  MenuManager& manager = rt.world().CreateObject("menu").AddComponent<MenuManager>();

  // The way a scene builder sets the view before the presenter wakes.
  ScorePresenter& MakePresenter(ScoreView* view) {
    engine::GameObject& object = rt.world().CreateObject("presenter");
    // A component added to an inactive object does not wake yet; SetActive(true) below wakes it
    // with the view already assigned.
    object.SetActive(false);
    auto& presenter = object.AddComponent<ScorePresenter>();
    presenter.view = view;
    object.SetActive(true);
    return presenter;
  }
  ScoreView& MakeView() { return rt.world().CreateObject("view").AddComponent<ScoreView>(); }
};

TEST_F(PresenterViewTest, TheViewIsHiddenAtCreationAndInitialisedOnceItsPresenterIsSet) {
  ScoreView& view = MakeView();
  EXPECT_FALSE(view.gameObject().activeSelf());
  EXPECT_EQ(view.initializations, 0);

  ScorePresenter& presenter = MakePresenter(&view);
  EXPECT_EQ(view.presenter(), &presenter);
  EXPECT_EQ(view.initializations, 1);
  EXPECT_FALSE(view.gameObject().activeSelf());
}

TEST_F(PresenterViewTest, TheManagersMessageReachesTheViewAndTheViewsPressReachesTheManager) {
  ScoreView& view = MakeView();
  ScorePresenter& presenter = MakePresenter(&view);
  presenter.InjectManager(manager);

  manager.BroadcastDownward(ScoreChanged(120));
  EXPECT_EQ(view.shownScore, 120);
  EXPECT_TRUE(view.gameObject().activeSelf());

  view.PressPlay();
  EXPECT_EQ(manager.received, (std::vector<std::string>{"play"}));

  presenter.HideView();
  EXPECT_FALSE(view.gameObject().activeSelf());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(PresenterViewTest, APresenterRefusesASecondManagerAndWithoutOneDropsUpwardMessages) {
  ScoreView& view = MakeView();
  ScorePresenter& presenter = MakePresenter(&view);
  view.PressPlay();
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"The interface manager is not initialised [ScorePresenter]"}));

  log.Clear();
  MenuManager& other = rt.world().CreateObject("other").AddComponent<MenuManager>();
  presenter.InjectManager(manager);
  presenter.InjectManager(other);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"[_manager] already added to [ScorePresenter]"}));
  // The press reaches the first manager alone, so the refused call left the earlier link in place.
  view.PressPlay();
  EXPECT_EQ(manager.received, (std::vector<std::string>{"play"}));
  EXPECT_TRUE(other.received.empty());
}

TEST_F(PresenterViewTest, APresenterWithoutAViewSaysSoAndShowsNothing) {
  ScorePresenter& presenter = MakePresenter(nullptr);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"No view set for [ScorePresenter]"}));
  presenter.ShowView();
  presenter.HideView();
}

}  // namespace
