// A plan's number lines made again into confirmation lines: the texts, notes and buy types per
// game, lines that give nothing, and the confirmation page handed the lines by its name.
#include "YRKLTReSelectTheProject.h"

#include <gtest/gtest.h>

#include "CMViewController.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "YRKLTIssueLinesReceiver.h"
#include "YRKLTPlanReplies.h"

namespace yrk {
namespace YRKLTReSelectTheProject_test {

namespace RS = YRKLTReSelectTheProject;

struct Numbers {
  int type = 1;
  std::vector<std::string> nums{};
  std::string prevDan{}, prevTuo{}, backDan{}, backTuo{};
  uint32_t quntity = 1;
};

std::shared_ptr<YRKLTNumberItem> make(const Numbers& n) {
  auto item = std::make_shared<YRKLTNumberItem>();
  item->betTypeId = n.type;
  item->nums = fnd::Value::array();
  for (const auto& s : n.nums) item->nums.append(s);
  item->prevDan = n.prevDan;
  item->prevTuo = n.prevTuo;
  item->backDan = n.backDan;
  item->backTuo = n.backTuo;
  item->quntity = n.quntity;
  return item;
}

std::string described(const std::vector<YRKLTLuckyNumbers::Line>& lines) {
  std::string out;
  for (const auto& l : lines)
    out += (out.empty() ? "" : "; ") + l.numbers + " x" + std::to_string(l.notes) + " @" + std::to_string(l.buyType);
  return out;
}

TEST(LotteryPlanReBet, LinesOfEachGame) {
  struct Case {
    const char* what;
    int64_t game;
    std::vector<Numbers> lines;
    std::string expected;
  } cases[] = {
      {"double colour ball single", 2, {{1, {"01,02,03,04,05,06|07"}}}, "01 02 03 04 05 06,07 x1 @16"},
      {"double colour ball banker", 2, {{3, {}, "01,02", "03,04,05,06,07", "", "08", 5}},
       "01 02,03 04 05 06 07,08 x5 @17"},
      {"double colour ball compound", 2, {{2, {}, "", "01,02,03,04,05,06,07", "", "08", 7}}, "01 02 03 04 05 06 07,08 x7 @16"},
      {"seven happy compound", 3, {{2, {}, "", "01,02,03,04,05,06,07,08", "", "", 8}}, "01 02 03 04 05 06 07 08 x8 @20"},
      {"big happy back banker", 4, {{3, {}, "01", "02,03,04,05", "06", "07,08", 4}}, "01,02 03 04 05,06,07 08 x4 @19"},
      {"an unknown play gives buy type 0", 4, {{7, {}, "", "01,02,03,04,05", "", "06,07"}}, "01 02 03 04 05,06 07 x1 @0"},
      {"3D direct keeps every digit", 1, {{1, {"112"}}}, "1 | 1 | 2 x1 @1"},
      {"3D strings share the notes", 1, {{3, {"123", "456", "789"}, "", "", "", "", 6}},
       "1 | 2 | 3 x2 @1; 4 | 5 | 6 x2 @1; 7 | 8 | 9 x2 @1"},
      {"rank five single", 6, {{1, {"12345"}}}, "1 | 2 | 3 | 4 | 5 x1 @1"},
      {"seven star positions", 7, {{2, {"12", "3", "45"}, "", "", "", "", 4}}, "1 2 | 3 | 4 5 x4 @1"},
      {"a line without numbers adds nothing", 2, {{2, {}}}, ""},
      {"a game outside 1-7", 204, {{1, {"01,02"}}}, ""},
  };
  for (const auto& c : cases) {
    std::vector<std::shared_ptr<YRKLTNumberItem>> items;
    for (const auto& n : c.lines) items.push_back(make(n));
    EXPECT_EQ(described(RS::linesOf(c.game, items)), c.expected) << c.what;
  }
  EXPECT_STREQ(RS::confirmationPage(4), "YRKLTBigHappyBetlIssueVC");
  EXPECT_EQ(RS::serviceOf(2), 205);
  EXPECT_EQ(RS::serviceOf(5), 204);
  EXPECT_EQ(RS::serviceOf(101), 0);
}

// A stand-in for the 3D confirmation page, found by its name as the real one is.
class LinesPage : public CMViewController, public YRKLTIssueLinesReceiver {
  FND_CLASS(YRKLTWelFare3DIssueViewController)

 public:
  void creatIssueResultArrayWith(int game, int service, const std::vector<YRKLTLuckyNumbers::Line>& lines,
                                 const std::string&, const std::string& gameName) override {
    this->game = game;
    this->service = service;
    this->lines = lines;
    this->gameName = gameName;
  }
  void requestIssueInformation() override { ++issueAsked; }
  int game = 0, service = 0, issueAsked = 0;
  std::vector<YRKLTLuckyNumbers::Line> lines;
  std::string gameName;
};

TEST(LotteryPlanReBet, TheConfirmationTakesTheLinesThenAsksForItsIssue) {
  fnd::ScopedVirtualClock clock;
  fnd::ClassRegistry::shared().add<LinesPage, CMViewController>();
  EXPECT_EQ(RS::createIssueViewController({}, 204, 1, "福彩3D"), nullptr) << "no lines, no page";
  EXPECT_EQ(RS::createIssueViewController({{"1 | 2 | 3", 1, 1}}, 205, 2, "双色球"), nullptr)
      << "a confirmation that is not there";
  auto page = std::dynamic_pointer_cast<LinesPage>(RS::createIssueViewController({{"1 | 2 | 3", 1, 2}}, 204, 1, "福彩3D"));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->game, 1);
  EXPECT_EQ(page->service, 204);
  EXPECT_EQ(page->gameName, "福彩3D");
  ASSERT_EQ(page->lines.size(), 1u);
  EXPECT_EQ(page->lines[0].notes, 2u);
  clock->advanceStepwise(0.15);
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_EQ(page->issueAsked, 0);
  clock->advanceStepwise(0.1);
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_EQ(page->issueAsked, 1);
}

}  // namespace YRKLTReSelectTheProject_test
}  // namespace yrk
