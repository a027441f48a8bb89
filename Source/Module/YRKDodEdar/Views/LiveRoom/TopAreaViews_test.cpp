// The top area's own views: the coin ticket badge (texts, the row's layout, what an update keeps,
// the tap) and the member strip (names, level styles, the own entry, landscape, taps).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DodEdarLumiTicketView.h"
#include "DodEdarUserlistView.h"
#include "YRKLTUIUtil.h"

namespace yrk {
namespace TopAreaViews_test {

// ---------------------------------------------------------------------- ticket badge

struct TapCounter : DodEdarLumiTDelegate {
  // Counts calls, so a test can tell a tap that was ignored from one that was reported.
  int taps = 0;
  void dodedarLumiTicketSelect(DodEdarLumiTicketView&) override { ++taps; }
};

TEST(DodEdarLumiTicketViewTest, UpdatesAsATable) {
  struct Case {
    const char* what;
    int64_t coins;
    int32_t rank;
    const char* tag;
    const char* coinsText;
    const char* rankText;
    const char* tagText;
  };
  // -1 stands for a value not known yet and shows as "--" on a new badge, whereas 0 is a real
  // value and shows as "0". Large totals keep all their digits, and a tag is cut to eight
  // characters.
  for (const Case& c : {Case{"new badge", -1, -1, "", "--币", "--名", ""},
                        Case{"zero coins and rank", 0, 0, "", "0币", "0名", ""},
                        Case{"big total", 1234567, 3, "", "1234567币", "3名", ""},
                        Case{"ten-character tag", 12, 1, "一二三四五六七八九十", "12币", "1名", "一二三四五六七八"}}) {
    SCOPED_TRACE(c.what);
    // Each case needs its own badge: on one that already shows coins, -1 keeps the old text
    // instead of "--".
    auto badge = DodEdarLumiTicketView::initWithFrame({5, 81, 87, 29});
    badge->resetViewWithNum(c.coins, "https://h.example/c?id=1", "anchor02", c.tag, "ff0000");
    badge->resetOwnerSortNum(c.rank);
    EXPECT_EQ(badge->ticketLabel()->text(), c.coinsText);
    EXPECT_EQ(badge->coinLabel()->text(), c.rankText);
    EXPECT_EQ(badge->lumiTagLabel()->text(), c.tagText);
  }
}

TEST(DodEdarLumiTicketViewTest, TheRowLaysOutFromTheTagToTheCoins) {
  auto badge = DodEdarLumiTicketView::initWithFrame({5, 81, 87, 29});
  // The pill starts 20 points left of the badge and is 20 wider, so its right edge still meets the
  // badge's at 87.
  EXPECT_EQ(badge->bgView()->frame(), (gfx::Rect{-20, 0, 107, 29}));
  badge->resetViewWithNum(880, "https://h.example/c?id=1", "anchor02", "年度盛典", "");
  badge->resetOwnerSortNum(12);
  // Expected widths come from the badge's own measuring function, so the test holds whatever the
  // font's metrics are.
  const double tagWidth = DodEdarLumiTicketView::textWidth("年度盛典");
  EXPECT_EQ(badge->lumiTagLabel()->frame().width(), tagWidth);
  EXPECT_EQ(badge->lumiTagLabel()->textColor(), YRKLTUIUtil::colorWithHexStr("ffffff"));
  const gfx::Rect rank = badge->coinLabel()->frame();
  // The row starts 3 points in, and a gap of 10 follows the tag.
  EXPECT_EQ(rank.x(), 3 + tagWidth + 10);
  EXPECT_EQ(rank.width(), DodEdarLumiTicketView::textWidth("12名"));
  const gfx::Rect coins = badge->ticketLabel()->frame();
  EXPECT_EQ(coins.x(), rank.maxX() + 10);
  // Pill, badge and button all end 30 points after the coins. They have to grow together: a button
  // left at the old width would leave part of a longer row without a tap.
  EXPECT_EQ(badge->bgView()->frame().width(), coins.maxX() + 30);
  EXPECT_EQ(badge->frame().width(), coins.maxX() + 30);
  EXPECT_EQ(badge->button()->frame().width(), coins.maxX() + 30);
  // The same tag again leaves the rank where it was.
  badge->resetViewWithNum(881, "", "", "年度盛典", "");
  // The x is compared with the rank's frame saved before the second update, so a shift by a
  // repeated tag would show.
  EXPECT_EQ(badge->coinLabel()->frame().x(), rank.x());
}

TEST(DodEdarLumiTicketViewTest, APushWithoutAnAddressKeepsTheContributionPage) {
  auto counter = std::make_shared<TapCounter>();
  auto badge = DodEdarLumiTicketView::initWithFrame({5, 81, 87, 29});
  badge->setDelegate(counter);
  // Tapped before any data has come, when there is no page to open yet.
  badge->buttonClick();
  EXPECT_EQ(counter->taps, 0) << "a badge without an address and a name does nothing";
  badge->resetViewWithNum(100, "https://h.example/c?id=1", "anchor02", "", "");
  badge->resetViewWithNum(120, "", "", "", "");
  // With -1 coins the push is ignored as a whole: its address and name differ from the stored
  // ones, yet the checks below find the first address, the first name and the 120 of the push
  // before.
  badge->resetViewWithNum(-1, "https://h.example/other", "someone", "", "");
  EXPECT_EQ(badge->jumpUrl(), "https://h.example/c?id=1");
  EXPECT_EQ(badge->name(), "anchor02");
  EXPECT_EQ(badge->ticketLabel()->text(), "120币");
  badge->setBGViewHidden(true);
  EXPECT_TRUE(badge->bgView()->isHidden());
  // Goes through the button's own event rather than buttonClick, so it also proves that the button
  // is still wired once the pill is hidden.
  badge->button()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_EQ(counter->taps, 1) << "the hidden pill leaves the button working";
}

// ---------------------------------------------------------------------- member strip

IMTopAccount member(const std::string& account, const std::string& name, const std::string& level,
                    const std::string& img = "", const std::string& url = "") {
  // The order changes here: the helper takes the level before the picture, while the entry takes
  // the picture and address first and the level last.
  return IMTopAccount(account, name, img, url, 0, level);
}

TEST(DodEdarUserlistViewCellTest, NamesAreCutToTwoCharacters) {
  struct Case {
    const char* account;
    const char* name;
    const char* shown;
  };
  // A name wins over the account; the account stands in only without a name, so "fan01" shows as
  // "fa". Text of exactly two characters stays whole.
  for (const Case& c : {Case{"fan01", "老王看盘", "老王"}, Case{"fan01", "小美", "小美"}, Case{"fan01", "", "fa"},
                        Case{"ab", "", "ab"}, Case{"$g1", "游客", "游客"}}) {
    EXPECT_EQ(DodEdarUserlistViewCell::shownName(member(c.account, c.name, "")), c.shown) << c.name << c.account;
  }
}

TEST(DodEdarUserlistViewCellTest, LevelsStyleTheRingTheNameAndTheBadge) {
  struct Case {
    const char* level;
    bool badge;
    const char* color;  // nullptr: white
    double ring;
    gfx::Size size;
  };
  auto cell = std::make_shared<DodEdarUserlistViewCell>();
  // One cell filled in turn, as the strip reuses them: a plain member after a level-100 one
  // loses the colours.
  for (const Case& c : {Case{"100", true, "777ff4", 1.5, {20, 15}}, Case{"", false, nullptr, 1, {}},
                        Case{"101", true, "f39362", 1.5, {20, 15}}, Case{"-1", false, nullptr, 1, {}},
                        Case{"102", true, "ffcb2d", 1.5, {20, 15}}, Case{"0", false, nullptr, 1, {}},
                        Case{"7", true, nullptr, 1, {15, 11}}}) {
    SCOPED_TRACE(c.level);
    // Portrait, so the name label is visible and a hidden badge can only come from the level.
    cell->fill(member("fan01", "老王", c.level), false, gfx::Image());
    const gfx::Color color = c.color ? YRKLTUIUtil::colorWithHexStr(c.color) : gfx::Color::white();
    EXPECT_EQ(cell->levelView()->isHidden(), !c.badge);
    EXPECT_EQ(cell->nameLabel()->textColor(), color);
    EXPECT_EQ(cell->imgView()->layer()->borderColor(), color);
    EXPECT_EQ(cell->imgView()->layer()->borderWidth(), c.ring);
    if (c.badge) {
      // The frame is checked only for a visible badge, because fill leaves the frame of a hidden
      // one as the previous member set it.
      const gfx::Rect b = cell->levelView()->frame();
      EXPECT_EQ(b.size, c.size);
      // 35 is the avatar's width: a 20 wide badge starts at 15 and a 15 wide one at 20, and both
      // end at the same edge.
      EXPECT_EQ(b.maxX(), 35) << "at the avatar's lower right corner";
    }
  }
}

TEST(DodEdarUserlistViewCellTest, LandscapeHidesTheNameButKeepsALevelBadge) {
  auto cell = std::make_shared<DodEdarUserlistViewCell>();
  cell->fill(member("fan01", "老王", "5"), true, gfx::Image());
  EXPECT_TRUE(cell->nameLabel()->isHidden());
  EXPECT_FALSE(cell->levelView()->isHidden());
  // The same cell again, so the badge of the level 5 member has to be hidden, not merely never
  // shown.
  cell->fill(member("fan02", "小美", ""), true, gfx::Image());
  EXPECT_TRUE(cell->nameLabel()->isHidden());
  EXPECT_TRUE(cell->levelView()->isHidden());
}

struct SelectRecorder : DodEdarUserlistViewDelegate {
  std::vector<int32_t> taps;
  void listViewDidSelect(DodEdarUserlistView&, int32_t index) override { taps.push_back(index); }
};

// Reduces the strip's list to its accounts in order, which is enough to see both the position and
// the number of own entries.
std::vector<std::string> accounts(const DodEdarUserlistView& strip) {
  std::vector<std::string> out;
  for (const auto& m : strip.listArray()) out.push_back(m.account());
  return out;
}

TEST(DodEdarUserlistViewTest, TheOwnEntryComesFirstOnce) {
  auto strip = DodEdarUserlistView::initWithFrame({0, 0, 200, 66});
  // The image text "default" marks this as the own entry, so later calls can find it by the image
  // as well as by the account.
  const IMTopAccount own = member("me", "我", "3", "default");
  // Nothing in the list and nothing in the data: the own entry becomes the whole list.
  strip->insertOwnerInfo(own, {});
  EXPECT_EQ(accounts(*strip), (std::vector<std::string>{"me"}));
  // Here "me" comes from the data without the "default" image, so it is matched by its account and
  // dropped before the own entry goes in front.
  strip->insertOwnerInfo(own, {member("a", "甲", ""), member("me", "我", "3"), member("b", "乙", "")});
  EXPECT_EQ(accounts(*strip), (std::vector<std::string>{"me", "a", "b"}));
  // No new data keeps the three members; "me" is taken out and put back, so it isn't doubled.
  strip->insertOwnerInfo(own, {});
  EXPECT_EQ(accounts(*strip), (std::vector<std::string>{"me", "a", "b"})) << "the earlier own entry goes first";
  strip->resetListViewWithData({member("c", "丙", "")});
  EXPECT_EQ(accounts(*strip), (std::vector<std::string>{"c"}));
}

TEST(DodEdarUserlistViewTest, ATapOnAnAvatarReportsItsIndex) {
  auto recorder = std::make_shared<SelectRecorder>();
  auto strip = DodEdarUserlistView::initWithFrame({0, 0, 200, 66});
  strip->setDelegate(recorder);
  strip->resetListViewWithData({member("a", "甲", "1"), member("b", "乙", ""), member("c", "丙", "")});
  auto& list = *strip->listView();
  // The strip is in no window here, so the layout pass is asked for by hand before items are
  // located and tapped.
  list.layoutSubviews();
  // The second item starts after one avatar and one gap: 35 + 10 = 45.
  EXPECT_EQ(list.layout().frameForItemAtIndexPath({0, 1}), (gfx::Rect{45, 0, 35, 50}));
  list.tapItemAtIndexPath({0, 0});
  list.tapItemAtIndexPath({0, 2});
  // The indexes arrive in the order of the taps, counted from 0 in the list.
  EXPECT_EQ(recorder->taps, (std::vector<int32_t>{0, 2}));
}

}  // namespace TopAreaViews_test
}  // namespace yrk
