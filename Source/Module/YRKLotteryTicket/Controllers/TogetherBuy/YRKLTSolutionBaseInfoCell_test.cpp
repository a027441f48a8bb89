// The plan's base row: the game tables (names, ticket services), and what it shows by plan kind
// and state: the ticket button's state, the ring's whole percents, the amount column by buy and
// chase state, the can-buy value and the win stamp.
#include "YRKLTSolutionBaseInfoCell.h"

#include <gtest/gtest.h>

#include "Foundation/Json.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "YRKLTPlanReplies.h"
#include "YRKLTProgressView.h"

namespace yrk {
namespace YRKLTSolutionBaseInfoCell_test {

using Cell = YRKLTSolutionBaseInfoCell;

// Runs the JSON text through the reply's own parser, with an empty dictionary as the second
// argument, so a case covers the parsing as well as the cell. Keys left out of the text keep
// whatever the parser gives by default.
std::shared_ptr<YRKLTInterface208SubType1101> reply(const std::string& body) {
  auto r = std::make_shared<YRKLTInterface208SubType1101>();
  r->parserFromData(fnd::json::parse(body), fnd::Value::dictionary());
  return r;
}

// Both lookups are static and take the numeric game id, so no cell is built here. A service of 0
// goes with the games that have no ticket service, and an id with no entry, such as 100 or 136,
// must give an empty name and not a neighbour's.
TEST(PlanBaseRow, GameNamesAndTicketServices) {
  struct Case {
    int32_t id;
    int32_t service;
    const char* name;
  } cases[] = {{101, 203, "足彩 胜负彩"}, {104, 203, "足彩 进球彩"}, {121, 200, "竞彩足球 让球胜负平"},
               {127, 200, "竞彩足球 混投"}, {128, 200, "竞彩足球 胜负平"}, {131, 202, "竞彩篮球 胜负"},
               {135, 202, "竞彩篮球 混投"}, {110, 0, "北京单场"},           {115, 0, "北京单场 半全场"},
               {120, 0, "竞彩足球"},     {130, 0, "竞彩篮球"},           {100, 0, ""},
               {136, 0, ""},             {125, 0, ""},                   {206, 0, ""},
               {1, 0, "福彩3D"},         {207, 0, "扑克三"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Cell::getServerId(c.id), c.service) << c.id;
    EXPECT_EQ(Cell::getGameSubName(c.id), c.name) << c.id;
  }
}

// Each case gives the game, the joint flag and the ticket-service flag beside a reply, then the
// texts expected from it. The third and fourth cases each change one condition of the second, the
// visibility or the service, and the button must go disabled for either.
TEST(PlanBaseRow, TicketButtonRingAndCanBuyByPlanState) {
  struct Case {
    const char* what;
    const char* game;
    bool joint, valid;
    std::string body;
    bool enabled;
    std::string amountTitle, times, canBuyTitle, canBuy, stamp;
  } cases[] = {
      {"an open joint purchase", "121", true, true,
       R"({"ProjectInfo":{"GameName":"20250102","TName":"未出票","TCode":"1","TotalAmount":300,"BuyedAmount":100,
           "FilledAmount":50,"ProjectStatusId":1,"SysProcessStepId":1,"Quantity":3,"Multiple":50,"CommisionRate":0.05,
           "JoinCount":7},"BetDescription":{"IsCanVisit":1}})",
       false, "方案总额", "3*50", "可认购", "200.00元", ""},
      {"printed and visible", "131", false, true,
       R"({"ProjectInfo":{"TName":"已出票","TCode":"4","TotalAmount":4,"ProjectStatusId":3,"SysProcessStepId":5},
           "BetDescription":{"IsCanVisit":1},"Follows":{"BuyType":1,"FollowStatusId":0}})",
       true, "方案预算", "0*0", "奖金", "--", ""},
      {"printed but secret", "131", false, true,
       R"({"ProjectInfo":{"TName":"已出票","TCode":"4","ProjectStatusId":3},"BetDescription":{"IsCanVisit":0}})", false,
       "方案总额", "0*0", "奖金", "--", ""},
      {"printed single match, no samples", "110", false, false,
       R"({"ProjectInfo":{"TName":"已出票","TCode":"4","ProjectStatusId":3},"BetDescription":{"IsCanVisit":1}})", false,
       "方案总额", "0*0", "奖金", "--", ""},
      {"a chase that won, tickets printed", "2", false, false,
       R"({"IsFollowProject":1,"ProjectInfo":{"TCode":"4","ProjectStatusId":3,"SysProcessStepId":6,"WinAmount":12.5,
           "IsWined":1},"BetDescription":{"IsCanVisit":1},"Follows":{"BuyType":1,"FollowStatusId":1,"ActualAmount":36,
           "TotalPeriod":9}})",
       false, "实际金额", "9", "奖金", "12.50元", "prize_tamp_red.png"},
      {"won without printed tickets", "2", false, false,
       R"({"ProjectInfo":{"TCode":"1","ProjectStatusId":3,"SysProcessStepId":7,"WinAmount":5,"IsWined":1},
           "BetDescription":{}})",
       false, "方案总额", "0*0", "奖金", "5.00元", "prize_tamp_gray.png"},
  };
  // A new cell for each case keeps the texts, the stamp and the button state of one plan from
  // leaking into the next.
  for (const auto& c : cases) {
    auto cell = std::make_shared<Cell>(ui::TableViewCellStyle::Default, "identifierBaseInfo", "", c.game, c.joint);
    cell->updateData(reply(c.body), c.valid);
    EXPECT_EQ(cell->lotteryStateButton()->isEnabled(), c.enabled) << c.what;
    EXPECT_EQ(cell->projectAmountTitleLabel()->text(), c.amountTitle) << c.what;
    EXPECT_EQ(cell->timesLabel()->text(), c.times) << c.what;
    EXPECT_EQ(cell->canBuyTitleLabel()->text(), c.canBuyTitle) << c.what;
    EXPECT_EQ(cell->canBuyText(), c.canBuy) << c.what;
    EXPECT_EQ(cell->stampName(), c.stamp) << c.what;
    // The stamp image and its name must agree: the view is hidden exactly when no stamp name was
    // chosen.
    EXPECT_EQ(cell->winIV()->isHidden(), c.stamp.empty()) << c.what;
  }
  auto open = std::make_shared<Cell>(ui::TableViewCellStyle::Default, "identifierBaseInfo", "", "121", true);
  open->updateData(reply(cases[0].body), true);
  EXPECT_EQ(open->nameLabel()->text(), "竞彩足球 让球胜负平 第20250102期");
  // 100 bought of 300 is 33.33 percent and must show as 33.
  EXPECT_DOUBLE_EQ(open->progressView()->buyRate(), 33) << "whole percents, cut";
  // 50 filled of 300 is 16.67 percent; cutting gives 16 where rounding would give 17, so this line
  // tells the two apart.
  EXPECT_DOUBLE_EQ(open->progressView()->guaranteeRate(), 16);
  EXPECT_EQ(open->buyNoLabel()->text(), "7人");
  EXPECT_EQ(open->commissionLabel()->text(), "5.0%");
  EXPECT_EQ(open->lotteryStateButton()->titleForState(ui::ControlState::Normal), "未出票");
}

// Covers the cell before and after a reply: a null reply must be accepted and leave the name in
// place, then a printed, visible plan lets a tap through to the delegate.
TEST(PlanBaseRow, TheTicketButtonTellsItsDelegateAndNothingWithoutAReply) {
  struct Delegate : YRKLTSolutionBaseInfoCellDelegate {
    void solutionBaseInfoCellToPublish(YRKLTSolutionBaseInfoCell&) override { ++taps; }
    int taps = 0;
  };
  auto delegate = std::make_shared<Delegate>();
  auto cell = std::make_shared<Cell>(ui::TableViewCellStyle::Default, "identifierBaseInfo", "", "128", false);
  cell->setCellDelegate(delegate);
  // The name argument is empty here, so the text checked next can come from nothing but game id
  // 128.
  cell->updateData(nullptr, true);
  EXPECT_EQ(cell->nameLabel()->text(), "竞彩足球 胜负平") << "the name it was made with";
  // This reply meets the conditions that enable the button: a ticket service, TCode 4 and
  // IsCanVisit 1. The tap is sent after it, and one tap must be counted once.
  cell->updateData(reply(R"({"ProjectInfo":{"TName":"已出票","TCode":"4"},"BetDescription":{"IsCanVisit":1}})"), true);
  cell->lotteryStateButton()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_EQ(delegate->taps, 1);
}

}  // namespace YRKLTSolutionBaseInfoCell_test
}  // namespace yrk
