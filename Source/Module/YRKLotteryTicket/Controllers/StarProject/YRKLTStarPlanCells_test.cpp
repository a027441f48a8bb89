// The star plans' rows: the texts of the record badge, the profit range and the winnings; the
// panel each plan state shows and what its buttons send; the record line's date; the organiser
// row's two buttons.
#include <gtest/gtest.h>

#include "Foundation/Json.h"
#include "LotteryViews/YRKLTAttributedViews.h"
#include "LotteryViews/YRKLTSmallControls.h"
#include "Foundation/Clock.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTStarPlanCells.h"
#include "YRKLTStarPlanReplies.h"

namespace yrk {
namespace YRKLTStarPlanCells_test {

// Each test drives a cell directly, without a page: it gives the cell a model or a tap, then reads
// its labels, its panel visibility or what a recording delegate collected. Taps and Joins are
// those recorders; the cells hold their delegate weakly, so the test keeps the owning pointer in a
// local. Models for the star cell come from JSON through team(), so these tests depend on the
// reply parser as well. Where positions matter, the cell goes into a window whose coordinates
// serve as the common frame.
TEST(StarPlanCells, TextsOfTheBandAndThePanels) {
  struct Case {
    const char* rate;
    const char* badge;
  } rates[] = {{"10,6", "近10投6中"}, {"", "近0投0中"}, {"7", "近0投0中"}, {"1,2,3", "近0投0中"}};
  // Only two comma-separated parts count as a record: "7" has one and "1,2,3" has three, so both
  // fall back to the zeros.
  for (const Case& c : rates) EXPECT_EQ(YRKLTStarProjectCellView::rateText(c.rate), c.badge) << c.rate;
  EXPECT_EQ(YRKLTStarProjectCellView::perText(20, 35), "20%~35%");
  // The range is rounded, not cut: 12.6 becomes 13.
  EXPECT_EQ(YRKLTStarProjectCellView::perText(12.6f, 30), "13%~30%");
  EXPECT_EQ(YRKLTStarProjectCellView::totalWinText(1234567), "累计中奖1,234,567元");
  // This amount is also beyond 32 bits (4,294,967,295 at most), so narrowing it on the way to the
  // text would change the digits.
  EXPECT_EQ(YRKLTStarProjectCellView::totalWinText(123456789012), "累计中奖123,456,789,012元")
      << "past a float's exact range";
  EXPECT_EQ(YRKLTStarHistoryCell::dateText("2016-06-25 20:00:00"), "06-25");
  // Nine characters, one short of a whole date: the result is empty and not a clipped "06-2".
  EXPECT_EQ(YRKLTStarHistoryCell::dateText("2016-06-2"), "");
}

// Logs the button's number and the isPublished flag, so "2 pre" is the second button with the flag
// false. The other callbacks keep their empty defaults and leave no entry.
class Taps : public YRKLTStarProjectCellDelegate {
 public:
  std::vector<std::string> got;
  void starProjectCellDidBottomBtn1Pressed(YRKLTStarProjectCellView&, bool p) override { got.push_back(p ? "1 buy" : "1 pre"); }
  void starProjectCellDidBottomBtn2Pressed(YRKLTStarProjectCellView&, bool p) override { got.push_back(p ? "2 buy" : "2 pre"); }
  void starProjectCellDidBottomBtn3Pressed(YRKLTStarProjectCellView&, bool p) override { got.push_back(p ? "3 buy" : "3 pre"); }
};

std::shared_ptr<YRKLTTeamProjectItem> team(const char* json) {
  return YRKLTInterfaceCommonFunc::teamProjectItemFromDictionary(fnd::json::parse(json));
}

TEST(StarPlanCells, EachStateShowsItsPanelAndItsButtonsSendTheirOrder) {
  struct Case {
    const char* what;
    const char* json;
    // The expected visibility of publishedView, unPublishedView, noProjectionView and jzView, in
    // that order.
    bool published, presell, none, badge;
    std::vector<std::string> sent;
  } cases[] = {
      {"published", R"({"StatusId":2,"TeamId":1,"TeamName":"甲","SoldProjects":[{"ProjectId":8,"MinPer":20,"MaxPer":35,
          "ProjectAmt":2,"EndTime":"2025-01-04 19:30:00","Matchs":[{"HomeTeam":"曼联","AwayTeam":"切尔西"}]}]})",
       true, false, false, true, {"1 buy", "2 buy", "3 buy"}},
      {"published without plans", R"({"StatusId":2,"TeamId":1})", true, false, false, true, {"1 buy", "2 buy", "3 buy"}},
      {"pre-sale", R"({"StatusId":1,"TeamId":2,"PresellProject":{"ProjectId":5,"PresellTime":"2025-01-05 10:00:00",
          "MinPer":12.6,"MaxPer":30,"Count":1234,"BuyedAmt":56789}})",
       false, true, false, true, {"1 pre", "2 pre", "3 pre"}},
      {"no plan", R"({"StatusId":0,"TeamId":3})", false, false, true, false, {}},
      {"unknown state", R"({"StatusId":7,"TeamId":3})", false, false, false, true, {"1 pre", "2 pre", "3 pre"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto cell = std::make_shared<YRKLTStarProjectCellView>();
    auto taps = std::make_shared<Taps>();
    cell->setDelegate(taps);
    // setStartTime only stores the string and setModel starts the countdown, so the time has to be
    // in place first.
    cell->setStartTime("2025-01-04 12:00:00");
    cell->setModel(team(c.json));
    EXPECT_EQ(!cell->publishedView()->isHidden(), c.published);
    EXPECT_EQ(!cell->unPublishedView()->isHidden(), c.presell);
    EXPECT_EQ(!cell->noProjectionView()->isHidden(), c.none);
    EXPECT_EQ(!cell->jzView()->isHidden(), c.badge);
    // The published buttons' tags lie 10 higher, so 1001 becomes 1011. The fourth tag (1004 or
    // 1014) belongs to no button and must add no entry. The handler is called directly, which is
    // why the unknown state still sends three orders with no panel showing.
    for (int64_t tag : {1001, 1002, 1003, 1004}) cell->bottomBtnPressed(c.published ? tag + 10 : tag);
    EXPECT_EQ(taps->got, c.sent);
    // The status changes without a new model; that alone has to stop the countdown.
    cell->setProjectionStatus(0);
    EXPECT_FALSE(cell->labelCountDown()->isCounting()) << "no countdown once the plan is gone";
  }
}

TEST(StarPlanCells, APublishedPlanShowsItsMatchesRangeAndAmount) {
  auto cell = std::make_shared<YRKLTStarProjectCellView>();
  // Ten seconds before the plan's EndTime, so time is left and the countdown is still running when
  // it is checked below.
  cell->setStartTime("2025-01-04 19:29:50");
  cell->setModel(team(R"({"StatusId":2,"TeamId":1,"TeamName":"甲","TeamRate":"10,6","TotalWinAmt":1234567,
      "SoldProjects":[{"ProjectId":8,"MinPer":20,"MaxPer":35,"ProjectAmt":1234567,"EndTime":"2025-01-04 19:30:00",
      "Matchs":[{"HomeTeam":"曼联","AwayTeam":"切尔西"},{"HomeTeam":"巴萨","AwayTeam":"皇马"}]}]})"));
  EXPECT_EQ(cell->labelMatch1()->text(), "曼联 vs 切尔西");
  EXPECT_EQ(cell->labelMatch2()->text(), "巴萨 vs 皇马");
  EXPECT_EQ(cell->labelYJYLYS()->text(), "20%~35%");
  EXPECT_EQ(cell->labelFAJE()->text(), "1,234,567");
  EXPECT_EQ(cell->labelRedFlag()->text(), "截止时间");
  EXPECT_EQ(cell->labelBuyAndWinCount()->text(), "近10投6中");
  EXPECT_TRUE(cell->labelCountDown()->isCounting());
  EXPECT_EQ(cell->labelTotalWinAmt()->text(), "累计中奖1,234,567元");
  // A new cell starts as not followed, so the title is first moved to the other state and then
  // back; checking false alone could pass on the initial title.
  cell->setFollowed(true);
  EXPECT_EQ(cell->gzBtn()->currentTitle(), "已关注");
  cell->setFollowed(false);
  EXPECT_EQ(cell->gzBtn()->currentTitle(), "+关注");
}

class Joins : public YRKLTSuperBuyFollowCellDelegate {
 public:
  std::vector<std::string> amounts;
  void buyFollowCell(const std::shared_ptr<YRKLTProjectsListItem>&, const std::string& amount) override {
    amounts.push_back(amount);
  }
};

TEST(StarPlanCells, TheOrganisersRowRefusesMoreThanIsLeftAndBuysTheRestWhole) {
  // Locals are destroyed in reverse order, so the clock, declared first, outlives the window and
  // the cell.
  fnd::ScopedVirtualClock clock;
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto cell = std::make_shared<YRKLTSuperBuyFollowCell>();
  auto joins = std::make_shared<Joins>();
  cell->setDelegate(joins);
  auto plan = std::make_shared<YRKLTProjectsListItem>();
  plan->totalAmount = 2000;
  plan->buyedTotalAmount = 1500;
  cell->updateData(plan);
  EXPECT_EQ(cell->totalAmountLabel()->text(), "500/2000");
  EXPECT_EQ(cell->amountField()->placeholder(), "剩余500元");
  // The remainder is 2000 - 1500 = 500, so 501 is the smallest whole amount that is refused.
  cell->amountField()->setText("501");
  cell->buttonAction(0);
  EXPECT_TRUE(joins->amounts.empty());
  // ASSERT ends the test here, because back() on an empty list would be undefined.
  ASSERT_FALSE(ui::ToastCenter::shared().shownTexts().empty());
  EXPECT_EQ(ui::ToastCenter::shared().shownTexts().back(), "还剩余500可购");
  // Exactly the remainder is still accepted. The first "500" recorded is this typed text, the
  // second is the remainder that tag 1 sends.
  cell->amountField()->setText("500");
  cell->buttonAction(0);
  cell->buttonAction(1);
  EXPECT_EQ(joins->amounts, (std::vector<std::string>{"500", "500"}));
  // The toast center is shared by the whole process, so its texts would otherwise still be there
  // for later tests.
  ui::ToastCenter::shared().clear();
}

TEST(StarPlanCells, TheRecordBadgeAndTheAmountFieldStayInsideTheirPlaces) {
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  for (const char* name : {"甲", "澄彩足球专家团", "澄彩足球竞彩篮球专家研究团"}) {
    SCOPED_TRACE(name);
    auto cell = std::make_shared<YRKLTStarProjectCellView>();
    window->addSubview(cell);
    // The string is a temporary, but it lives until the end of the full expression, so the pointer
    // from c_str() stays valid while team() parses it.
    cell->setModel(team((std::string(R"({"StatusId":2,"TeamId":1,"TeamRate":"10,6","TeamName":")") + name + "\"}").c_str()));
    // The views may lie in different parents, so their edges can be compared only after conversion
    // to window coordinates.
    const gfx::Rect badge = cell->labelBuyAndWinCountWrapper()->convertRectToView(cell->labelBuyAndWinCountWrapper()->bounds(), window.get());
    const gfx::Rect line = cell->bandSeparator()->convertRectToView(cell->bandSeparator()->bounds(), window.get());
    const gfx::Rect title = cell->labelTeamName()->convertRectToView(cell->labelTeamName()->bounds(), window.get());
    EXPECT_LT(badge.maxX(), line.minX()) << "the badge ends before the line";
    EXPECT_LE(title.maxX() + 8, badge.minX()) << "the name ends before the badge";
    // Keeps a long name from being fitted by squeezing the badge, which the two edge checks above
    // would not notice.
    EXPECT_GT(cell->labelBuyAndWinCount()->frame().width(), 40) << "the badge keeps its whole text";
    cell->removeFromSuperview();
  }
  auto row = std::make_shared<YRKLTSuperBuyFollowCell>();
  window->addSubview(row);
  auto plan = std::make_shared<YRKLTProjectsListItem>();
  plan->totalAmount = 2000;
  plan->buyedTotalAmount = 1500;
  row->updateData(plan);
  auto field = row->amountField();
  // textRect() is where the text is drawn, which can be narrower than the field; the checks below
  // depend on that area.
  const gfx::Rect text = field->convertRectToView(field->textRect(), window.get());
  const gfx::Rect ground = row->amountGround()->convertRectToView(row->amountGround()->bounds(), window.get());
  EXPECT_GE(text.minX(), ground.minX() + 4) << "the placeholder starts inside the framed ground";
  EXPECT_LE(text.maxX(), ground.maxX());
  const double placeholderWidth = gfx::measureText(field->placeholder(), field->font()).width;
  EXPECT_LE(placeholderWidth, text.width()) << "\"" << field->placeholder() << "\" fits";
}

}  // namespace YRKLTStarPlanCells_test
}  // namespace yrk
