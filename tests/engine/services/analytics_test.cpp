/*
 * Checks that analytics events are kept in memory in call order and, when a folder is given, also
 * appended to a JSON-lines file. Both copies come from the same DesignEvent call, and the file is
 * written during that call. A failing file must cost neither the events in memory nor more than
 * one log line.
 */
#include "engine/services/analytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/services/log_capture.h"
#include "engine/services/temp_folder.h"

namespace {

using testing_support::LogCapture;
using testing_support::ReadText;
using testing_support::TempFolder;

// The newline that ends the last line adds no empty entry, so two written events give exactly two
// strings; a blank line in between would show up as an empty one.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(Analytics, EventsAreKeptInOrderWithTheirValueAndInitialisedState) {
  engine::Analytics analytics;
  // Sent before Initialize on purpose: the event is still kept, only marked as not initialised.
  analytics.DesignEvent("Early");
  analytics.Initialize();
  analytics.DesignEvent("Completed:MovesLeft:00007", 5);
  analytics.DesignEvent("Fail:Grid:GoalLeft:00007", 0);  // zero is a value, not a missing one
  analytics.DesignEvent("InterstitialAd:Showed");

  const auto& events = analytics.events();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].id, "Early");
  EXPECT_FALSE(events[0].initialized);
  EXPECT_FALSE(events[0].value);
  EXPECT_EQ(events[1].value, 5.0);
  EXPECT_TRUE(events[1].initialized);
  EXPECT_EQ(events[2].value, 0.0);
  EXPECT_FALSE(events[3].value);
  for (std::size_t i = 1; i < events.size(); ++i) EXPECT_GT(events[i].sequence, events[i - 1].sequence);

  // Taking hands over the events and leaves the service empty but still collecting.
  const auto taken = analytics.TakeEvents();
  EXPECT_EQ(taken.size(), 4u);
  EXPECT_TRUE(analytics.events().empty());
  analytics.DesignEvent("After");
  EXPECT_EQ(analytics.events().size(), 1u);
}

TEST(Analytics, EachEventIsAppendedAsOneJsonLineAtOnce) {
  TempFolder folder;
  const std::string file = folder / "user/analytics.jsonl";
  {
    // The "user" folder is not created by the test, so the service has to make it. The inner scope
    // ends this service before the next one opens the same file.
    engine::Analytics analytics((folder / "user"));
    EXPECT_EQ(analytics.logPath(), file);
    analytics.Initialize();
    analytics.DesignEvent("Click:Booster:Hammer:00002");
    EXPECT_EQ(Lines(ReadText(file)),
              (std::vector<std::string>{R"({"event":"Click:Booster:Hammer:00002","value":null})"}))
        << "written before the service goes away";
    analytics.DesignEvent("Completed:Currency:00002", 1234.5);
  }
  {
    // A second service on the same folder must add to the file, not truncate it. The whole number
    // 12 is written as 12.0.
    engine::Analytics nextRun((folder / "user"));
    nextRun.DesignEvent("Fail:Move:GoalLeft:00003", 12);
  }
  EXPECT_EQ(Lines(ReadText(file)), (std::vector<std::string>{
                                       R"({"event":"Click:Booster:Hammer:00002","value":null})",
                                       R"({"event":"Completed:Currency:00002","value":1234.5})",
                                       R"({"event":"Fail:Move:GoalLeft:00003","value":12.0})",
                                   }));
}

TEST(Analytics, AnUnwritableLogIsReportedOnceAndEventsStayInMemory) {
  TempFolder folder;
  LogCapture log;
  // A plain file at the folder's path makes it impossible to create the log below it.
  testing_support::WriteText(folder / "blocker", "a file where the folder should be");
  engine::Analytics analytics(folder / "blocker");
  analytics.DesignEvent("A");
  analytics.DesignEvent("B", 1);
  EXPECT_EQ(analytics.events().size(), 2u);
  // Two events failed to be written, yet one line is logged. Information lines are not counted
  // here.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find(analytics.logPath()), std::string::npos) << log.lines()[0];
}

}  // namespace
