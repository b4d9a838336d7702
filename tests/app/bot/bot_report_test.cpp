// The bot report's table and chart for a small run of stored levels: one
// row and one point a level in each mode, the chart well-formed XML.
#include "app/bot/bot_report.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace blockfuze::app::bot;

// An empty part in the middle is kept, but a separator at the very end adds none: "a,,b" gives
// three parts and "a,b," two. A table that ends in a newline therefore has no extra last line.
std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, by)) parts.push_back(part);
  return parts;
}

// A small XML reader, enough to refuse what is not well-formed: one root,
// every tag closed in order, attributes quoted and not repeated, the five
// entities only.
struct Element {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::vector<std::unique_ptr<Element>> children;
  // Not owned: it points to the element whose `children` holds this one, and is null for the root.
  // It stays valid while the root lives, because the children are held by pointer and do not move
  // when the vector grows.
  const Element* parent = nullptr;
};

// A recursive descent over the text with `at_` as the one cursor, which is never set back, so an
// object reads one document only.
class XmlReader {
 public:
  explicit XmlReader(std::string text) : text_(std::move(text)) {}

  // The root, or null with the reason in `error`.
  std::unique_ptr<Element> Read(std::string& error) {
    if (text_.compare(0, 5, "<?xml") == 0) {
      const auto end = text_.find("?>");
      if (end == std::string::npos) return Fail(error, "the declaration is not closed");
      at_ = end + 2;
    }
    SkipSpace();
    auto root = std::make_unique<Element>();
    if (!ReadElement(*root, error)) return nullptr;
    SkipSpace();
    // Only white space may follow the root, so "<svg/><svg/>" is refused here, at position 6.
    if (at_ != text_.size()) return Fail(error, "text after the root");
    return root;
  }

 private:
  // Returns the null root, so that Read can report and leave in one statement; Fails does the same
  // for the steps that return bool.
  std::unique_ptr<Element> Fail(std::string& error, const std::string& why) {
    error = why + " at " + std::to_string(at_);
    return nullptr;
  }
  bool Fails(std::string& error, const std::string& why) {
    Fail(error, why);
    return false;
  }
  // The cast matters: std::isspace is undefined for a negative char, which a byte of UTF-8 text
  // can be.
  void SkipSpace() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  // Returns an empty string and leaves the cursor in place when no name starts here; the callers
  // have to treat that as an error.
  std::string Name() {
    const std::size_t start = at_;
    while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '-' ||
                                  text_[at_] == ':' || text_[at_] == '_'))
      ++at_;
    return text_.substr(start, at_ - start);
  }
  // Each ampersand has to begin one of the five entities, so the one in "fish &chips" fails. An
  // entity cut off by the end of the text does not match either, as compare stops at the end.
  bool CheckEntities(const std::string& text, std::string& error) {
    for (std::size_t i = text.find('&'); i != std::string::npos; i = text.find('&', i + 1)) {
      bool known = false;
      for (const char* entity : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"})
        known = known || text.compare(i, std::char_traits<char>::length(entity), entity) == 0;
      if (!known) return Fails(error, "an unknown entity");
    }
    return true;
  }
  // Expects the cursor on the opening '<' and, on success, leaves it just past the element, so the
  // caller can go on with the next sibling or its own closing tag. After a failure the element is
  // half filled and has to be dropped.
  bool ReadElement(Element& element, std::string& error) {
    if (at_ >= text_.size() || text_[at_] != '<') return Fails(error, "no element");
    ++at_;
    element.name = Name();
    if (element.name.empty()) return Fails(error, "a tag without a name");
    for (;;) {
      SkipSpace();
      if (at_ >= text_.size()) return Fails(error, "the tag is not closed");
      if (text_.compare(at_, 2, "/>") == 0) {
        at_ += 2;
        return true;
      }
      if (text_[at_] == '>') break;
      const std::string name = Name();
      if (name.empty() || at_ >= text_.size() || text_[at_] != '=') return Fails(error, "a bad attribute");
      ++at_;
      if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\'')) return Fails(error, "an unquoted value");
      // The opening quote is remembered, so a value in single quotes may hold double ones and the
      // other way round.
      const char quote = text_[at_++];
      const auto end = text_.find(quote, at_);
      if (end == std::string::npos) return Fails(error, "the value is not closed");
      const std::string value = text_.substr(at_, end - at_);
      if (value.find('<') != std::string::npos || !CheckEntities(value, error)) return Fails(error, "a bad value");
      if (!element.attributes.emplace(name, value).second) return Fails(error, "a repeated attribute");
      at_ = end + 1;
    }
    ++at_;
    // Text between tags is checked for entities and then dropped. Whatever starts with '<' but not
    // "</" is read as a child, so an XML comment is refused as a tag without a name.
    for (;;) {
      const auto next = text_.find('<', at_);
      if (next == std::string::npos) return Fails(error, "<" + element.name + "> is not closed");
      if (!CheckEntities(text_.substr(at_, next - at_), error)) return false;
      at_ = next;
      if (text_.compare(at_, 2, "</") == 0) {
        at_ += 2;
        // A tag left open shows up here: in "<svg><g></svg>" the g meets the closing tag of svg.
        if (Name() != element.name) return Fails(error, "<" + element.name + "> is closed by another tag");
        SkipSpace();
        if (at_ >= text_.size() || text_[at_] != '>') return Fails(error, "a bad closing tag");
        ++at_;
        return true;
      }
      auto child = std::make_unique<Element>();
      child->parent = &element;
      if (!ReadElement(*child, error)) return false;
      element.children.push_back(std::move(child));
    }
  }

  std::string text_;
  std::size_t at_ = 0;
};

// Parents come before their children and siblings keep their order, so the result is in document
// order. The pointers are good only while the root lives.
void Collect(const Element& e, const std::string& name, std::vector<const Element*>& found) {
  if (e.name == name) found.push_back(&e);
  for (const auto& child : e.children) Collect(*child, name, found);
}

TEST(XmlReader, RefusesWhatIsNotWellFormed) {
  const std::vector<std::string> bad = {
      "<svg><g></svg>",         "<svg a=1/>", "<svg a=\"1\" a=\"2\"/>", "<svg/><svg/>",
      "<svg>fish &chips</svg>", "<svg>",      "<svg><g></h></svg>",
  };
  for (const std::string& text : bad) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_EQ(XmlReader(text).Read(error), nullptr);
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  EXPECT_NE(XmlReader("<?xml version=\"1.0\"?>\n<svg a='1'><g>x &amp; y</g><g/></svg>\n").Read(error), nullptr)
      << error;
}

// The games are played once for the suite and the rows shared through a static pointer, so a test
// here must not change them.
class BotReport : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    BotSettings settings;
    settings.games = 4;
    settings.seed = 11;
    settings.jobs = 2;
    settings.assetsFolder = BLOCKFUZE_DEFAULT_ASSETS;
    settings.dataFolder = BLOCKFUZE_DEFAULT_ASSETS;
    std::ostringstream err;
    // Levels 1 to 3, the three rows that both tests count on.
    rows_ = new std::vector<ReportRow>(MeasureStoredLevels(settings, 1, 3, err));
    ASSERT_EQ(err.str(), "");
  }
  static void TearDownTestSuite() {
    delete rows_;
    rows_ = nullptr;
  }
  static std::vector<ReportRow>* rows_;
};
std::vector<ReportRow>* BotReport::rows_ = nullptr;

TEST_F(BotReport, TheTableHasARowALevelAndEveryColumnOfBothModes) {
  const std::vector<std::string> lines = Split(LevelsCsv(*rows_), '\n');
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            "level,file,games,wins,win_rate,win_low,win_high,moves_left_on_wins,board_full,locked,"
            "boosted_games,boosted_wins,boosted_win_rate,boosted_win_low,boosted_win_high,"
            "boosted_moves_left_on_wins,boosted_board_full,boosted_locked");
  // The tutorial file takes level 1, so from level 2 on the file number is one behind the level.
  const char* files[] = {"LevelData_0001_Tutorial.json", "LevelData_0001.json", "LevelData_0002.json"};
  for (std::size_t i = 1; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    const std::vector<std::string> cells = Split(lines[i], ',');
    ASSERT_EQ(cells.size(), 18u);
    EXPECT_EQ(cells[0], std::to_string(i));
    EXPECT_EQ(cells[1], files[i - 1]);
    const ReportRow& row = (*rows_)[i - 1];
    for (int mode = 0; mode < 2; ++mode) {
      const BotSummary& s = mode == 0 ? row.measure.plain : row.measure.boosted;
      // Two cells name the level, then come eight for a mode: the plain ones start at 2, the
      // boosted ones at 10 and end at 17, which makes the 18 cells.
      const std::size_t at = 2 + 8 * static_cast<std::size_t>(mode);
      EXPECT_EQ(cells[at], "4");
      EXPECT_EQ(std::stoi(cells[at + 1]), s.wins);
      const double rate = std::stod(cells[at + 2]), low = std::stod(cells[at + 3]), high = std::stod(cells[at + 4]);
      EXPECT_NEAR(rate, s.wins / 4.0, 1e-9);
      EXPECT_LE(low, rate);
      EXPECT_GE(high, rate);
      // The tolerances are half a unit of the second decimal here and of the fourth for the shares
      // below, which leaves room for rounding in the table.
      EXPECT_NEAR(std::stod(cells[at + 5]), s.meanMovesLeftOnWins, 0.005);
      EXPECT_NEAR(std::stod(cells[at + 6]), s.boardFullShare, 5e-5);
      EXPECT_NEAR(std::stod(cells[at + 7]), s.lockedShare, 5e-5);
    }
  }
}

TEST_F(BotReport, TheChartIsWellFormedWithAPointALevelInEachMode) {
  std::string error;
  const std::unique_ptr<Element> root = XmlReader(DifficultySvg(*rows_)).Read(error);
  ASSERT_NE(root, nullptr) << error;
  EXPECT_EQ(root->name, "svg");
  EXPECT_EQ(root->attributes["xmlns"], "http://www.w3.org/2000/svg");
  std::vector<const Element*> circles;
  Collect(*root, "circle", circles);
  std::map<std::string, int> pointsOf;
  std::vector<double> plainHeights;
  for (const Element* c : circles) {
    if (c->attributes.count("class") == 0) continue;  // the legend's
    // The mode is the class of the group around the point, not of the circle itself; `at` throws
    // and fails the test if the group has none.
    const std::string mode = c->parent->attributes.at("class");
    ++pointsOf[mode];
    if (mode == "plain") plainHeights.push_back(std::stod(c->attributes.at("cy")));
  }
  EXPECT_EQ(pointsOf["plain"], 3);
  EXPECT_EQ(pointsOf["boosted"], 3);
  // A point stands higher the more the level is won.
  ASSERT_EQ(plainHeights.size(), 3u);
  for (std::size_t i = 0; i + 1 < rows_->size(); ++i) {
    const int wins = (*rows_)[i].measure.plain.wins, nextWins = (*rows_)[i + 1].measure.plain.wins;
    // Levels won equally often say nothing about the order, so they are passed over.
    if (wins != nextWins) {
      // In SVG y grows downward, so the higher point has the smaller `cy`: after 3 wins and then
      // 1, the first height has to be the lesser number.
      EXPECT_EQ(wins > nextWins, plainHeights[i] < plainHeights[i + 1]) << i;
    }
  }
  std::vector<const Element*> texts;
  Collect(*root, "text", texts);
  // At least 10 texts; a lower bound, so that others such as a legend's may be there too.
  EXPECT_GE(texts.size(), 3u + 5u + 2u);  // the level numbers, the rate ticks, the axes' names
}

}  // namespace
