// 3D and 11-select-5 against the loopback lottery server: each from the selection to a paid order
// that the draw pays; 11-select-5's plays with their hints and one-position rule, its issue poll
// (every 10 seconds while on sale, stopped before sales open and when the page goes) and the
// deadline alert; the server's issue, last result and order checks.
#include <gtest/gtest.h>

#include <atomic>

#include "Foundation/Json.h"
#include "UIKit/AlertController.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTPeerTestSupport.h"
#include "YRKLTRequestData.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTUserDataSave.h"
#include "YRKLTWelfareAndFastPages.h"

namespace yrk {
namespace YRKLTWelfareAndFastPages_test {

using quillon::peers::LotteryServer;

constexpr int64_t kFourthNoon = 1735689600 + 3 * 86400 + 12 * 3600;  // 2025-01-04 12:00 UTC
std::atomic<int64_t> serverNow{kFourthNoon};

class Recorder : public YRKLTPayPages {
 public:
  std::vector<std::shared_ptr<YRKLTRequestOrderData>> paid;
  std::shared_ptr<ui::ViewController> jointPurchasePage(const std::shared_ptr<YRKLTRequestOrderData>&, int64_t,
                                                        const std::shared_ptr<ui::ViewController>&) override {
    return nullptr;
  }
  std::shared_ptr<ui::ViewController> paymentPage(const std::shared_ptr<YRKLTRequestOrderData>& order, int64_t,
                                                  const std::shared_ptr<ui::ViewController>&) override {
    paid.push_back(order);
    return nullptr;
  }
  void beginPay() override {}
};

class WelfareAndFastPagesTest : public test::LotteryPeerTest {
 protected:
  WelfareAndFastPagesTest()
      : test::LotteryPeerTest(LotteryServer::Options{[] { return serverNow.load(); }, "20261228"}) {}
  static void forgetSavedLines() {
    auto& store = YRKLTUserDataSave::sharingUserDataSave();
    for (const char* game : {"1", "204"}) store.removeAttribute(game);
    store.saveConfigerData();
  }
  void SetUp() override {
    test::LotteryPeerTest::SetUp();
    if (HasFatalFailure()) return;
    serverNow = kFourthNoon + 180;
    forgetSavedLines();
    window->makeKeyAndVisible();
    nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    ui::setRootViewController(*window, nav);
    YRKLotteryBaseViewController::setPayPages(recorder);
    settle();
  }
  void TearDown() override {
    forgetSavedLines();
    YRKLotteryBaseViewController::setPayPages(nullptr);
    ui::ToastCenter::shared().clear();
    ui::setRootViewController(*window, nullptr);
    test::LotteryPeerTest::TearDown();
  }
  template <class Page = YRKLTDigitalTicketBaseViewController>
  std::shared_ptr<Page> open(int game) {
    auto page = std::dynamic_pointer_cast<Page>(YRKLTDigitalGames::openGame(game, nav));
    settle();
    EXPECT_TRUE(page && test::waitUntil([&] { settle(); return !page->gameName().empty(); }, 10));
    return page;
  }
  // Balls by their index (digits 0..9 are their own index; 01..11 are index + 1).
  void pick(YRKLTDigitalTicketBaseViewController& page, int row, std::initializer_list<int> balls) {
    auto cell = page.ballCell(row);
    for (int b : balls) cell->toggle(b);
  }
  void settle() { driver.advance(1); }
  std::string alertText() const {
    auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(driver.find(ui::test::Query::ofClass("AlertPanelView")));
    if (!panel) return "";
    return panel->message().empty() ? panel->title() : panel->message();
  }
  std::shared_ptr<YRKTLDigitalTicketsIssueBaseVC> issuePage() const {
    return std::dynamic_pointer_cast<YRKTLDigitalTicketsIssueBaseVC>(nav->topViewController());
  }
  // The order the payment page was handed, sent to the server as the order of its game.
  fnd::Value send(const YRKLTRequestOrderData& order, int service) {
    const fnd::Value data = fnd::json::parse(order.getRequestDataString().value_or(""));
    const auto text = YRKLTRequestData::groupText(YRKLTRequestData::commonHeader(service), data);
    return net.send(YRKLTRequestData::marketRequest(*text, 0)).data;
  }
  fnd::Value ask(int service, const fnd::Value& data) {
    const auto text = YRKLTRequestData::groupText(YRKLTRequestData::commonHeader(service), data);
    return net.send(YRKLTRequestData::marketRequest(*text, 0)).data;
  }
  std::string betLabel(YRKLTDigitalTicketBaseViewController& page) const {
    return page.bettingView()->lotteryBettingLabel->text() + " " + page.bettingView()->lotteryBettingMoneyLabel->text();
  }

  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(WelfareAndFastPagesTest, ThreeDFromSelectionToAPaidTicketTheDrawPays) {
  auto page = open(1);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "福彩3D(直选)");
  EXPECT_EQ(page->gameName(), "2025004");
  const std::string draw = lottery.digitDraw(1, page->gameName());
  ASSERT_EQ(draw.size(), 3u);
  const int h = draw[0] - '0', t = draw[1] - '0', u = draw[2] - '0';
  pick(*page, 0, {h, (h + 1) % 10});
  pick(*page, 1, {t});
  EXPECT_EQ(page->digitalSelectResult(), 1);
  page->lotteryBettingBuy();
  settle();
  EXPECT_EQ(alertText(), "每位至少选择1个球");
  driver.answerAlert("确定");
  pick(*page, 2, {u});
  EXPECT_EQ(betLabel(*page), "已选2注 共4元");
  page->lotteryBettingBuy();
  settle();
  auto issue = issuePage();
  ASSERT_TRUE(issue);
  EXPECT_EQ(issue->title(), "福彩3D投注");
  ASSERT_EQ(issue->issueResultArray().size(), 1u);
  EXPECT_EQ(issue->issueResultArray()[0]->priceResultStr, "直选  复式  2注 4元");

  issue->onBtnClick(1004);
  settle();
  ASSERT_EQ(recorder->paid.size(), 1u);
  const auto& order = *recorder->paid[0];
  EXPECT_EQ(order.type, 1102u);
  EXPECT_EQ(order.projectBetTypeName, "直选常规");
  const fnd::Value bets = fnd::json::parse(order.betDescription.value_or(""));
  ASSERT_TRUE(bets.isArray() && bets.count() == 1) << order.betDescription.value_or("");
  EXPECT_EQ(bets[int64_t{0}]["__type"].str(), "SdFushi");
  EXPECT_EQ(bets[int64_t{0}]["Num"].count(), 2u);
  const fnd::Value reply = send(order, 204);
  ASSERT_TRUE(reply.isArray() && reply.count() == 1);
  EXPECT_EQ(reply[0].objectAs<YRKLTSubInterfaceBase>()->error(), "0");
  EXPECT_EQ(lottery.digitGamePrizes()[0].won, 0) << "nothing before the draw";
  serverNow = kFourthNoon + 12 * 3600;
  const auto prizes = lottery.digitGamePrizes();
  ASSERT_EQ(prizes.size(), 1u);
  EXPECT_EQ(prizes[0].issuesDrawn, 1);
  EXPECT_EQ(prizes[0].won, 1040) << "one of the two notes is the draw";
}

TEST_F(WelfareAndFastPagesTest, ThreeDGroupPlaysHintsRandomLinesAndOrderNames) {
  auto page = open<YRKLTWelFareTickets3DViewController>(1);
  ASSERT_TRUE(page);
  page->titleMenuClick(1);
  settle();
  EXPECT_EQ(page->title(), "福彩3D(组选3)");
  EXPECT_EQ(page->bettingView()->confirmBtn->currentTitle(), "机选10注");
  pick(*page, 0, {4});
  page->lotteryBettingBuy();
  settle();
  EXPECT_EQ(alertText(), "至少选择2个球");
  driver.answerAlert("确定");
  pick(*page, 0, {1, 7});
  EXPECT_EQ(betLabel(*page), "已选6注 共12元") << "2 x C(3, 2)";
  page->titleMenuClick(2);
  EXPECT_EQ(page->bettingView()->confirmBtn->currentTitle(), "机选5注");
  pick(*page, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  EXPECT_EQ(page->lotteryTotal(), 120u);
  page->titleMenuClick(1);
  EXPECT_EQ(page->lotteryTotal(), 6u) << "each play keeps its picks";
  page->lotteryBettingBuy();
  settle();
  auto issue = issuePage();
  ASSERT_TRUE(issue);
  EXPECT_EQ(issue->issueResultArray()[0]->selectedNumStr, "1 4 7");
  issue->addRandomSelected();
  ASSERT_EQ(issue->issueResultArray().size(), 2u);
  const auto& random = *issue->issueResultArray()[0];
  EXPECT_EQ(random.buyType, 2) << "a random line of the page's play";
  EXPECT_EQ(random.selectCount, 2);
  issue->onBtnClick(1004);
  settle();
  ASSERT_EQ(recorder->paid.size(), 1u);
  EXPECT_EQ(recorder->paid[0]->projectBetTypeName, "组选常规");
  const fnd::Value bets = fnd::json::parse(recorder->paid[0]->betDescription.value_or(""));
  ASSERT_EQ(bets.count(), 2u);
  const auto& group = bets[int64_t{1}];
  EXPECT_EQ(group["__type"].str(), "SdFushi");
  EXPECT_FALSE(group["IsZhiXuan"].boolValue());
  EXPECT_EQ(group["Ge"].str(), "147");
  std::vector<std::string> nums;
  for (const auto& n : group["Num"].items()) nums.push_back(n.str());
  EXPECT_EQ(nums, (std::vector<std::string>{"114", "144", "117", "177", "447", "477"}));
  EXPECT_EQ(send(*recorder->paid[0], 204)[0].objectAs<YRKLTSubInterfaceBase>()->error(), "0");
}

TEST_F(WelfareAndFastPagesTest, ElevenFiveFromSelectionToAPaidTicketTheDrawPays) {
  auto page = open(204);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "11选5(任选五)");
  EXPECT_EQ(page->gameName(), "20250104074") << "the issue drawn at 12:10";
  const std::string draw = lottery.issueResult(204, page->gameName()).value_or("");
  ASSERT_EQ(draw.size(), 14u) << draw;
  std::vector<int> drawn;
  for (size_t i = 0; i < draw.size(); i += 3) drawn.push_back(std::atoi(draw.substr(i, 2).c_str()));
  auto cell = page->ballCell(0);
  for (int n : drawn) cell->toggle(n - 1);
  int extra = 0;
  for (int n = 1; n <= 11 && extra < 2; ++n)
    if (std::find(drawn.begin(), drawn.end(), n) == drawn.end()) {
      cell->toggle(n - 1);
      ++extra;
    }
  EXPECT_EQ(betLabel(*page), "已选21注 共42元") << "C(7, 5)";
  EXPECT_EQ(page->bettingView()->confirmBtn->currentTitle(), "确定");
  page->lotteryBettingBuy();
  settle();
  auto issue = issuePage();
  ASSERT_TRUE(issue);
  EXPECT_EQ(issue->title(), "11选5投注");
  EXPECT_TRUE(issue->buttonWithTag(1003)->isHidden()) << "no joint purchase or intelligent chase";
  EXPECT_EQ(issue->buttonWithTag(1003)->currentTitle(), "智能追号");
  ASSERT_EQ(issue->issueResultArray().size(), 1u);
  EXPECT_EQ(issue->issueResultArray()[0]->priceResultStr, "任选五  复式  21注 42元");
  issue->onBtnClick(1004);
  settle();
  ASSERT_EQ(recorder->paid.size(), 1u);
  const auto& order = *recorder->paid[0];
  EXPECT_EQ(order.type, 204102u);
  EXPECT_EQ(order.projectBetTypeName, "任选五");
  const fnd::Value bets = fnd::json::parse(order.betDescription.value_or(""));
  ASSERT_EQ(bets.count(), 1u);
  EXPECT_EQ(bets[int64_t{0}]["SscGameType"].intValue(), 69);
  EXPECT_EQ(bets[int64_t{0}]["WanNums"].str().size(), 14u);
  const fnd::Value reply = send(order, 206);
  ASSERT_TRUE(reply.isArray() && reply.count() == 1);
  EXPECT_EQ(reply[0].objectAs<YRKLTSubInterfaceBase>()->error(), "0");
  EXPECT_EQ(lottery.elevenFivePrizes()[0].issuesDrawn, 0);
  serverNow = kFourthNoon + 600;
  const auto prizes = lottery.elevenFivePrizes();
  ASSERT_EQ(prizes.size(), 1u);
  EXPECT_EQ(prizes[0].issuesDrawn, 1);
  EXPECT_EQ(prizes[0].won, 540) << "the one note of the five drawn";
}

TEST_F(WelfareAndFastPagesTest, ElevenFivePlaysHintsAndOnePositionPerNumber) {
  auto page = open<YRKLTElevnSelectFiveViewController>(204);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->bettingView()->confirmBtn->currentTitle(), "机选5注");
  pick(*page, 0, {0, 1, 2, 3});
  page->lotteryBettingBuy();
  settle();
  EXPECT_EQ(alertText(), "至少选择5个球");
  driver.answerAlert("确定");

  page->titleMenuClick(8);
  EXPECT_EQ(page->title(), "11选5(前二直选)");
  ASSERT_EQ(page->ballInfoArray().size(), 2u);
  EXPECT_EQ(page->ballInfoArray()[1].rowTitle, "千位");
  pick(*page, 0, {0, 1});
  pick(*page, 1, {1});
  EXPECT_EQ(page->lotteryTotal(), 1u) << "02 left the first position";
  EXPECT_EQ(page->ballCell(0)->selectBitFlag(), 1) << "01 alone in the first position";

  page->titleMenuClick(9);
  EXPECT_EQ(page->title(), "11选5(前三直选)");
  pick(*page, 0, {4});
  pick(*page, 2, {6});
  page->lotteryBettingBuy();
  settle();
  EXPECT_EQ(alertText(), "每位至少选择1个球");
  driver.answerAlert("确定");
  page->titleMenuClick(12);
  EXPECT_EQ(page->title(), "11选5(前三直选)") << "an index outside the menu keeps the play";

  // Nothing picked in 前二组选: five random lines of that play.
  page->titleMenuClick(10);
  page->lotteryBettingBuy();
  settle();
  auto issue = issuePage();
  ASSERT_TRUE(issue);
  ASSERT_EQ(issue->issueResultArray().size(), 5u);
  for (const auto& line : issue->issueResultArray()) {
    EXPECT_EQ(line->buyType, 8);
    EXPECT_EQ(line->selectedNumStr.size(), 5u) << line->selectedNumStr;
    EXPECT_EQ(line->priceResultStr, "前二组选  单式  1注 2元");
  }
  issue->onBtnClick(1004);
  settle();
  ASSERT_EQ(recorder->paid.size(), 1u);
  EXPECT_EQ(recorder->paid[0]->projectBetTypeName, "前二组选");
  EXPECT_EQ(send(*recorder->paid[0], 206)[0].objectAs<YRKLTSubInterfaceBase>()->error(), "0");
}

TEST_F(WelfareAndFastPagesTest, ElevenFivePollsEveryTenSecondsWhileShown) {
  auto page = open<YRKLTElevnSelectFiveViewController>(204);
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->pollRunning());
  EXPECT_EQ(page->prevResultView()->prevResultLabel->text(), "73期: " + lottery.issueResult(204, "20250104073").value_or(""));
  const int asked = page->homeRequests();
  driver.advance(10);
  EXPECT_TRUE(test::waitUntil([&] { settle(); return page->homeRequests() > asked; }, 10)) << "the next tick asks again";
  page->cancleBtnClick();
  settle();
  EXPECT_FALSE(page->pollRunning()) << "the poll ends with the page";
  const int after = page->homeRequests();
  for (int i = 0; i < 3; ++i) driver.advance(10);
  EXPECT_EQ(page->homeRequests(), after);
}

TEST_F(WelfareAndFastPagesTest, ElevenFiveStopsPollingBeforeSalesOpen) {
  // 22:30: the next issue is tomorrow's first, drawn at 09:10.
  serverNow = kFourthNoon + 10 * 3600 + 1800;
  auto page = open<YRKLTElevnSelectFiveViewController>(204);
  ASSERT_TRUE(page);
  ASSERT_TRUE(test::waitUntil([&] { settle(); return !page->pollRunning(); }, 10));
  EXPECT_FALSE(page->countdownRunning());
  EXPECT_EQ(page->timeSpace(), 0);
  EXPECT_EQ(page->gameName(), "20250104133") << "the day's last issue, drawn at 22:00, is named";
  const int asked = page->homeRequests();
  driver.advance(20);
  EXPECT_EQ(page->homeRequests(), asked);
}

TEST_F(WelfareAndFastPagesTest, ElevenFiveDeadlineAlertKeepsTheIssueThenPollsAgain) {
  // Five seconds before the 12:10 issue closes.
  serverNow = kFourthNoon + 595;
  auto page = open<YRKLTElevnSelectFiveViewController>(204);
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->countdownRunning());
  for (int i = 0; i < 5 && !page->isAlterShow(); ++i) driver.advance(1);
  ASSERT_TRUE(page->isAlterShow());
  EXPECT_EQ(alertText(), "20250104074期投注已经结束，现在投注为20250104075期");
  serverNow = kFourthNoon + 605;
  auto reply = ask(206, fnd::Value::dictionary({{"type", 204100}}))[0].objectAs<YRKLTInterface204SubType1100>();
  ASSERT_TRUE(reply);
  page->doResponseHomeRequest(*reply);
  EXPECT_EQ(page->gameName(), "20250104074") << "a reply under the alert leaves the issue";
  driver.answerAlert("确定");
  EXPECT_FALSE(page->isAlterShow());
  EXPECT_TRUE(page->pollRunning());
  ASSERT_TRUE(test::waitUntil([&] { settle(); return page->gameName() == "20250104075"; }, 10));
  EXPECT_TRUE(page->countdownRunning());
}

TEST_F(WelfareAndFastPagesTest, ElevenFiveServerIssueLastResultAndOrderChecks) {
  auto home = ask(206, fnd::Value::dictionary({{"type", 204100}}))[0].objectAs<YRKLTInterface204SubType1100>();
  ASSERT_TRUE(home && home->model);
  EXPECT_EQ(home->model->gameName, "20250104074");
  EXPECT_EQ(home->model->combinationBuyDeadline, "2025-01-04 12:10:00");
  EXPECT_EQ(home->drawInfoDic["GameName"].stringValue(), "20250104073");
  ASSERT_TRUE(home->missList);
  EXPECT_EQ(home->missList->size(), 6u);
  auto last = ask(206, fnd::Value::dictionary({{"type", 204135}}))[0].objectAs<YRKLTInterface206SubType204135>();
  ASSERT_TRUE(last);

  const std::string bet = R"([{"__type": "JxsyxwDanshi","IsSingle":true,"SscGameType":69,"BetCount":1,"Nums":["01,02,03,04,05"]}])";
  auto order = [&](const std::string& issue, const std::string& description, int64_t quantity, int64_t amount) {
    return ask(206, fnd::Value::dictionary({{"type", 204102}, {"gameName", issue}, {"betDescription", description},
                                            {"quantity", quantity}, {"multiple", 1}, {"followCount", 0},
                                            {"firstBuyAmmount", std::to_string(amount)}}))[0]
        .objectAs<YRKLTSubInterfaceBase>()
        ->error();
  };
  EXPECT_EQ(order("20250104074", bet, 1, 2), "0");
  EXPECT_EQ(order("20250104073", bet, 1, 2), "1") << "a closed issue";
  EXPECT_EQ(order("20250104074", bet, 2, 4), "1") << "notes that are not the bets'";
  EXPECT_EQ(order("20250104074", bet, 1, 4), "1") << "an amount that is not the notes'";
  EXPECT_EQ(order("20250104074", R"([{"__type": "SsqDanshi","Num":["01"]}])", 1, 2), "1") << "another game's bet";
  EXPECT_EQ(lottery.elevenFiveOrders().size(), 1u);
}

}  // namespace YRKLTWelfareAndFastPages_test
}  // namespace yrk
