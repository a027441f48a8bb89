// The plan page's views filled from replies: the subscription panel's fill buttons by the shares
// left, the message that stands for hidden content, the organiser's row (the record beside the
// organiser, the commission) and the user's own shares and winnings as the header shows them.
#include "YRKLTSolutionViews.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Foundation/Json.h"
#include "YRKLTPlanReplies.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "YRKLTAttributedViews.h"
#include "YRKLTHistoryResultView.h"
#include "YRKLTProgressView.h"

namespace yrk {
namespace YRKLTSolutionViews_test {

// Runs the body through the reply's own parser, so a case writes just the JSON fields it needs and
// the views get an object filled the way the parser fills it.
std::shared_ptr<YRKLTInterface208SubType1101> reply(const std::string& body) {
  auto r = std::make_shared<YRKLTInterface208SubType1101>();
  r->parserFromData(fnd::json::parse(body), fnd::Value::dictionary());
  return r;
}

// Keeps each reported pair of bought and guaranteed shares in call order. One recorder serves the
// panels of the whole test, so a report sent by a fill button would show up in the final list as
// an extra pair.
class RecordingDelegate : public YRKLTSolutionPayViewDelegate {
 public:
  std::vector<std::pair<uint64_t, uint64_t>> calls;
  void solutionPayView(YRKLTSolutionPayView&, uint64_t buy, uint64_t guarantee) override { calls.push_back({buy, guarantee}); }
};

// With 3 of 10 shares bought, 7 are left: a third is 2.33 and is cut to 2, a half is 3.5 and goes
// up to 4. With 1 left, a third is 0 but a half is still 1. With 12 of 10 bought, the unsigned
// remainder has to stop at 0 instead of wrapping to a huge number.
TEST(LotteryPlanViews, PanelFillsAThirdAHalfOrAllOfTheSharesLeft) {
  struct Case {
    const char* body;
    std::string third, half, all;
  } cases[] = {
      {R"({"ProjectInfo":{"TotalAmount":10,"BuyedAmount":3}})", "2", "4", "7"},
      {R"({"ProjectInfo":{"TotalAmount":10,"BuyedAmount":9}})", "0", "1", "1"},
      {R"({"ProjectInfo":{"TotalAmount":10,"BuyedAmount":12}})", "0", "0", "0"},
  };
  auto delegate = std::make_shared<RecordingDelegate>();
  for (const auto& c : cases) {
    // A new panel for each case, because the first checks need one that has had no reply yet.
    auto panel = std::make_shared<YRKLTSolutionPayView>(gfx::Rect{0, 0, 375, 80}, delegate, nullptr);
    for (int64_t tag : {1011, 1012, 1013}) {
      panel->buttonAction(tag);
      EXPECT_EQ(panel->buyTF()->text(), "0") << "before a reply every fill is 0";
    }
    panel->updateData(reply(c.body));
    panel->buttonAction(1011);
    EXPECT_EQ(panel->buyTF()->text(), c.third) << c.body;
    panel->buttonAction(1012);
    EXPECT_EQ(panel->buyTF()->text(), c.half) << c.body;
    panel->buttonAction(1013);
    EXPECT_EQ(panel->buyTF()->text(), c.all) << c.body;
  }
  auto panel = std::make_shared<YRKLTSolutionPayView>(gfx::Rect{0, 0, 375, 80}, delegate, nullptr);
  // Tag 1003 reports the typed amount. Empty text, letters and a 20-digit number beyond the range
  // of uint64_t are each reported as 0, and 12 arrives as typed; the guarantee is 0 throughout.
  for (const char* typed : {"", "abc", "12", "99999999999999999999"}) {
    panel->buyTF()->setText(typed);
    panel->buttonAction(1003);
  }
  EXPECT_EQ(delegate->calls, (std::vector<std::pair<uint64_t, uint64_t>>{{0, 0}, {0, 0}, {12, 0}, {0, 0}}));
}

TEST(LotteryPlanViews, TextsOfHiddenContentCommissionAndOwnShares) {
  // When the content may not be visited, the refuse code picks the text. When it may, the bet type
  // does: -1 and 3 have a message and 1 gives an empty one.
  struct Message {
    const char* bet;
    const char* text;
  } messages[] = {
      {R"({"IsCanVisit":false,"RefuseCode":2})", "此方案截止后才能查看！"},
      {R"({"IsCanVisit":false,"RefuseCode":3})", "此方案跟单后才能查看！"},
      {R"({"IsCanVisit":false,"RefuseCode":5})", "此方案保密！"},
      {R"({"IsCanVisit":true,"BetTypeId":-1})", "此方案为先发后补，方案暂未补充！"},
      {R"({"IsCanVisit":true,"BetTypeId":3})", "此方案为单式投注，请登录网页查看！"},
      {R"({"IsCanVisit":true,"BetTypeId":1})", ""},
  };
  // Each bet is wrapped in a BetDescription object, so messageFor gets a description that went
  // through the parser.
  for (const auto& m : messages)
    EXPECT_EQ(YRKLTSolutionContentCell::messageFor(*reply(std::string(R"({"BetDescription":)") + m.bet + "}")->betDescription),
              m.text)
        << m.bet;

  // The commission is the winnings times the rate, 2000 * 0.05 = 100.00, and shows at step 6; the
  // first plan has winnings and a rate too, but at step 5 it still gives "--". Own shares are
  // summed, 20 + 5 = 25.00, as are own winnings, 950.5 + 237.63 = 1,188.13. The first two plans
  // show that a WinedAmount in a join record is not enough to show a bonus, and that a sum of 0
  // shares has its own text.
  struct Plan {
    const char* body;
    std::string commission, subscribed, bonus;
  } plans[] = {
      {R"({"ProjectInfo":{"SysProcessStepId":5,"WinAmount":100,"CommisionRate":0.05,"IsWined":1},
           "MyJoinInfo":[{"Amount":0,"WinedAmount":3}]})", "--", "未认购", "0.00元"},
      {R"({"ProjectInfo":{"SysProcessStepId":1},"MyJoinInfo":[{"Amount":20,"WinedAmount":8}]})", "--", "20.00元", "0.00元"},
      {R"({"ProjectInfo":{"SysProcessStepId":6,"WinAmount":2000,"CommisionRate":0.05,"IsWined":1},
           "MyJoinInfo":[{"Amount":20,"WinedAmount":950.5},{"Amount":5,"WinedAmount":237.63}]})", "100.00元", "25.00元", "1,188.13元"},
  };
  for (const auto& p : plans) {
    const auto r = reply(p.body);
    EXPECT_EQ(YRKLTSolutionOrganizerCell::commissionText(*r), p.commission) << p.body;
    EXPECT_EQ(YRKLTMySubscriptionHeaderView::subscriptionText(*r), p.subscribed) << p.body;
    EXPECT_EQ(YRKLTMySubscriptionHeaderView::bonusText(*r), p.bonus) << p.body;
  }
}

TEST(LotteryPlanViews, TheMessageRowShowsTheReplysMessageOrTheOneGivenAndKeepsItWithoutABet) {
  // The row places its picture and field by shares of the screen width, so the expected frames are
  // worked out from the same width instead of being fixed numbers.
  const double w = ui::Screen::main().bounds().width();
  YRKLTSolutionContentCell cell(ui::TableViewCellStyle::Default, "identifierSolutionContent");
  EXPECT_EQ(cell.reuseIdentifier(), "identifierSolutionContent");
  EXPECT_EQ(cell.selectionStyle(), ui::TableViewCellSelectionStyle::None);
  EXPECT_EQ(cell.contentView()->backgroundColor(), gfx::Color::fromRGB(255, 231, 197));
  EXPECT_FALSE(cell.messageTF()->isUserInteractionEnabled()) << "the message cannot be edited";
  EXPECT_EQ(cell.messageTF()->textColor(), gfx::Color::fromRGB(180, 137, 69));
  EXPECT_EQ(cell.emoticonIV()->frame(), (gfx::Rect{0.2 * w, 10, 24, 29}));
  // One cell through every step, as the table reuses it; a step without a bet description or a
  // message leaves the row as the step before left it.
  struct Step {
    const char* body;  // null: no reply; empty: a reply without a bet description
    std::optional<std::string> message;
    std::string text;
    // Stays true once a message has been shown, even in the last step, where the text becomes
    // empty.
    bool emoticon;
    // The field is 30 high until the first message arrives and 50 from then on.
    double fieldHeight;
  } steps[] = {
      {nullptr, std::nullopt, "", false, 30},
      {"", std::nullopt, "", false, 30},
      {R"({"BetDescription":{"IsCanVisit":false,"RefuseCode":2}})", std::nullopt, "此方案截止后才能查看！", true, 50},
      {nullptr, std::nullopt, "此方案截止后才能查看！", true, 50},
      {"", std::nullopt, "此方案截止后才能查看！", true, 50},
      {R"({"BetDescription":{"IsCanVisit":false,"RefuseCode":3}})", std::string("暂无数据"), "暂无数据", true, 50},
      {nullptr, std::string("无结果，换个关键字试试"), "无结果，换个关键字试试", true, 50},
      {R"({"BetDescription":{"IsCanVisit":true,"BetTypeId":3}})", std::nullopt, "此方案为单式投注，请登录网页查看！", true, 50},
      {R"({"BetDescription":{"IsCanVisit":true,"BetTypeId":1}})", std::nullopt, "", true, 50},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(std::string(s.body ? s.body : "no reply") + " / " + s.message.value_or("no message"));
    // Three inputs come out of one pointer: null gives no reply, an empty string gives a reply
    // parsed from an empty object, and other text is parsed as it stands.
    auto r = s.body ? reply(*s.body ? s.body : "{}") : nullptr;
    // Clears the description by hand, so the step does not depend on what the parser makes of an
    // object without that key.
    if (r && !*s.body) r->betDescription = nullptr;
    cell.updateData(r, s.message);
    EXPECT_EQ(cell.messageTF()->text(), s.text);
    EXPECT_EQ(cell.emoticonIV()->isHidden(), !s.emoticon);
    EXPECT_EQ(cell.messageTF()->frame(), (gfx::Rect{0.35 * w, 0, 0.6 * w, s.fieldHeight}));
  }
  // A fresh cell, since the one above still holds earlier text. Code 9 is not among the codes
  // tested above and gets the same text as code 5.
  YRKLTSolutionContentCell plain(ui::TableViewCellStyle::Default, "identifierSolutionContent");
  plain.updateData(reply(R"({"BetDescription":{"IsCanVisit":false,"RefuseCode":9}})"));
  EXPECT_EQ(plain.messageTF()->text(), "此方案保密！") << "a reply alone gives its own message";
}

// The position of a digit in Scores picks the picture and its value the count: "2010" gives two of
// the first kind and one of the third, "0001" gives one of the fourth, and zeros add no entry, so
// "000" leaves the record empty.
TEST(LotteryPlanViews, TheOrganiserRowPutsTheRecordBesideTheOrganiserAndAReusedRowDropsTheLastOne) {
  using Icons = std::vector<std::pair<std::string, int>>;
  struct Case {
    const char* body;
    const char* organiser;
    Icons icons;
    const char* record;
    const char* commission;
  } cases[] = {
      {R"({"ProjectInfo":{"SysProcessStepId":6,"WinAmount":2000,"CommisionRate":0.05},
           "CreaterInfo":{"UserName":"澄心","Scores":"2010","WinedAmount":12880,"WinedCount":7}})",
       "澄心", {{"level_crownA.png", 2}, {"level_moonA.png", 1}}, "12880元          7次", "100.00元"},
      {R"({"ProjectInfo":{"SysProcessStepId":3},"CreaterInfo":{"UserName":"绿茵客","Scores":"0001"}})", "绿茵客",
       {{"level_starA.png", 1}}, "0元          0次", "--"},
      {R"({"ProjectInfo":{"SysProcessStepId":3},"CreaterInfo":{"UserName":"新人","Scores":"000"}})", "新人", {},
       "0元          0次", "--"},
  };
  const double w = ui::Screen::main().bounds().width();
  YRKLTSolutionOrganizerCell cell(ui::TableViewCellStyle::Default, "identifierOrganizer");
  const auto record = cell.historyResultView();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->frame(), (gfx::Rect{w - 0.46 * w, 0, 0.46 * w, 25})) << "on the organiser's line, at its right";
  EXPECT_EQ(record->imageLevel(), 2);
  EXPECT_LE(cell.organizerLabel()->frame().maxX(), record->frame().x()) << "the name stops where the record begins";
  // A null reply must be accepted on a fresh row and leave the record without icons.
  cell.updateData(nullptr);
  EXPECT_TRUE(record->icons().empty());
  // One cell for every case, as the table reuses it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.organiser);
    cell.updateData(reply(c.body));
    EXPECT_EQ(cell.organizerLabel()->text(), c.organiser);
    EXPECT_EQ(cell.winHistoryLabel()->text(), c.record);
    // Reduced to name and count for the comparison, because an icon also carries a frame, which is
    // checked separately below.
    Icons icons;
    for (const auto& icon : record->icons()) icons.emplace_back(icon.image, icon.count);
    EXPECT_EQ(icons, c.icons);
    if (!record->icons().empty()) {
      // Each kind of icon takes 17 points and the group ends 3 points before the right edge. On a
      // 375-point screen the record is 172.5 wide, so two kinds start at floor(172.5 - 34 - 3) =
      // 135. The size counts kinds, not the number drawn beside each.
      EXPECT_EQ(record->icons().front().frame.x(), std::floor(0.46 * w - 17.0 * static_cast<double>(icons.size()) - 3));
    }
    const auto& commission = cell.commissionAmountLabel()->attriString();
    // Stops the test here when there is no string, since the next lines dereference it.
    ASSERT_TRUE(commission);
    EXPECT_EQ(commission->string(), c.commission);
    EXPECT_EQ(commission->attributesAt(0).font->pointSize(), 16);
    // An amount is red with a small last character, while the "--" placeholder has neither the
    // colour nor the second size.
    const bool money = std::string(c.commission) != "--";
    EXPECT_EQ(commission->attributesAt(0).foregroundColor == gfx::Color::fromRGB(220, 40, 40), money);
    EXPECT_EQ(commission->attributesAt(commission->length() - 1).font->pointSize(), money ? 12 : 16) << "元 is smaller";
  }
}

// Type 2 puts a red mark before the amount. The time loses its year and seconds, and text that is
// no time gives an empty string instead of a wrong date.
TEST(LotteryPlanViews, SubscriptionRowsMarkGuaranteesAndShowWinningsInRed) {
  struct Case {
    int32_t type;
    double amount, won;
    std::string time, amountText, bonusText, timeText;
    bool guaranteeRed;
  } cases[] = {
      {2, 50, 0, "2025-01-01 10:20:30", "[保] 50.00元", "0.00元", "01-01 10:20", true},
      {1, 1234.5, 88.8, "2025-12-31 23:59:00", "1,234.50元", "88.80元", "12-31 23:59", false},
      {1, 5, 0, "not a time", "5.00元", "0.00元", "", false},
  };
  const gfx::Color red = gfx::Color::fromRGB(220, 40, 40);
  for (const auto& c : cases) {
    YRKLTMyJoinInfo join;
    join.type = c.type;
    join.amount = c.amount;
    join.winedAmount = c.won;
    join.time = c.time;
    const auto amount = YRKLTMySubscriptionInfoCell::amountText(join);
    const auto bonus = YRKLTMySubscriptionInfoCell::bonusText(join);
    EXPECT_EQ(amount.string(), c.amountText);
    EXPECT_EQ(bonus.string(), c.bonusText);
    EXPECT_EQ(YRKLTMySubscriptionInfoCell::timeText(join), c.timeText);
    // Looking at the first character is enough: it belongs to the mark when there is one and to
    // the plain amount otherwise.
    EXPECT_EQ(amount.attributesAt(0).foregroundColor == red, c.guaranteeRed) << c.amountText;
    EXPECT_EQ(bonus.attributesAt(0).foregroundColor, red) << "the winnings are red";
    EXPECT_NE(bonus.attributesAt(bonus.length() - 1).foregroundColor, red) << "but not their 元";
    EXPECT_EQ(bonus.attributesAt(0).font->pointSize(), 16);
  }
  // Without a join record the number stays empty even though 1 is passed; with one, the same
  // number is shown.
  YRKLTMySubscriptionInfoCell cell;
  cell.updateData(nullptr, 1);
  EXPECT_EQ(cell.numberLabel()->text(), "");
  auto join = std::make_shared<YRKLTMyJoinInfo>();
  cell.updateData(join, 1);
  EXPECT_EQ(cell.numberLabel()->text(), "1");
}

// Angles are in degrees, 3.6 for each percent, and the circle runs from -90 at the top to 270. The
// bought part grows from the start and the guarantee ends at 270: with 30 and 20 they are -90 to
// -90 + 108 = 18 and 270 - 72 = 198 to 270, and the rest fills 18 to 198.
TEST(LotteryPlanViews, RingArcsShareTheCircleAndRedrawOnlyOnAChange) {
  using Arc = YRKLTProgressView::Arc;
  struct Case {
    double bought, guarantee;
    // An absent part is nullopt, not an arc of no length.
    std::optional<Arc> b, g, rest;
  } cases[] = {
      {80, 40, Arc{-90, 198}, Arc{198, 270}, std::nullopt},  // the guarantee capped at 20 %
      {0, 0, std::nullopt, std::nullopt, Arc{-90, 270}},     // only the grey ring, from the top
      {30, 20, Arc{-90, 18}, Arc{198, 270}, Arc{18, 198}},
      {100, 0, Arc{-90, 270}, std::nullopt, std::nullopt},
      {0, 50, std::nullopt, Arc{90, 270}, Arc{-90, 90}},
  };
  for (const auto& c : cases) {
    const auto a = YRKLTProgressView::arcs(c.bought, c.guarantee);
    EXPECT_EQ(a.bought, c.b) << c.bought << "/" << c.guarantee;
    EXPECT_EQ(a.guarantee, c.g) << c.bought << "/" << c.guarantee;
    EXPECT_EQ(a.rest, c.rest) << c.bought << "/" << c.guarantee;
  }
  YRKLTProgressView ring({0, 0, 52, 52}, 30, 20);
  // The same rates as in the constructor must not count as a change; below, changing one of the
  // two rates is enough for one redraw.
  ring.setBuyRate(30, 20);
  EXPECT_EQ(ring.redraws(), 0);
  ring.setBuyRate(40, 20);
  EXPECT_EQ(ring.redraws(), 1);
}

}  // namespace YRKLTSolutionViews_test
}  // namespace yrk
