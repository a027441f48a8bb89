// The sports plan detail: the lines a plan's numbers bet again, the rows of a football plan from
// the lottery peer, and a failed detail request that ends its indicator and says so.
#include "YRKLTSolutionAgentViewController.h"

#include <gtest/gtest.h>

#include "CMViewController.h"
#include "DLTestSupport.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Json.h"
#include "UIKit/Button.h"
#include "UIKit/Toast.h"
#include "YRKLTHMViewController.h"
#include "YRKLTPagePeerTestSupport.h"
#include "YRKLTPlanReplies.h"

namespace yrk {
namespace YRKLTSolutionAgentViewController_test {

using Page = YRKLTSolutionAgentViewController;

std::shared_ptr<YRKLTBetDescription> bet(const char* json) {
  YRKLTInterface208SubType1101 reply;
  reply.parserFromData(fnd::json::parse(std::string(R"({"BetDescription":)") + json + "}"), fnd::Value::dictionary());
  return reply.betDescription;
}

TEST(SportsPlanDetail, ReBetLinesFollowTheNumberItems) {
  using Lines = std::vector<std::pair<std::string, int>>;
  struct Case {
    const char* what;
    int64_t game;
    const char* bets;
    Lines lines;
  } cases[] = {
      {"three numbers and a banker item", 2,
       R"({"IsCanVisit":1,"Numbers":[{"Nums":["01,02,03,04,05,06|07","02,03,04,05,06,07|08","03,04,05,06,07,08|09"],"Quntity":1},
            {"PropDan":"01,02","PropTuo":"03,04,05,06,07","BackTuo":"08,09","Quntity":10}]})",
       {{"01,02,03,04,05,06|07", 16}, {"02,03,04,05,06,07|08", 16}, {"03,04,05,06,07,08|09", 16}, {"01,02|03,04,05,06,07|08,09", 17}}},
      {"the big happy game's banker line has the back bankers", 4,
       R"({"IsCanVisit":1,"Numbers":[{"PropDan":"01","PropTuo":"02,03,04,05","BackDan":"06","BackTuo":"07,08","Quntity":4}]})",
       {{"01|02,03,04,05|06|07,08", 19}}},
      {"drags alone", 4, R"({"IsCanVisit":1,"Numbers":[{"PropTuo":"01,02,03,04,05,06","BackTuo":"01,02,03","Quntity":18}]})",
       {{"01,02,03,04,05,06|01,02,03", 18}}},
      {"another game", 7, R"({"IsCanVisit":1,"Numbers":[{"Nums":["1234567"],"Quntity":1}]})", {}},
      {"no numbers", 2, R"({"IsCanVisit":1,"Numbers":[]})", {}},
  };
  for (const auto& c : cases) {
    Lines got;
    for (const auto& l : Page::reBetLines(c.game, *bet(c.bets))) got.emplace_back(l.numbers, l.buyType);
    EXPECT_EQ(got, c.lines) << c.what;
  }
}

constexpr int64_t kNow = 1798617600;

class SportsPlanDetailPage : public test::LotteryPagePeerTest {
 protected:
  SportsPlanDetailPage() : LotteryPagePeerTest(kNow) {}
  void SetUp() override {
    LotteryPagePeerTest::SetUp();
    if (HasFatalFailure()) return;
    registerLotteryPlanPages(fnd::ClassRegistry::shared());
    lottery.accounts().openAccount("8102", "绿茵客", 0, 0);
    project = std::to_string(lottery.accounts().seedPlan("8102", 121, "", 200, 20, 0, 0));
  }
  std::shared_ptr<Page> open(const std::string& game, const std::string& name, const std::string& id) {
    auto page = CMViewController::create<Page>();
    page->applyJumpArguments(fnd::Value::dictionary({{"gameTypeId", game}, {"gameTypeName", name}, {"projectId", id}}));
    show(page);
    return page;
  }
  std::string project;
};

TEST_F(SportsPlanDetailPage, AFootballPlanShowsItsRowsAndAFailureSaysSo) {
  auto page = open("121", "竞彩足球", project);
  ASSERT_TRUE(test::waitUntil([&] {
    settle();
    return page->curData() != nullptr;
  }, 10));
  EXPECT_EQ(page->title(), "方案 " + project);
  EXPECT_EQ(page->rowTexts(0)[1], "方案编号: " + project);
  EXPECT_EQ(page->rowTexts(1)[0].rfind("过关情况: ", 0), 0u) << "a sports game";
  EXPECT_EQ(page->heightForRowAtIndexPath(*page->solutionTV(), {0, 2}), 50.0) << "a secret plan's content is closed";
  ASSERT_TRUE(page->button(Page::kBetTag));
  EXPECT_EQ(page->button(Page::kBetTag)->titleForState(ui::ControlState::Normal).value_or(""), "竞彩足球投注");
  EXPECT_FALSE(page->button(Page::kReBetTag)) << "only games 2 and 4 bet the numbers again";
  const auto asked = requestsWhere([](int64_t type) { return type == 121101; });
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back()["data"]["projectid"].str(), project);

  ui::ToastCenter::shared().clear();
  page->vcMsgCenterProcess(fnd::Notification{"failed", nullptr, fnd::Value::dictionary()});
  settle();
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), Page::kFailed);
  EXPECT_TRUE(page->curData()) << "the plan shown stays";

  auto ball = open("2", "双色球", "999999");
  settle();
  EXPECT_TRUE(ball->button(Page::kReBetTag)) << "the double colour ball bets its numbers again";
}

}  // namespace YRKLTSolutionAgentViewController_test
}  // namespace yrk
