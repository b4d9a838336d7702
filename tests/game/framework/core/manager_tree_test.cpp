// A tree of managers: wiring, the three directions a message travels, and
// wiring twice.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/services/log_capture.h"
#include "game/framework/core/base_manager.h"
#include "game/framework/core/base_mediator.h"

namespace {

using zu::tarn::framework::core::BaseEventArgs;
using zu::tarn::framework::core::BaseManager;
using zu::tarn::framework::core::BaseMediator;
using zu::tarn::framework::core::IMediator;
using zu::tarn::framework::core::IReceivable;

// Carries a text, so that the journal can tell one message from another.
struct Ping : BaseEventArgs {
  explicit Ping(std::string t) : text(std::move(t)) {}
  std::string text;
};

// Writes "<its name> got <text>" for every message it receives.
class JournalManager : public BaseManager {
 public:
  // Not owned. It has to be set before the first message arrives, because Receive writes through
  // it without a null check; Make does so.
  std::vector<std::string>* journal = nullptr;

  void Receive(const BaseEventArgs& e) override {
    // The pointer form of dynamic_cast gives null for another event type, which is then written as
    // "?" instead of throwing.
    const auto* ping = dynamic_cast<const Ping*>(&e);
    journal->push_back(gameObject().name() + " got " + (ping ? ping->text : "?"));
  }
  using BaseManager::Broadcast;
  using BaseManager::BroadcastDownward;
  using BaseManager::BroadcastUpward;

  BaseManager* parent() const { return _manager.get(); }
  IMediator* mediator() const { return _mediator.get(); }
  // Keeps the order of receivables, so a test can compare the joining order as well as the
  // members.
  std::vector<IReceivable*> children() const {
    std::vector<IReceivable*> out;
    for (const auto& r : receivables) out.push_back(r.get());
    return out;
  }
};

class ManagerTreeTest : public ::testing::Test {
 protected:
  engine::Runtime rt{engine::RuntimeOptions{}, nullptr, std::make_unique<engine::Preferences>()};
  testing_support::LogCapture log;
  std::vector<std::string> journal;

  // All managers of a test write to the one journal, so its lines also show the order in which
  // different managers were reached. The world owns the component; the reference is good until its
  // object is destroyed.
  JournalManager& Make(const std::string& name) {
    auto& manager = rt.world().CreateObject(name).AddComponent<JournalManager>();
    manager.journal = &journal;
    return manager;
  }
};

TEST_F(ManagerTreeTest, ARootWiresItsSubManagersOnOneSubMediatorAndMessagesTravelThreeWays) {
  auto rootMediator = std::make_shared<BaseMediator>();
  JournalManager& app = Make("app");
  JournalManager& neighbour = Make("neighbour");
  JournalManager& ui = Make("ui");
  JournalManager& game = Make("game");
  JournalManager& sound = Make("sound");
  // The neighbour shares the root mediator with the app but is no child of it, which makes it the
  // witness for messages that stay on, or leave, the root level.
  neighbour.Initialize(rootMediator);
  // The list makes each manager a child of the app and joins them on a mediator of their own.
  app.Initialize(rootMediator, {ui, game, sound});

  EXPECT_EQ(ui.parent(), &app);
  EXPECT_EQ(sound.parent(), &app);
  EXPECT_EQ(ui.mediator(), game.mediator());
  EXPECT_EQ(ui.mediator(), sound.mediator());
  // With the root mediator here instead, a message between the sub-managers would also reach the
  // neighbour.
  EXPECT_NE(ui.mediator(), rootMediator.get());
  EXPECT_EQ(app.children(), (std::vector<IReceivable*>{&ui, &game, &sound}));

  app.BroadcastDownward(Ping("down"));
  EXPECT_EQ(journal, (std::vector<std::string>{"ui got down", "game got down", "sound got down"}));

  journal.clear();
  game.Broadcast(Ping("side"));  // the other sub-managers only, in joining order
  EXPECT_EQ(journal, (std::vector<std::string>{"ui got side", "sound got side"}));

  journal.clear();
  // The app speaks on the mediator it was initialized with, so its children, who sit on the other
  // one, do not hear it.
  app.Broadcast(Ping("root level"));
  EXPECT_EQ(journal, (std::vector<std::string>{"neighbour got root level"}));

  journal.clear();
  // The message stops at the parent: the app does not pass it on to the neighbour or back down.
  sound.BroadcastUpward(Ping("up"));
  EXPECT_EQ(journal, (std::vector<std::string>{"app got up"}));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(ManagerTreeTest, ASubManagerTornDownNoLongerReceives) {
  JournalManager& app = Make("app");
  JournalManager& ui = Make("ui");
  JournalManager& game = Make("game");
  app.Initialize(std::make_shared<BaseMediator>(), {ui, game});
  rt.world().Destroy(&ui.gameObject());
  // Destruction is completed at the end of a frame, so one has to pass before the manager counts
  // as gone.
  rt.StepFrames(1);

  app.BroadcastDownward(Ping("down"));
  game.Broadcast(Ping("side"));
  // One line from two messages: the downward one reaches the game, and the sideways one finds
  // nobody, as a sender does not hear itself and the ui was its only neighbour.
  EXPECT_EQ(journal, (std::vector<std::string>{"game got down"}));
}

struct DoubleWiring {
  const char* name;
  // Makes the one extra wiring call of the case. The managers come in as arguments because the
  // loop builds a new set for each case.
  std::function<void(JournalManager& first, JournalManager& second, JournalManager& child)> wireTwice;
  const char* expectedLine;
};

TEST_F(ManagerTreeTest, WiringTwiceIsRefusedAndKeepsTheFirstWiring) {
  const std::vector<DoubleWiring> cases = {
      {"second mediator",
       [](JournalManager&, JournalManager&, JournalManager& child) {
         child.InjectMediator(std::make_shared<BaseMediator>());
       },
       "[_mediator] already added to [JournalManager]"},
      {"second parent",
       [](JournalManager&, JournalManager& second, JournalManager& child) { child.InjectManager(second); },
       "[_manager] already added to [JournalManager]"},
      {"same child added twice",
       [](JournalManager& first, JournalManager&, JournalManager& child) { first.Add(child); },
       "[receivables] already added to [JournalManager]"},
  };
  for (const DoubleWiring& c : cases) {
    SCOPED_TRACE(c.name);
    // The journal and the log are shared by the cases, and the checks below compare their whole
    // contents.
    journal.clear();
    log.Clear();
    JournalManager& first = Make("first");
    JournalManager& second = Make("second");
    JournalManager& child = Make("child");
    JournalManager& sibling = Make("sibling");
    first.Initialize(std::make_shared<BaseMediator>(), {child, sibling});
    // The second manager gets a mediator but no children, so it is a complete rival parent.
    second.Initialize(std::make_shared<BaseMediator>());

    c.wireTwice(first, second, child);
    // The line names the type of the manager, not its object, so it reads the same whichever
    // manager refused.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{c.expectedLine}));

    EXPECT_EQ(child.parent(), &first);
    EXPECT_EQ(first.children(), (std::vector<IReceivable*>{&child, &sibling}));
    // The links are also tried in use: the sibling hears the child only if the first mediator was
    // kept, and the upward message must reach the first parent, not the second.
    child.Broadcast(Ping("side"));
    child.BroadcastUpward(Ping("up"));
    EXPECT_EQ(journal, (std::vector<std::string>{"sibling got side", "first got up"}));
  }
}

TEST_F(ManagerTreeTest, AManagerWithoutAMediatorOrAParentDropsTheMessageWithOneLine) {
  JournalManager& lone = Make("lone");
  lone.Broadcast(Ping("side"));
  lone.BroadcastUpward(Ping("up"));
  // A null mediator is refused with a line of its own, so the three calls give three lines in the
  // order they were made.
  lone.InjectMediator(nullptr);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{"No _mediator found for JournalManager", "No _manager found for JournalManager",
                                      "[_mediator] is empty for [JournalManager]"}));
}

TEST_F(ManagerTreeTest, AParentTornDownLeavesRoomForANewOne) {
  JournalManager& first = Make("first");
  JournalManager& second = Make("second");
  JournalManager& child = Make("child");
  // Sets the parent link alone, without a mediator or an entry in the parent's list.
  child.InjectManager(first);
  rt.world().Destroy(&first.gameObject());
  rt.StepFrames(1);

  // While the first parent lived, this call would be refused with an "already added" line. A
  // destroyed parent counts as none, so the new one is taken and nothing is logged.
  child.InjectManager(second);
  EXPECT_EQ(child.parent(), &second);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
