// The reply floor cell: floor heights and box frames by quote depth and text (a table of cases,
// the expected values built from the rule's quantities, not from the cell's code), the hidden
// middle expander, the badges and praise state across reuse, the taps and their index paths,
// and the reply pop view's buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/Device.h"
#include "NSString+Util.h"
#include "ReplyFloorCell.h"
#include "ReplyPopView.h"
#include "TransactionContext.h"
#include "DLUserManagement.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"

namespace yrk {
namespace ReplyFloorCell_test {

// Uses the body size of the current device model, the font H() also measures with, so an expected
// height and the text stored in a record match on whatever model is set.
gfx::AttributedString body(const std::string& text) {
  return NSString_AttributeString::getAttributeWithFontSizeTextColor(text, FloorFonts::bodySize(),
                                                                     gfx::Color::fromRGBHex(0x222222));
}

// `idx` is 1-based and goes into floorIdx as text; it comes back as the row when the box is
// tapped. The same text goes in plain and attributed, so H(q->content(), ...) measures what the
// box shows.
YRKTransactionFloorItemPtr quoted(int idx, const std::string& text, int32_t level = 0, int32_t bar = 0) {
  auto f = std::make_shared<YRKTransactionFloorItem>();
  f->setOptionID("q" + std::to_string(idx));
  f->setUserIP("引用者" + std::to_string(idx));
  f->setFloorIdx(std::to_string(idx));
  f->setFloorNum(std::to_string(idx) + "楼");
  f->setDate("06-25 09:05");
  f->setContent(text);
  f->setContentMutableString(TransactionAttributedText::wrap(body(text)));
  f->setUserLevel(level);
  f->setBarType(bar);
  return f;
}

// Quotes are numbered 1 to `depth` from the innermost box outwards. `hidden` asks for the expander
// independently of the quotes, so a floor with depth 0 can still have a block. `band` is 0 for
// none, 1 for the hot band and 2 for the latest one.
std::shared_ptr<YRKTransactionFloorListItem> floor(const std::string& text, int depth, bool hidden = false,
                                                   int32_t band = 0) {
  auto item = std::make_shared<YRKTransactionFloorListItem>();
  item->setOptionID("f1");
  item->setUserIP("读者");
  item->setPraise("3");
  item->setDate("今日 09:30");
  item->setContent(text);
  item->setContentMutableString(TransactionAttributedText::wrap(body(text)));
  std::vector<YRKTransactionFloorItemPtr> quotes;
  for (int i = 1; i <= depth; ++i) quotes.push_back(quoted(i, "第" + std::to_string(i) + "层的引用内容"));
  item->setFloorsList(quotes);
  item->setNeedShowHidden(hidden);
  item->setTransactShowType(band);
  return item;
}

// Frames come back from layer positions, so they are compared within a micro-point.
void expectRect(const gfx::Rect& actual, const gfx::Rect& expected, int line) {
  // The four checks below would all fail at the same place in this helper; the trace adds the
  // caller's, passed in as `line`.
  SCOPED_TRACE("line " + std::to_string(line));
  EXPECT_NEAR(actual.x(), expected.x(), 1e-6);
  EXPECT_NEAR(actual.y(), expected.y(), 1e-6);
  EXPECT_NEAR(actual.width(), expected.width(), 1e-6);
  EXPECT_NEAR(actual.height(), expected.height(), 1e-6);
}
// The preprocessor splits a braced rectangle at its commas, since braces don't protect them, so
// the pieces are taken as variadic arguments and joined again behind gfx::Rect. __LINE__ expands
// where the macro is used.
#define EXPECT_RECT(a, ...) expectRect((a), gfx::Rect __VA_ARGS__, __LINE__)

// Serves as the delegate of both the cell and the pop view and writes to one log, so a test can
// check the order of callbacks across controls and also that a tap called nothing else.
class Recorder : public ReplyFloorCellDelegate, public ReplyPopViewDelegate {
 public:
  void replyCell(const std::shared_ptr<ui::View>&, const ui::IndexPath& ip) override { log.push_back(at("reply", ip)); }
  void replyCellPraiseButton(const std::shared_ptr<ui::Button>&, const ui::IndexPath& ip) override {
    log.push_back(at("praise", ip));
  }
  void replyFloorsContentCell(const std::shared_ptr<ui::View>&, const ui::IndexPath& ip) override {
    log.push_back(at("quote", ip));
  }
  void replyExtendFloorCell(ReplyFloorCell&, const ui::IndexPath& ip) override { log.push_back(at("expand", ip)); }
  void tapReplyPopViewReplyButtonWithFloorIndexPath(ReplyPopView&, const ui::IndexPath& ip) override {
    log.push_back(at("pop-reply", ip));
  }
  void tapReplyPopViewPraiseButtonWithFloorIndexPath(ReplyPopView&, const ui::IndexPath& ip) override {
    log.push_back(at("pop-praise", ip));
  }
  // The entry is the kind, then section/row: a tap on quoted floor 2 in section 7 gives "quote
  // 7/2".
  static std::string at(const char* what, const ui::IndexPath& ip) {
    return std::string(what) + " " + std::to_string(ip.section) + "/" + std::to_string(ip.row);
  }
  std::vector<std::string> log;
};

// The screen is 375 wide, so the reply text is laid out at 320 (W - 55) and quoted text at 304 (W
// - 71). The metrics are set before any cell exists because the cell sizes itself by the screen
// and not by its bounds.
class FloorCellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    // The cell and the pop view take the delegate as a weak pointer, so the fixture must own the
    // recorder for the whole test.
    recorder = std::make_shared<Recorder>();
  }
  void TearDown() override {
    // Pending work runs while the window still exists; only then is the window released. The
    // device reset at the end undoes a model set by a test, which would otherwise change the fonts
    // of later tests.
    driver.runUntilIdle();
    window.reset();
    ui::WindowRegistry::shared().reset();
    fnd::Device::current().reset();
  }
  // The row height comes from the record and not from the laid-out cell, as in a host table. The
  // cell stays in the window until the test removes it, so a second call adds its cell in front of
  // the first at the same origin. The default style 1 uses the fixed light colours.
  std::shared_ptr<ReplyFloorCell> show(const std::shared_ptr<YRKTransactionFloorListItem>& item, int64_t section = 4,
                                       int32_t style = 1) {
    auto cell = std::make_shared<ReplyFloorCell>(ui::TableViewCellStyle::Default, "newscomcell", style);
    cell->setDelegate(recorder);
    cell->setData(item, section);
    cell->setFrame({0, 0, 375, ReplyFloorCell::floorRowHeight(*item)});
    window->addSubview(cell);
    driver.runUntilIdle();
    return cell;
  }
  static double L(int n) { return SystemFontLineHeight(n); }
  // Measures a text in the body font; reply text and quoted text differ only in the width passed,
  // 320 against 304.
  static double H(const std::string& text, double width) { return FloorFonts::textHeight(body(text), width); }

  // Declared first, so the clock is in place before the driver is constructed and goes away after
  // it.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<Recorder> recorder;
};

// Each case is checked twice: floorRowHeight against the sum built here, then the frames setData
// really produced against the same sum. If the two drifted apart, rows would cut off their text or
// leave a gap.
TEST_F(FloorCellTest, RowHeightsByQuoteDepthAndText) {
  const double W = 375;
  const std::string shortText = "好";
  const std::string longText(60 * 3, 'x');  // several lines at W - 55
  struct Case {
    std::string name;
    std::string text;
    int depth;
    bool hidden;
    int32_t band;
  };
  // The cases cover the terms that can drop out of the sum: no block, a block of quotes, a block
  // with only the expander, and a band with and without a block.
  const Case cases[] = {
      {"plain", shortText, 0, false, 0},  {"long text", longText, 0, false, 0}, {"one quote", shortText, 1, false, 0},
      {"two quotes", longText, 2, false, 0}, {"ten quotes", shortText, 10, false, 0},
      {"hidden only", shortText, 0, true, 0}, {"hidden and three", shortText, 3, true, 0},
      {"hot band", shortText, 1, false, 1}, {"latest band", longText, 0, false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto item = floor(c.text, c.depth, c.hidden, c.band);
    double block = 0;
    // One quoted floor takes 13 above its title, the title line and 13, then its text and 13, so
    // L(13) + 39 plus the text height. Nesting adds nothing, because the boxes' insets are not
    // part of the sum.
    for (const auto& q : item->floorsList()) block += 13 + (L(13) + 13) + (H(q->content(), W - 71) + 13);
    // The expander has a fixed height of 50 and no text-dependent part.
    if (c.hidden) block += 50;
    const bool hasBlock = c.depth > 0 || c.hidden;
    const double y0 = c.band ? 36 : 13;
    // The 13 below the block belongs to the block: without one both vanish, and the text starts
    // right after the date line's 13.
    const double expected = y0 + (L(13) + 4) + (L(11) + 13) + (hasBlock ? block + 13 : 0) + H(c.text, W - 55) + 13;
    // Compared at float precision, which absorbs the rounding left by adding the terms in a
    // different order.
    EXPECT_FLOAT_EQ(ReplyFloorCell::floorRowHeight(*item), float(expected));

    auto cell = show(item);
    const gfx::Rect text = cell->contentLabel()->frame();
    EXPECT_NEAR(text.y(), y0 + L(13) + 4 + L(11) + 13 + (hasBlock ? block + 13 : 0), 1e-6);
    EXPECT_FLOAT_EQ(float(text.maxY() + 13), float(expected));
    // The line sits 12 below the text while the row ends 13 below it, so it starts one point above
    // the row's bottom edge.
    EXPECT_NEAR(cell->seperatorLine()->frame().y(), text.maxY() + 12, 1e-6);
    auto block_view = cell->floorContent();
    ASSERT_EQ(bool(block_view), hasBlock);
    if (block_view) {
      // Without a band the block's top is 30 + L(13) + L(11), from 13 + 4 + 13; with one it is 53
      // + L(13) + L(11). It is 320 wide from x 45, which leaves 10 at the right.
      EXPECT_RECT(block_view->frame(), {45, y0 + L(13) + 4 + L(11) + 13, W - 55, block});
      // Every box starts at the top and the outer one frames the whole block.
      const auto& boxes = block_view->boxes();
      ASSERT_EQ(boxes.size(), size_t(c.depth + (c.hidden ? 1 : 0)));
      // The last box built is the outermost, so its height alone must equal the whole block.
      EXPECT_NEAR(boxes.back()->frame().height(), block, 1e-6);
    }
    cell->removeFromSuperview();
  }
}

// A box's height includes everything nested in it, while its own title and text start below the
// inner part. Boxes come innermost first, so the index rises outwards.
TEST_F(FloorCellTest, BoxesNestWithTheExpanderBeforeTheLastFloor) {
  const double Bw = 375 - 55;
  // The height one floor adds by itself: its text at 304 (320 - 16) plus the title line and three
  // gaps of 13.
  auto h = [&](const YRKTransactionFloorItemPtr& q) { return H(q->content(), Bw - 16) + L(13) + 39; };

  auto one = floor("好", 1);
  auto cell = show(one);
  auto boxes = cell->floorContent()->boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_RECT(boxes[0]->frame(), {0, 0, Bw, h(one->floorsList()[0])});
  EXPECT_DOUBLE_EQ(boxes[0]->titleLabel()->frame().x(), 8);  // the outer box's inset

  auto two = floor("好", 2);
  cell = show(two);
  boxes = cell->floorContent()->boxes();
  const double h1 = h(two->floorsList()[0]), h2 = h(two->floorsList()[1]);
  // One level in, the box is inset by 3 on each side, so it is 314 wide. Its title at x 5 then
  // lies at 3 + 5 = 8 in the block, in line with the outer box's title, and the text keeps the
  // same width.
  EXPECT_RECT(boxes[0]->frame(), {3, 3, Bw - 6, h1});
  EXPECT_DOUBLE_EQ(boxes[0]->titleLabel()->frame().x(), 5);
  EXPECT_RECT(boxes[1]->frame(), {0, 0, Bw, h1 + h2});
  EXPECT_NEAR(boxes[1]->titleLabel()->frame().y(), h1 + 13, 1e-6);  // its own part starts below the first

  // With no quoted floor the expander is itself the outermost box, so it has no inset.
  auto hiddenOnly = floor("好", 0, true);
  cell = show(hiddenOnly);
  boxes = cell->floorContent()->boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->style(), 1);
  EXPECT_RECT(boxes[0]->frame(), {0, 0, Bw, 50});

  // With a single quote the expander goes inside it, because the last floor stays outermost.
  auto hiddenOne = floor("好", 1, true);
  cell = show(hiddenOne);
  boxes = cell->floorContent()->boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0]->style(), 1);
  EXPECT_RECT(boxes[0]->frame(), {3, 3, Bw - 6, 50});
  EXPECT_RECT(boxes[1]->frame(), {0, 0, Bw, 50 + h(hiddenOne->floorsList()[0])});

  auto hiddenThree = floor("好", 3, true);
  cell = show(hiddenThree);
  boxes = cell->floorContent()->boxes();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[2]->style(), 1);  // floors 1 and 2, the expander, then floor 3 outside
  EXPECT_EQ(boxes[3]->itemFloorsData()->floorIdx(), "3");
  // The button starts half a point above the end of floors 1 and 2, whose heights together form
  // the part of the box above the expander.
  EXPECT_NEAR(boxes[2]->expandButton()->frame().y(), h(hiddenThree->floorsList()[0]) +
                                                               h(hiddenThree->floorsList()[1]) - 0.5, 1e-6);
}

// Boxes 1 and 3 are quoted floors 2 and 3, and box 2 is the expander. Floor 2 and the expander
// both report row 2, so only the callback tells them apart. The two reply buttons both report row
// 0.
TEST_F(FloorCellTest, TapsReportTheirIndexPaths) {
  auto item = floor("正文", 3, true);
  auto cell = show(item, 7);
  auto boxes = cell->floorContent()->boxes();
  ASSERT_TRUE(driver.tap(*boxes[1]->bgButton()));
  ASSERT_TRUE(driver.tap(*boxes[2]->expandButton()));
  ASSERT_TRUE(driver.tap(*boxes[3]->bgButton()));
  ASSERT_TRUE(driver.tap(*cell->buttomButton()));
  ASSERT_TRUE(driver.tap(*cell->topButton()));
  ASSERT_TRUE(driver.tap(*cell->praiseButton()));
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"quote 7/2", "expand 7/2", "quote 7/3", "reply 7/0", "reply 7/0",
                                                     "praise 7/0"}));

  // The expander reports row 2 whatever the floor.
  recorder->log.clear();
  // There are no quoted floors here, so row 2 can't come from a floorIdx. The new section also
  // shows that the value given to setData is the one reported.
  cell = show(floor("正文", 0, true), 1);
  ASSERT_TRUE(driver.tap(*cell->floorContent()->boxes()[0]->expandButton()));
  EXPECT_EQ(recorder->log, std::vector<std::string>{"expand 1/2"});
}

// The first record turns every mark on and the second leaves them off, on the same cell. setData
// must therefore set both states of each part, or a reused row would show the previous author's
// badges.
TEST_F(FloorCellTest, MarksAndPraiseAreSetAgainOnReuse) {
  auto marked = floor("好", 0, false);
  marked->setCap("研究员");
  marked->setUserLevel(5);
  marked->setBarType(1);
  marked->setIsBigV(true);
  marked->setIsPraised(true);
  marked->setUserIP(std::string(40, 'W'));  // wider than the 150-point name label
  // Separate from the band: transactShowType is still 0 here, yet this flag alone moves the top of
  // buttomButton from 0 to 25.
  marked->setNeedShowHot(true);
  auto cell = show(marked);
  EXPECT_FALSE(cell->namCap()->isHidden());
  // The name is capped at 150 from x 45, so the badge can start no further right than 205 however
  // long the name is.
  EXPECT_LE(cell->namCap()->frame().x(), 45 + 150 + 10);
  EXPECT_EQ(cell->levelLabel()->text(), "L5");
  // The level badge is placed from the title badge's right edge plus 20, so it depends on that
  // badge having been laid out first.
  EXPECT_NEAR(cell->levelLabel()->frame().x(), cell->namCap()->frame().maxX() + 20, 1e-6);
  // Bar type 1 shows the text label and type 2 the image; the two are never shown together in
  // these records.
  EXPECT_FALSE(cell->postBarLabel()->isHidden());
  EXPECT_TRUE(cell->postBarImgView()->isHidden());
  EXPECT_FALSE(cell->vipImgView()->isHidden());
  // A floor that is already praised can't be praised again: the button is disabled and the
  // highlighted picture is shown.
  EXPECT_FALSE(cell->praiseButton()->isEnabled());
  EXPECT_TRUE(cell->praiseImageView()->image().sharesBitmapWith(cell->praiseHImage()));
  EXPECT_NEAR(cell->buttomButton()->frame().y(), 25, 1e-6);

  auto plain = floor("好", 0, false);
  // Type 2 rather than 0, so the check covers the switch from the label to the image and not just
  // hiding both.
  plain->setBarType(2);
  cell->setData(plain, 0);
  EXPECT_TRUE(cell->namCap()->isHidden());
  EXPECT_TRUE(cell->levelLabel()->isHidden());
  EXPECT_TRUE(cell->postBarLabel()->isHidden());
  EXPECT_FALSE(cell->postBarImgView()->isHidden());
  EXPECT_TRUE(cell->vipImgView()->isHidden());
  EXPECT_TRUE(cell->praiseButton()->isEnabled());
  EXPECT_TRUE(cell->praiseImageView()->image().sharesBitmapWith(cell->praiseNImage()));
  EXPECT_NEAR(cell->buttomButton()->frame().y(), 0, 1e-6);
  EXPECT_FALSE(cell->floorContent());

  // A band moves the author line down.
  auto band = floor("好", 0, false, 2);
  cell->setData(band, 0);
  EXPECT_DOUBLE_EQ(cell->titleLabel()->frame().y(), 36);
  EXPECT_FALSE(cell->newCommentTagLabel()->isHidden());
  EXPECT_TRUE(cell->hotCommentTagLabel()->isHidden());
}

TEST_F(FloorCellTest, TheHotBandShowsItsIconOnceUnderTheBackground) {
  // The full-band tag image lies under the band background: the band shows the one 16-point
  // icon at its left, never a second copy of it beside or behind that one.
  auto cell = show(floor("好", 0, false, 1), 0, 0);
  // Subviews run from back to front, so an earlier position in this copy means lying underneath.
  const auto views = cell->contentView()->subviews();
  const auto background = std::find(views.begin(), views.end(), cell->commentBGImageView());
  ASSERT_NE(background, views.end());
  const gfx::Rect band = cell->commentBGImageView()->frame();
  int fullBand = 0;
  for (auto v = views.begin(); v != views.end(); ++v) {
    // The background itself, hidden views and views that aren't images, such as the band's label,
    // don't count.
    if (v == background || (*v)->isHidden() || !std::dynamic_pointer_cast<ui::ImageView>(*v)) continue;
    // Only x, width and height are matched, so an image that covers the band at a slightly
    // different y still counts.
    const gfx::Rect f = (*v)->frame();
    if (std::abs(f.x() - band.x()) > 1e-6 || std::abs(f.width() - band.width()) > 1e-6 ||
        std::abs(f.height() - band.height()) > 1e-6)
      continue;
    ++fullBand;
    EXPECT_LT(v, background) << "a full-band image lies over the band background";
  }
  // The loop alone would also pass with no such image at all; this requires exactly one.
  EXPECT_EQ(fullBand, 1);
}

TEST_F(FloorCellTest, AThemeChangeInksTheShownTextInTheNewTheme) {
  // The body arrives with its own colour; a theme change inks the whole shown text with the new
  // theme's text colour, as the label's colour does over an attributed text on the platform.
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  // The destructor puts the starting theme back even when an ASSERT leaves the test early, so
  // later tests don't run in the wrong theme.
  struct Restore {
    YRKUIThemeManger& themes;
    uint64_t index;
    ~Restore() { themes.changeThemeWithIndex(index); }
  } restore{themes, start};
  auto item = floor("正文一段", 1);
  // Style 1 starts from fixed colours, but after a theme change its text must take colour 337 as
  // well.
  for (int32_t style : {0, 1}) {
    SCOPED_TRACE(style);
    auto cell = show(item, 0, style);
    // Goes to another theme and back, so both steps are real changes: from 0 it visits 1 then 0,
    // from any other start 0 then the start.
    for (uint64_t index : {start == 0 ? uint64_t(1) : uint64_t(0), start}) {
      themes.changeThemeWithIndex(index);
      const auto ink = YRKProjectContext::sharedInstance().currentTheme()->colorWithID(337);
      ASSERT_TRUE(ink);
      const auto text = cell->contentLabel()->attributedText();
      ASSERT_TRUE(text && !text->empty());
      // Every run is checked, since a run that kept its own colour would show through the label's.
      for (const auto& [range, attributes] : text->runs()) EXPECT_EQ(attributes.foregroundColor, ink) << index;
      EXPECT_EQ(text->string(), "正文一段");
    }
    cell->removeFromSuperview();
  }
}

// Records the pages the avatar opens as their own web page's.
class AuthorPages : public YRKProjectShell {
 public:
  // The override is const, which is why `opened` is mutable.
  std::shared_ptr<ui::ViewController> newWebViewControllerForPage(const std::string& url) const override {
    opened.push_back(url);
    return std::make_shared<ui::ViewController>();
  }
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav; }
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  mutable std::vector<std::string> opened;
};

TEST_F(FloorCellTest, TheAvatarShowsTheOwnPictureForAJustPostedFloorAndOpensTheAuthorsPage) {
  auto shell = std::make_shared<AuthorPages>();
  YRKProjectContext::sharedInstance().setShell(shell);
  auto& users = DLUserManagement::sharedDLUserManagement();
  const gfx::Image before = users.userAvator();
  // Both the user's picture and the shell are shared state that outlives the test, so they are put
  // back on every way out.
  struct Restore {
    DLUserManagement& users;
    gfx::Image image;
    ~Restore() {
      users.setUserAvator(image);
      YRKProjectContext::sharedInstance().setShell(nullptr);
    }
  } restore{users, before};
  const gfx::Image own = gfx::Image::solidColor(gfx::Color::fromRGBHex(0x3366cc), {30, 30});
  users.setUserAvator(own);

  auto posted = floor("刚发的", 0);
  // Option id "-1" marks a floor the user has just posted. It also has a picture link here, so the
  // user's own picture must win over the link.
  posted->setOptionID("-1");
  posted->setImgUrl("http://127.0.0.1:9/avatar.png");
  auto cell = show(posted, 2, 0);
  EXPECT_TRUE(cell->userPhotoImgView()->image().sharesBitmapWith(own));
  ASSERT_TRUE(driver.tap(*cell->userPhotoBtn()));  // no author link: nothing opens
  EXPECT_TRUE(shell->opened.empty());

  // The same cell now gets a floor with an ordinary id, so the own picture must be replaced. The
  // band also moves the avatar's button down to 36 with the author line.
  auto other = floor("别人的", 0, false, 1);
  other->setAuthorLink("https://community.test/user/42");
  cell->setData(other, 3);
  EXPECT_FALSE(cell->userPhotoImgView()->image().sharesBitmapWith(own));
  EXPECT_DOUBLE_EQ(cell->userPhotoBtn()->frame().y(), 36);
  ASSERT_TRUE(driver.tap(*cell->userPhotoBtn()));
  EXPECT_EQ(shell->opened, std::vector<std::string>{"https://community.test/user/42"});
  EXPECT_TRUE(recorder->log.empty());  // the avatar is no reply tap
}

TEST_F(FloorCellTest, FontsFollowTheDeviceModel) {
  struct Case {
    const char* machine;
    int body, name, badge;
  };
  // The larger body text and the larger name and badge sizes belong to different models, so no row
  // has all three. The third model matches neither and gets the defaults 15, 14 and 12.
  for (const Case& c : {Case{"iPhone7,1", 16, 14, 12}, Case{"iPhone7,2", 15, 15, 13}, Case{"iPhone8,1", 15, 14, 12}}) {
    auto profile = fnd::Device::current().profile();
    profile.machine = c.machine;
    fnd::Device::current().setProfile(profile);
    EXPECT_EQ(FloorFonts::bodySize(), c.body) << c.machine;
    // Built after the profile is set, because the labels get their fonts during construction.
    ReplyFloorCell cell(ui::TableViewCellStyle::Default, "x", 0);
    EXPECT_DOUBLE_EQ(cell.titleLabel()->font().pointSize(), c.name) << c.machine;
    EXPECT_DOUBLE_EQ(cell.namCap()->font().pointSize(), c.badge) << c.machine;
  }
}

// The first tap comes with no delegate and must pass without a callback; the same view then
// reports to the recorder, and both buttons echo the index path set on it.
TEST_F(FloorCellTest, PopViewReportsItsIndexPathOnlyToADelegate) {
  auto pop = std::make_shared<ReplyPopView>(gfx::Rect{}, std::weak_ptr<ReplyPopViewDelegate>());
  pop->setFrame({50, 100, 200, 54});
  pop->setIndexPath({3, 2});
  window->addSubview(pop);
  // Hidden first, so that show() has something to undo.
  pop->setHidden(true);
  pop->show();
  EXPECT_FALSE(pop->isHidden());
  EXPECT_DOUBLE_EQ(pop->alpha(), 1);  // the model value; the fade runs from 0.7
  ASSERT_TRUE(driver.tap(*pop->replyButton()));
  EXPECT_TRUE(recorder->log.empty());
  pop->setDelegate(recorder);
  ASSERT_TRUE(driver.tap(*pop->replyButton()));
  ASSERT_TRUE(driver.tap(*pop->praiseButton()));
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"pop-reply 3/2", "pop-praise 3/2"}));
}

}  // namespace ReplyFloorCell_test
}  // namespace yrk
