// The buy hall's row: what each game's row shows, when it listens to the hall's ticks, the
// jackpot in Chinese units, and the countdown on the server's clock.
#include <gtest/gtest.h>

#include <string>

#include "BuyHallTableViewCell.h"
#include "Foundation/Clock.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/Json.h"
#include "Foundation/RunLoop.h"
#include "YRKLTReplyClasses.h"

namespace yrk {
namespace BuyHallTableViewCell_test {

constexpr double kNoon = 1735689600 + 12 * 3600;  // 2025-01-01 12:00 UTC

std::string at(double offset) {
  return fnd::DateFormatter::format(fnd::Date(kNoon + offset), "yyyy-MM-dd HH:mm:ss");
}

// A reply as the server sends it; each game's deadline `deadlineIn` seconds after noon.
std::shared_ptr<YRKLTInterface209SubType101> reply(double deadlineIn, const std::string& surplus = "123456789",
                                                   double serverAhead = 0) {
  fnd::Value data = fnd::Value::dictionary();
  for (const char* key : {"ssq", "dlt", "quick3", "porker3", "jczq", "jclq", "bd", "zc14", "zc9", "jxsyxw", "ps", "pw",
                          "qlc", "qxc", "sd"}) {
    data.set(key, fnd::Value::dictionary({{"Code", key},
                                          {"Title", std::string(key) + "的口号"},
                                          {"Phase", "2025001"},
                                          {"DeadLine", at(deadlineIn)},
                                          {"IsClosed", std::string(key) == "qxc" ? "1" : "0"},
                                          {"IsTonight", std::string(key) == "ssq" ? "1" : "0"},
                                          {"PlusAward", std::string(key) == "jclq" ? "1" : "0"},
                                          {"Surplus", surplus},
                                          {"Matchs", fnd::Value::array({fnd::Value::dictionary(
                                                         {{"HomeName", "湖人"}, {"AwayName", ""}})})}}));
  }
  auto r = std::make_shared<YRKLTInterface209SubType101>();
  r->parserFromData(data, fnd::Value::dictionary({{"serverTime", at(serverAhead)}}));
  return r;
}

class BuyHallCell : public ::testing::Test {
 protected:
  void SetUp() override { clock->setWallTime(kNoon); }
  std::shared_ptr<BuyHallTableViewCell> filled(const std::shared_ptr<YRKLTInterface209SubType101>& r, int64_t type) {
    auto cell = std::make_shared<BuyHallTableViewCell>();
    cell->setBuyHallObj(r);
    cell->setLotteryType(type);
    return cell;
  }
  fnd::ScopedVirtualClock clock;
};

TEST_F(BuyHallCell, EachGameShowsItsNameLinesAndBadges) {
  const auto r = reply(7200);
  struct Case {
    int64_t type;
    const char* name;
    std::string second, third;
    bool tonight, plus, closed, single;
  } cases[] = {
      {2, "双色球", "奖池滚存：1亿2345万", "距2025001期截止： 2小时00分", true, false, false, false},
      {1, "福彩3D", "sd的口号", "距2025001期截止： 2小时00分", false, false, false, false},
      {7, "七星彩", "qxc的口号", "距2025001期截止： 2小时00分", false, false, true, false},
      {101, "胜负彩", "zc14的口号", "距2025001期截止： 2小时00分", false, false, false, false},
      {113, "北京单场", "bd的口号", "热门赛事:--vs湖人", false, false, false, false},
      {122, "竞彩足球", "jczq的口号", "热门赛事:--vs湖人", false, false, false, true},
      {133, "竞彩篮球", "jclq的口号", "热门赛事:--vs湖人", false, true, false, false},
      {205, "快3", "quick3的口号", "距2025001期截止： 2小时00分", false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    auto cell = filled(r, c.type);
    EXPECT_EQ(cell->labelTitle()->text(), c.name);
    EXPECT_EQ(cell->labelSubTitle()->text(), c.second);
    EXPECT_EQ(cell->labelDetail()->text(), c.third);
    EXPECT_EQ(!cell->tonightKJ()->isHidden(), c.tonight);
    EXPECT_EQ(!cell->plusAwardView()->isHidden(), c.plus);
    EXPECT_EQ(!cell->closeOverlay()->isHidden(), c.closed);
    EXPECT_EQ(!cell->dgIcon()->isHidden(), c.single);
    EXPECT_FALSE(cell->iconView()->image().isNull());
  }
  // A type of no game: "---", no icon, and it keeps nothing counting.
  auto other = filled(r, 999);
  EXPECT_EQ(other->labelTitle()->text(), "---");
  EXPECT_TRUE(other->iconView()->image().isNull());
  EXPECT_FALSE(other->isListening());
}

// The lines hang from the icon's top: the name's top at the icon's top, the second line 5 and
// the third 3 points under the line above, the badges' tops at the name's top (the new-game
// badge 5 points above it), placed after the name.
TEST_F(BuyHallCell, TheNameAndBadgesHangFromTheIconsTop) {
  const auto r = reply(7200);
  for (int64_t type : {2, 133, 205, 999}) {
    SCOPED_TRACE(type);
    auto cell = filled(r, type);
    cell->layoutIfNeeded();
    const auto in = [&](const ui::View& v) { return v.convertRectToView(v.bounds(), cell.get()); };
    const gfx::Rect icon = in(*cell->iconView()), name = in(*cell->labelTitle());
    const gfx::Rect second = in(*cell->labelSubTitle()), third = in(*cell->labelDetail());
    EXPECT_EQ(icon, (gfx::Rect{13, 5 + (72 - 50) / 2.0, 50, 50}));
    EXPECT_DOUBLE_EQ(name.y(), icon.y());
    EXPECT_DOUBLE_EQ(name.x(), icon.maxX() + 17);
    EXPECT_DOUBLE_EQ(second.y(), name.maxY() + 5);
    EXPECT_DOUBLE_EQ(third.y(), second.maxY() + 3);
    double x = name.maxX() + 12;
    for (const auto& badge : {cell->plusAwardView(), cell->tonightKJ()}) {
      const gfx::Rect b = in(*badge);
      EXPECT_DOUBLE_EQ(b.y(), name.y());
      if (badge->isHidden()) continue;
      EXPECT_DOUBLE_EQ(b.x(), x);
      x += b.width() + 5;
    }
    EXPECT_DOUBLE_EQ(in(*cell->dgIcon()).y(), name.y());
    EXPECT_EQ(cell->plusAwardView()->frame().size, (gfx::Size{52, 18}));
  }
}

TEST_F(BuyHallCell, ListensToTicksOnlyWhileTheDeadlineMatters) {
  struct Case {
    int64_t type;
    double deadlineIn;
    bool listens;
  } cases[] = {{2, 7200, false}, {2, 59 * 60, true}, {2, -5, true}, {205, 7200, true}, {207, 7200, true},
               {131, 60, false}};
  for (const auto& c : cases) {
    auto cell = filled(reply(c.deadlineIn), c.type);
    EXPECT_EQ(cell->isListening(), c.listens) << c.type << " at " << c.deadlineIn;
    if (c.type == 131) { EXPECT_FALSE(cell->deadLine()) << "sports rows count nothing down"; }
  }
  // A reused cell stops listening for its previous row.
  auto cell = filled(reply(7200), 205);
  cell->setLotteryType(2);
  EXPECT_FALSE(cell->isListening());
}

TEST_F(BuyHallCell, JackpotsReadInChineseUnits) {
  struct Case {
    const char* surplus;
    const char* line;
  } cases[] = {{"123456789", "奖池滚存：1亿2345万"}, {"5000", "奖池滚存：5000元"}, {"", "奖池滚存：--"}};
  for (const auto& c : cases) EXPECT_EQ(filled(reply(7200, c.surplus), 4)->labelSubTitle()->text(), c.line);
}

TEST_F(BuyHallCell, CountsDownOnTheServersClock) {
  // The server's clock is ten minutes ahead: its deadline 20 minutes after its noon is ten
  // minutes away on the device.
  const auto ahead = reply(20 * 60, "1", 10 * 60);  // the hall keeps its reply
  auto cell = filled(ahead, 205);
  EXPECT_EQ(cell->labelDetail()->text(), "距2025001期截止：10分00秒");
  // The selling hours are the server's too.
  EXPECT_DOUBLE_EQ(cell->lotteryBeginTime().timeIntervalSince1970(), kNoon - 3 * 3600 - 600);
  EXPECT_DOUBLE_EQ(cell->lotteryEndTime().timeIntervalSince1970(), kNoon + 10 * 3600 + 35 * 60 - 600);
  // A deadline passed shows the closed line at once.
  EXPECT_EQ(filled(reply(-1), 1)->labelDetail()->text(), BuyHallTableViewCell::kClosedText);
}

}  // namespace BuyHallTableViewCell_test
}  // namespace yrk
