// The mediator between managers of one level.
#include "game/framework/core/base_mediator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/services/log_capture.h"

namespace {

using zu::tarn::framework::core::BaseEventArgs;
using zu::tarn::framework::core::BaseMediator;
using zu::tarn::framework::core::IReceivable;

struct Note : BaseEventArgs {};

// A plain receivable (not a scene object): the mediator keeps it as given.
struct Member : IReceivable {
  Member(std::string n, std::vector<std::string>& j) : name(std::move(n)), journal(j) {}
  void Receive(const BaseEventArgs&) override {
    journal.push_back(name);
    if (onReceive) onReceive();
  }
  std::string name;
  // One journal is shared by the members of a test, so its entries also show the order of delivery
  // between them.
  std::vector<std::string>& journal;
  // Runs while the broadcast is still under way, which lets a test change the membership in the
  // middle of it.
  std::function<void()> onReceive;
};

TEST(BaseMediatorTest, ABroadcastReachesEveryOtherMemberOnceInJoiningOrder) {
  std::vector<std::string> journal;
  testing_support::LogCapture log;
  Member a("a", journal), b("b", journal), c("c", journal);
  BaseMediator mediator;
  // c joins first although it was built last, so the expected order c, b can come only from
  // joining, not from names or construction.
  mediator.Add(c);
  mediator.Add(a);
  mediator.Add(b);
  mediator.Add(a);  // kept once, silently

  mediator.Broadcast(a, Note{});
  EXPECT_EQ(journal, (std::vector<std::string>{"c", "b"}));
  EXPECT_TRUE(log.lines().empty());
}

TEST(BaseMediatorTest, AMemberThatJoinsDuringABroadcastGetsTheNextOne) {
  std::vector<std::string> journal;
  Member a("a", journal), b("b", journal), late("late", journal);
  BaseMediator mediator;
  mediator.Add(a);
  mediator.Add(b);
  // b is the last member at this point. A broadcast that walked the growing list would go on to
  // late in the same round.
  b.onReceive = [&] { mediator.Add(late); };

  mediator.Broadcast(a, Note{});
  EXPECT_EQ(journal, (std::vector<std::string>{"b"}));
  b.onReceive = nullptr;
  mediator.Broadcast(a, Note{});
  EXPECT_EQ(journal, (std::vector<std::string>{"b", "b", "late"}));
}

}  // namespace
