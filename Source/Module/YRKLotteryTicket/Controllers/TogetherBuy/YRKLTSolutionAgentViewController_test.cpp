// The sports plan detail: the lines a plan's numbers bet again, the state row's text and draw
// views, the rows of a football plan from the lottery peer, a failed detail request that ends its
// indicator and says so, the share panel, and the base row's ticket button opening the plan's
// tickets.
#include "YRKLTSolutionAgentViewController.h"

#include <gtest/gtest.h>

#include "CMViewController.h"
#include "DLTestSupport.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Json.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Toast.h"
#include "UIViewController+HUD.h"
#include "YRKLTGameDescriptionViewController.h"
#include "YRKLTHMViewController.h"
#include "YRKLTIssueLinesReceiver.h"
#include "YRKLTPagePeerTestSupport.h"
#include "UIKit/NavigationController.h"
#include "YRKLTLotteryResultCell.h"
#include "YRKLTLotteryStyleVC.h"
#include "YRKLTPlanReplies.h"
#include "YRKLTScreenShare.h"
#include "YRKLTSolutionLotteryResultCell.h"
#include "YRKLTSolutionViews.h"
#include "YRKLTUIUtil.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTSolutionAgentViewController_test {

using Page = YRKLTSolutionAgentViewController;

std::shared_ptr<YRKLTBetDescription> bet(const char* json) {
  YRKLTInterface208SubType1101 reply;
  reply.parserFromData(fnd::json::parse(std::string(R"({"BetDescription":)") + json + "}"), fnd::Value::dictionary());
  return reply.betDescription;
}

TEST(SportsPlanDetail, ReBetLinesFollowTheNumberItems) {
  using Lines = std::vector<std::tuple<std::string, int, uint64_t>>;
  struct Case {
    const char* what;
    int64_t game;
    const char* bets;
    Lines lines;
  } cases[] = {
      {"three numbers and a banker item", 2,
       R"({"IsCanVisit":1,"Numbers":[{"Nums":["01,02,03,04,05,06|07","02,03,04,05,06,07|08","03,04,05,06,07,08|09"],"Quntity":1},
            {"PropDan":"01,02","PropTuo":"03,04,05,06,07","BackTuo":"08,09","Quntity":10}]})",
       {{"01 02 03 04 05 06,07", 16, 1}, {"02 03 04 05 06 07,08", 16, 1}, {"03 04 05 06 07 08,09", 16, 1},
        {"01 02,03 04 05 06 07,08 09", 17, 10}}},
      {"the big happy game's banker line has the back bankers", 4,
       R"({"IsCanVisit":1,"Numbers":[{"PropDan":"01","PropTuo":"02,03,04,05","BackDan":"06","BackTuo":"07,08","Quntity":4}]})",
       {{"01,02 03 04 05,06,07 08", 19, 4}}},
      {"drags alone", 4, R"({"IsCanVisit":1,"Numbers":[{"PropTuo":"01,02,03,04,05,06","BackTuo":"01,02,03","Quntity":18}]})",
       {{"01 02 03 04 05 06,01 02 03", 18, 18}}},
      {"another game", 7, R"({"IsCanVisit":1,"Numbers":[{"Nums":["1234567"],"Quntity":1}]})", {}},
      {"no numbers", 2, R"({"IsCanVisit":1,"Numbers":[]})", {}},
  };
  for (const auto& c : cases) {
    Lines got;
    for (const auto& l : Page::reBetLines(c.game, *bet(c.bets))) got.emplace_back(l.numbers, l.buyType, l.notes);
    EXPECT_EQ(got, c.lines) << c.what;
  }
}

TEST(PlanStateRow, ATextLineOrTheDrawOfTheGame) {
  auto plan = [](const char* pCode, const char* win, const char* result) {
    auto reply = std::make_shared<YRKLTInterface208SubType1101>();
    reply->projectInfo->pCode = pCode;
    reply->projectInfo->winDescription = win;
    reply->projectInfo->result = result;
    return reply;
  };
  EXPECT_EQ(YRKLTSolutionLotteryResultCell::passText(*plan("3", "2串1", "")), "命中2串1");
  EXPECT_EQ(YRKLTSolutionLotteryResultCell::passText(*plan("1", "未中奖", "")), "未中奖");
  YRKLTSolutionLotteryResultCell line(ui::TableViewCellStyle::Default, "identifierState", "过关情况: ", 0, 121);
  line.updateData(plan("3", "3串1", ""));
  EXPECT_EQ(line.passLabel()->text(), "命中3串1");
  EXPECT_EQ(line.titleLabel()->text(), "过关情况: ");
  EXPECT_FALSE(line.resultView());

  struct Case {
    int64_t game;
    const char* view;  // the draw's view class, "" for none
    const char* result;
  } cases[] = {
      {1, "YRKLTFuCai3DCellView", "123|456"},          {2, "YRKLTShuangSeQiuCellView", "01,02,03,04,05,06|07"},
      {204, "YRKLTShuangSeQiuCellView", "01,02,03,04,05"}, {5, "YRKLTPaiLieSanCellView", "123"},
      {205, "YRKLTKuaiSanCellView", "135"},             {207, "YRKLTPoker3CellView", "S,H,D|1,12,13"},
      {121, "", "3,1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    YRKLTSolutionLotteryResultCell drawn(ui::TableViewCellStyle::Default, "identifierState", "开奖号码: ", 1, c.game);
    EXPECT_EQ(drawn.resultView() ? std::string(drawn.resultView()->className()) : std::string(), c.view);
    if (auto digits = std::dynamic_pointer_cast<YRKLTDigitalCellView>(drawn.resultView())) {
      drawn.updateData(plan("0", "", ""));
      EXPECT_TRUE(digits->lableArray().empty()) << "no result, nothing drawn";
      drawn.updateData(plan("0", "", c.result));
      EXPECT_FALSE(digits->lableArray().empty());
    }
  }
}

// The double colour ball's confirmation page as the re-bet finds it by name.
class BallConfirmation : public CMViewController, public YRKLTIssueLinesReceiver {
  FND_CLASS(YRKLTDoubleColorBallIssueVC)

 public:
  void creatIssueResultArrayWith(int, int service, const std::vector<YRKLTLuckyNumbers::Line>& lines, const std::string&,
                                 const std::string&) override {
    this->service = service;
    this->lines = lines;
  }
  void requestIssueInformation() override { ++issueAsked; }
  int service = 0, issueAsked = 0;
  std::vector<YRKLTLuckyNumbers::Line> lines;
};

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
  auto base = std::dynamic_pointer_cast<YRKLTSolutionBaseInfoCell>(page->cellForRowAtIndexPath(*page->solutionTV(), {0, 0}));
  ASSERT_TRUE(base) << "the base row is the plan base-information cell";
  EXPECT_FALSE(base->isMergeType());
  EXPECT_EQ(page->rowTexts(0)[0], "竞彩足球 让球胜负平");
  EXPECT_EQ(page->rowTexts(0)[1], "未出票") << "a plan still open has no tickets yet";
  EXPECT_FALSE(base->lotteryStateButton()->isEnabled());
  EXPECT_EQ(page->rowTexts(1)[0].rfind("过关情况: ", 0), 0u) << "a sports game";
  EXPECT_EQ(page->heightForRowAtIndexPath(*page->solutionTV(), {0, 2}), 50.0) << "a secret plan's content is closed";
  auto content = std::dynamic_pointer_cast<YRKLTSolutionContentCell>(page->cellForRowAtIndexPath(*page->solutionTV(), {0, 2}));
  ASSERT_TRUE(content) << "the content row is the plan message cell";
  EXPECT_EQ(content->messageTF()->text(), YRKLTSolutionContentCell::messageFor(*page->curData()->betDescription));
  EXPECT_FALSE(content->messageTF()->text().empty());
  EXPECT_FALSE(content->emoticonIV()->isHidden());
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

  auto state = std::dynamic_pointer_cast<YRKLTSolutionLotteryResultCell>(page->cellForRowAtIndexPath(*page->solutionTV(), {0, 1}));
  ASSERT_TRUE(state) << "the state row is the plan state cell";
  EXPECT_EQ(state->titleLabel()->text(), "过关情况: ");
  EXPECT_EQ(state->curType(), 0);

  // "分享" shows the panel with its cover; a second tap takes both away.
  auto cover = [&] { return window->viewWithTag(YRKLTUIUtil::kCoverViewTag) != nullptr; };
  auto shareButton = std::dynamic_pointer_cast<ui::Button>(page->navigationItem().rightBarButtonItem()->customView());
  ASSERT_TRUE(shareButton);
  EXPECT_EQ(shareButton->tag(), Page::kShareTag);
  EXPECT_EQ(shareButton->frame().size, (gfx::Size{46, 30}));
  EXPECT_EQ(shareButton->titleLabel()->font().pointSize(), 16);
  ASSERT_TRUE(driver.tap(*shareButton));
  ASSERT_TRUE(page->share());
  EXPECT_TRUE(page->share()->isShown());
  EXPECT_TRUE(cover());
  // The cover lies over the bar as well; the button's own second press closes the panel too.
  page->barButtonAction();
  EXPECT_FALSE(page->share()->isShown());
  EXPECT_FALSE(cover());
  page->barButtonAction();
  nav->pushViewController(CMViewController::create<CMViewController>(), false);
  settle();
  EXPECT_FALSE(cover()) << "leaving the page closes the panel";
  EXPECT_FALSE(page->share()->isShown());

  auto ball = open("2", "双色球", "999999");
  settle();
  EXPECT_TRUE(ball->button(Page::kReBetTag)) << "the double colour ball bets its numbers again";
}

// "继续投注本次号码" takes the plan's lines to the confirmation page, which then asks for its issue.
TEST_F(SportsPlanDetailPage, TheBallPlansNumbersGoAgainToTheConfirmationPageWhichAsksForItsIssue) {
  fnd::ClassRegistry::shared().add<BallConfirmation, CMViewController>();
  // The stand-in goes with the test: the class name can no longer make a page afterwards.
  struct Forget {
    ~Forget() { fnd::ClassRegistry::shared().add(fnd::ClassInfo{std::string(BallConfirmation::staticClassName()), "CMViewController", {}, {}}); }
  } forget;
  auto page = open("2", "双色球", "999999");
  settle();
  auto reply = std::make_shared<YRKLTInterface208SubType1101>();
  reply->parserFromData(fnd::json::parse(R"({"BetDescription":{"IsCanVisit":1,"Numbers":[{"Nums":["01,02,03,04,05,06|07"],"Quntity":1},
      {"PropDan":"01,02","PropTuo":"03,04,05,06,07","BackTuo":"08,09","Quntity":10}]}})"),
                        fnd::Value::dictionary());
  page->updateDetailData(reply);
  // The page's own request for the plan is still out on a busy machine: its indicator takes the
  // touches until the answer comes, as it would a person's.
  ASSERT_TRUE(test::waitUntil([&] {
    settle();
    return !UIViewController_HUD::showing(*page);
  }, 20));
  ASSERT_TRUE(driver.tap(*page->button(Page::kReBetTag)));
  settle();
  auto confirmation = std::dynamic_pointer_cast<BallConfirmation>(nav->topViewController());
  ASSERT_TRUE(confirmation) << "the confirmation page is pushed";
  EXPECT_EQ(confirmation->service, 205);
  ASSERT_EQ(confirmation->lines.size(), 2u);
  EXPECT_EQ(confirmation->lines[0].numbers, "01 02 03 04 05 06,07");
  EXPECT_EQ(confirmation->lines[1].notes, 10u);
  EXPECT_EQ(confirmation->issueAsked, 1) << "it asks for the issue on sale";
}

// Covered and let go on a memory warning, the page comes back with its rows and its bar, and
// asks for the plan again.
TEST_F(SportsPlanDetailPage, AfterAMemoryWarningThePlanComesBackWithItsBar) {
  auto page = open("121", "竞彩足球", project);
  ASSERT_TRUE(test::waitUntil([&] {
    settle();
    return page->curData() != nullptr;
  }, 10));
  nav->pushViewController(CMViewController::create<CMViewController>(), false);
  settle();
  page->didReceiveMemoryWarning();
  ASSERT_FALSE(page->isViewLoaded());
  EXPECT_FALSE(page->curData());
  nav->popViewController(false);
  ASSERT_TRUE(test::waitUntil([&] {
    settle();
    return page->curData() != nullptr;
  }, 10));
  ASSERT_TRUE(page->button(Page::kBetTag));
  EXPECT_EQ(page->button(Page::kBetTag)->superview().get(), page->view().get()) << "the bar of the new view";
  EXPECT_EQ(page->solutionTV()->superview().get(), page->view().get());
  EXPECT_EQ(page->rowTexts(0)[0], "竞彩足球 让球胜负平");
}

// An open plan's content row is 30 high and a tap shows the content page over this one; a plan
// of bet type 3 keeps its 50-high row, and a tap shows nothing.
TEST_F(SportsPlanDetailPage, AnOpenPlansContentRowShowsTheContentPage) {
  struct Case {
    int betType;
    double height;
    bool opens;
  } cases[] = {{1, 30, true}, {3, 50, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.betType);
    auto page = open("2", "双色球", "999999");
    settle();
    auto reply = std::make_shared<YRKLTInterface208SubType1101>();
    reply->parserFromData(fnd::json::parse(R"({"url":"http://127.0.0.1/plan/999999","BetDescription":{"IsCanVisit":1,"BetTypeId":)" +
                                           std::to_string(c.betType) + R"(,"Numbers":[]}})"),
                          fnd::Value::dictionary());
    page->updateDetailData(reply);
    auto& table = *page->solutionTV();
    table.layoutIfNeeded();
    EXPECT_EQ(page->heightForRowAtIndexPath(table, {0, 2}), c.height);
    table.tapRowAtIndexPath({0, 2});
    settle();
    // Shown over the page's navigation stack.
    auto shown = std::dynamic_pointer_cast<ui::NavigationController>(nav->presentedViewController());
    ASSERT_EQ(shown != nullptr, c.opens);
    if (!shown) continue;
    auto content = std::dynamic_pointer_cast<YRKLTGameDescriptionViewController>(shown->topViewController());
    ASSERT_TRUE(content);
    EXPECT_EQ(content->gameDescriptionType(), 19);
    EXPECT_EQ(content->contentUrl(), "http://127.0.0.1/plan/999999");
    nav->dismissViewController(false);
    settle();
  }
}

TEST_F(SportsPlanDetailPage, TheBaseRowsTicketButtonOpensThePlansTicketsOnTheGamesService) {
  struct Case {
    const char* game;
    int32_t service;  // 0: the button stays off
  } cases[] = {{"121", 200}, {"102", 203}, {"135", 202}, {"111", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    auto page = open(c.game, "竞彩", project);
    ASSERT_TRUE(test::waitUntil([&] {
      settle();
      return page->curData() != nullptr;
    }, 10));
    auto reply = std::make_shared<YRKLTInterface208SubType1101>();
    reply->parserFromData(fnd::json::parse(R"({"ProjectInfo":{"ProjectId":"100007","ProjectStatusId":3,"TName":"已出票",
                                                               "TCode":"4"},"BetDescription":{"IsCanVisit":1}})"),
                          fnd::Value::dictionary());
    page->updateDetailData(reply);
    page->cellForRowAtIndexPath(*page->solutionTV(), {0, 0});
    auto base = page->baseInfoCell();
    ASSERT_TRUE(base);
    EXPECT_EQ(base->lotteryStateButton()->isEnabled(), c.service != 0);
    if (c.service == 0) continue;
    base->lotteryStateButton()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
    settle();
    auto tickets = std::dynamic_pointer_cast<YRKLTLotteryStyleVC>(nav->topViewController());
    ASSERT_TRUE(tickets) << "the ticket sample page is pushed";
    EXPECT_EQ(tickets->lotterTypeId(), std::stoi(c.game));
    EXPECT_EQ(tickets->projectid(), 100007) << "the reply's project";
    EXPECT_EQ(tickets->serverId(), c.service);
    const auto ticketsAsked = [&] { return requestsWhere([&](int64_t type) { return type == std::stoi(c.game) * 1000 + 104; }); };
    ASSERT_TRUE(test::waitUntil([&] {
      settle();
      return !ticketsAsked().empty();
    }, 10)) << "its first page asked at once";
    const auto asked = ticketsAsked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["data"]["projectid"].intValue(), 100007);
  }
  // Before the detail comes nothing opens.
  auto early = CMViewController::create<Page>();
  early->applyJumpArguments(fnd::Value::dictionary({{"gameTypeId", "121"}, {"gameTypeName", "竞彩足球"}, {"projectId", project}}));
  auto stack = std::make_shared<ui::NavigationController>(early);
  YRKLTSolutionBaseInfoCell cell(ui::TableViewCellStyle::Default, "identifierBaseInfo", "竞彩足球", "121", false);
  early->solutionBaseInfoCellToPublish(cell);
  EXPECT_EQ(stack->topViewController(), early);
}

// The football plan in both themes, and with its share panel open.
TEST_F(SportsPlanDetailPage, TheFootballPlanInBothThemes) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  auto golden = [&](const std::string& name) { quillon::gallery::checkWindowGolden(*window, __FILE__, "LotteryPlans", name); };
  for (const auto& [theme, name] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    SCOPED_TRACE(name);
    themes.changeThemeWithIndex(theme);
    auto page = open("121", "竞彩足球", project);
    ASSERT_TRUE(test::waitUntil([&] {
      settle();
      return page->curData() != nullptr;
    }, 10));
    settle();
    golden("SportsPlanDetail_" + name);
    page->barButtonAction();
    settle();
    golden("SportsPlanDetailShare_" + name);
    page->barButtonAction();
    ui::setRootViewController(*window, nullptr);
    settle();
  }
  themes.changeThemeWithIndex(start);
}

}  // namespace YRKLTSolutionAgentViewController_test
}  // namespace yrk
