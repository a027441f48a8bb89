// The interaction cell: the counter line of each layout from the user and body heights, the
// icon placement, the reply button's showing and its tap reaching the delegate only when it
// answers, the web addresses found in the body and a tap on one reaching the link delegate.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMGGHDTableCell.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKAppContext.h"

namespace yrk {
namespace CMGGHDTableCell_test {

// Fixture that gives each test a fresh cell with known texts on a 375 x 667 screen. The cell is a
// plain member, so it is constructed before SetUp changes the screen metrics; the texts are set
// after that change.
class CMGGHDTableCellTest : public ::testing::Test {
 protected:
  // The screen metrics are reached through the static Screen::main(), so the size is saved first
  // for TearDown to put back; otherwise later tests would run on this one's screen.
  void SetUp() override {
    saved = ui::Screen::main().bounds().size;
    ui::Screen::setMetrics({375, 667}, 1);
    cell.setUserText("投资者甲");
    gfx::TextAttributes a;
    a.font = gfx::Font::systemFont(14);
    cell.setContentText(gfx::AttributedString("今天的行情不错，成交量明显放大，后市值得关注。", a));
    cell.setReplyText("回复：3");
    cell.setScanText("浏览：10");
    cell.setDateText("今日 10:30");
  }
  void TearDown() override { ui::Screen::setMetrics(saved, 1); }
  // Measures the same string SetUp gives the cell, so expected heights follow the platform's font
  // metrics instead of fixed numbers. The two strings must stay equal. The width is the wrapping
  // limit.
  double userHeight(double size, double width) const {
    return gfx::measureText("投资者甲", gfx::Font::systemFont(size), {width, 0}).height;
  }
  gfx::Size saved;
  CMGGHDTableCell cell;
};

// Runs four layouts one after another on the same cell, so each block also checks that a layout
// replaces the frames and fonts the one before it left.
TEST_F(CMGGHDTableCellTest, EachLayoutPutsTheCountersUnderTheBody) {
  const double w = 375, c = cell.contentHeight();
  ASSERT_GT(c, 0);
  cell.setLabelFrameDefault();
  // The user line is measured in 13 points within 355 and capped at 40, so a long name cannot push
  // the body down without limit.
  double u = std::min(userHeight(13, w - 20), 40.0);
  EXPECT_EQ(cell.userLabel()->frame(), (gfx::Rect{10, 6, w - 20, u}));
  // The user line starts at 6 and is u high, so the body begins 5 points below its end.
  EXPECT_EQ(cell.contentLabel()->frame().y(), u + 11);
  // The top of the counter line is cut to a whole point: with u = 16 and c = 34.5 it would be
  // trunc(60.5) = 60.
  EXPECT_EQ(cell.replyLabel()->frame(), (gfx::Rect{10, std::trunc(u + 10 + c), 100, 20}));
  EXPECT_EQ(cell.scanLabel()->frame().x(), 110);
  EXPECT_EQ(cell.dateLabel()->frame().x(), 210);
  EXPECT_EQ(cell.dateLabel()->textAlignment(), gfx::TextAlignment::Right);

  cell.setLabelFrameWithSubTitleWithFont(18);
  // The size passed in reaches the user line alone of the two labels checked; the counter stays at
  // 14.
  EXPECT_EQ(cell.userLabel()->font().pointSize(), 18);
  EXPECT_EQ(cell.replyLabel()->font().pointSize(), 14);

  // The comment page's layout: the comment font size measures the user line within 260.
  cell.setUserText("投资者甲");
  cell.setLabelFrameWithSubTitleShowIcon(std::nullopt);
  // The size comes from the app context because it is a setting; a literal here would fail as soon
  // as the setting differs.
  u = userHeight(YRKAppContext::sharedInstance().pzzjFontSize(), 260);
  EXPECT_EQ(cell.userLabel()->frame(), (gfx::Rect{10, 5, 260, u}));
  // The body height is read again after the layout call, so the expectation does not rest on the
  // value taken at the start of the test.
  const double cBody = cell.contentHeight();
  EXPECT_EQ(cell.contentLabel()->frame(), (gfx::Rect{10, 5 + u + 6, w - 20, cBody}));
  // Three equal columns from the width less 60: (375 - 60) / 3 = 105. The counters then start at
  // 10, 115 and 220, and the date at 3 x 105 - 15 = 300.
  const double k = static_cast<float>((w - 60) / 3);
  // The body ends at 5 + u + 6 + cBody; the counters start 3 points below that, cut to a whole
  // point.
  const double y = std::trunc(5 + u + 6 + cBody + 3);
  EXPECT_EQ(cell.praiseLabel()->frame(), (gfx::Rect{10, y, k, 20}));
  EXPECT_EQ(cell.replyLabel()->frame(), (gfx::Rect{k + 10, y, k, 20}));
  EXPECT_EQ(cell.scanLabel()->frame(), (gfx::Rect{2 * k + 10, y, k, 20}));
  EXPECT_EQ(cell.dateLabel()->frame(), (gfx::Rect{3 * k - 15, y, 70, 20}));
  EXPECT_TRUE(cell.iconView()->isHidden()) << "without an icon the icon view keeps its state";

  const gfx::Image icon = gfx::Image::solidColor(gfx::Color::red(), {14, 14});
  cell.setLabelFrameTractionHomeShowIcon(icon);
  u = userHeight(12, 260);
  // The user line moves right by the icon's width, 10 + 14 = 24, so the icon fits in front of it.
  EXPECT_EQ(cell.userLabel()->frame(), (gfx::Rect{24, 5, 260, u}));
  // The icon's bottom edge is 5 + u, the same as that of the user line, whatever height the font
  // gives.
  EXPECT_EQ(cell.iconView()->frame(), (gfx::Rect{10, 5 + u - 14, 14, 14}));
  EXPECT_FALSE(cell.iconView()->isHidden());
  // Four columns here: 355 / 4 = 88.75, which puts the date at 3 x 88.75 + 10 = 276.25.
  const double m = static_cast<float>((w - 20) / 4);
  EXPECT_EQ(cell.dateLabel()->frame().x(), 3 * m + 10);

  // The counters spread from the middle: g = W/2, h = (g + 60) x 0.35; the user line takes
  // f - 3 but is measured in f.
  cell.setLabelFrameDefaultWithFont(18);
  u = userHeight(18, w - 20);
  // At 375 points g = 187.5 and h = 247.5 x 0.35 = 86.625, so the reply counter starts at 137.5
  // and the scan counter at 209.125.
  const double body = cell.contentHeight(), g = w / 2, h = static_cast<float>((g + 60) * 0.35);
  EXPECT_EQ(cell.userLabel()->font().pointSize(), 15);
  EXPECT_EQ(cell.contentLabel()->font().pointSize(), 16);
  EXPECT_EQ(cell.userLabel()->frame(), (gfx::Rect{10, 6, w - 20, u}));
  EXPECT_EQ(cell.contentLabel()->frame(), (gfx::Rect{10, u + 11, w - 20, body}));
  const double yd = std::trunc(u + 5 + body);
  EXPECT_EQ(cell.replyLabel()->frame(), (gfx::Rect{g - 50, yd, h - 5, 20}));
  EXPECT_EQ(cell.scanLabel()->frame(), (gfx::Rect{g - 65 + h, yd, h, 20}));
  // The h terms cancel in the right edge: (g - 100 + 2h) + (g + 90 - 2h) = 2g - 10, which is 365
  // at this width.
  EXPECT_EQ(cell.dateLabel()->frame(), (gfx::Rect{g - 100 + 2 * h, yd, g + 90 - 2 * h, 20}));
  EXPECT_EQ(cell.praiseLabel()->frame(), (gfx::Rect{20, yd, h, 20}));
  EXPECT_EQ(cell.replyLabel()->font().pointSize(), 14);

  // The marks at 375 points: "更多" centred, the reply button at the right edge.
  EXPECT_EQ(cell.moreLabel()->frame(), (gfx::Rect{167.5, 5, 40, 20}));
  EXPECT_EQ(cell.replyBtn()->frame(), (gfx::Rect{340, 5, 20, 20}));
}

// Covers the button's hidden state through a no, a yes and another no, then the tap with and
// without a handler in the delegate.
TEST_F(CMGGHDTableCellTest, TheReplyButtonShowsOnlyWhenAskedAndReportsItsRow) {
  EXPECT_TRUE(cell.replyBtn()->isHidden());
  cell.setIsCanReply(false);
  EXPECT_TRUE(cell.replyBtn()->isHidden()) << "never shown before the first yes";
  cell.setIsCanReply(true);
  EXPECT_FALSE(cell.replyBtn()->isHidden());
  cell.setIsCanReply(false);
  EXPECT_TRUE(cell.replyBtn()->isHidden());

  // This delegate leaves replyAtIndexPath unset. The cell has to test for that before calling, and
  // the test passes by getting past the tap without a failure.
  auto silent = std::make_shared<CMGGHDTableCellDelegate>();
  cell.setDelegate(silent);
  cell.replyTapped();  // the delegate does not answer: nothing happens

  auto delegate = std::make_shared<CMGGHDTableCellDelegate>();
  std::vector<ui::IndexPath> replies;
  delegate->replyAtIndexPath = [&](const ui::IndexPath& ip) { replies.push_back(ip); };
  cell.setDelegate(delegate);
  // The row must be given before the tap, since the tap itself carries no position.
  cell.setIndexPath({0, 7});
  cell.replyTapped();
  EXPECT_EQ(replies, (std::vector<ui::IndexPath>{{0, 7}}));
}

// Each colour call is checked on a different label, so together they show that the colours reach
// beyond the user line. The two recover calls differ slightly in their grey, 0.569 against 0.5607.
TEST_F(CMGGHDTableCellTest, ColourStatesAndTheMoreMark) {
  cell.setAllLabelGray();
  EXPECT_EQ(cell.userLabel()->textColor(), gfx::Color::gray());
  cell.recoverColor();
  EXPECT_EQ(cell.dateLabel()->textColor(), (gfx::Color{0.569, 0.569, 0.569}));
  cell.recoverColorEx();
  EXPECT_EQ(cell.replyLabel()->textColor(), (gfx::Color{0.5607, 0.5607, 0.5607}));
  EXPECT_EQ(cell.moreLabel()->text(), "更多");
  cell.showMoreLabel();
  EXPECT_FALSE(cell.moreLabel()->isHidden());
  cell.hiddenMoreLable();
  EXPECT_TRUE(cell.moreLabel()->isHidden());
}

TEST(CMGGHDTableCellLinks, AddressesAreFoundByTheirStartAndEndAtTheirLastAddressCharacter) {
  struct Case {
    const char* text;
    // Locations count UTF-16 units, not bytes: in the first case the Chinese character and the
    // space make 2, where UTF-8 bytes would make 4.
    std::vector<std::pair<uint64_t, std::string>> links;  // UTF-16 location, address
  };
  const Case cases[] = {
      {"看 https://n.example/a?b=1，后市", {{2, "https://n.example/a?b=1"}}},
      {"见www.example.com/x. 与 HTTP://A.example/y)", {{1, "www.example.com/x"}, {22, "HTTP://A.example/y"}}},
      {"no links here: http:// and xwww.example.com", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::pair<uint64_t, std::string>> found;
    for (const auto& link : CMGGHDTableCell::linksInText(c.text, gfx::Color::blue())) {
      EXPECT_EQ(link.refContent, link.dspContent);
      found.emplace_back(link.location, link.dspContent);
    }
    // Comparing whole lists also catches a surplus, missing or misordered link.
    EXPECT_EQ(found, c.links);
  }
}

// A finger on the address in the shown row reaches the delegate the owner handed over; a finger
// on the plain text beside it does not.
TEST_F(CMGGHDTableCellTest, ATapOnAnAddressInTheShownRowReachesTheLinkDelegate) {
  struct Links : AttributedLabelExDelegate {
    std::vector<std::string> tapped;
    void attributedLabelExKeywordClick(AttributedLabelEx&, const AttributedLabelExRecord& link) override {
      tapped.push_back(link.refContent);
    }
  };
  auto links = std::make_shared<Links>();
  auto window = std::make_shared<ui::Window>(ui::Screen::main().bounds());
  window->makeKeyAndVisible();
  // The row is held by a shared pointer because the window takes it as a subview; the fixture's
  // by-value cell could not be added this way.
  auto row = std::make_shared<CMGGHDTableCell>(ui::TableViewCellStyle::Default, "pzzjcellidentifier");
  row->setFrame({0, 0, 375, 120});
  gfx::TextAttributes a;
  a.font = gfx::Font::systemFont(14);
  row->setContentText(gfx::AttributedString("详见 https://news.example/a/1 的公告", a));
  row->setLabelFrameWithSubTitleShowIcon(std::nullopt);
  row->setOHLabelDelegate(links);
  window->addSubview(row);
  ui::test::Driver driver;
  // Lets pending layout and drawing finish, since the text frame asserted below and the hit points
  // depend on the row having been drawn.
  driver.runUntilIdle();
  AttributedLabelEx& body = *row->contentLabel();
  ASSERT_TRUE(body.textFrame()) << "the row was drawn";
  // Points on the first line: one on the address, one on the text before it.
  const double y = body.drawingRect().y() + 8;
  // Found by probing instead of computed, so the test does not depend on glyph widths.
  std::optional<gfx::Point> onLink, beside;
  for (double x = 1; x < body.bounds().width(); x += 2) {
    if (body.linkAtPoint({x, y})) {
      // Ten points past the first hit keeps the finger off the edge of the address.
      if (!onLink) onLink = gfx::Point{x + 10, y};
    } else if (!onLink && !beside) {
      beside = gfx::Point{x, y};
    }
  }
  // Both points are dereferenced below, so the test stops here if the scan missed either.
  ASSERT_TRUE(onLink && beside);
  // The plain text is tapped first: with the list still empty afterwards, the one entry found
  // later must come from the tap on the address.
  ASSERT_TRUE(driver.tapAt(body, *beside));
  EXPECT_TRUE(links->tapped.empty());
  ASSERT_TRUE(driver.tapAt(body, *onLink));
  EXPECT_EQ(links->tapped, (std::vector<std::string>{"https://news.example/a/1"}));

  // A finger on the reply button reports the row the owner gave the cell.
  auto owner = std::make_shared<CMGGHDTableCellDelegate>();
  std::vector<ui::IndexPath> replies;
  owner->replyAtIndexPath = [&](const ui::IndexPath& ip) { replies.push_back(ip); };
  row->setDelegate(owner);
  row->setIndexPath({0, 3});
  // The button starts hidden, so it has to be allowed before the driver can tap it.
  row->setIsCanReply(true);
  driver.runUntilIdle();
  ASSERT_TRUE(driver.tap(*row->replyBtn()));
  EXPECT_EQ(replies, (std::vector<ui::IndexPath>{{0, 3}}));
  row->removeFromSuperview();
}

}  // namespace CMGGHDTableCell_test
}  // namespace yrk
