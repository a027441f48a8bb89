// The chat part's state without a page: the 200-line list, following and holding, the pill's
// count, the frames from the tool bar, the banner's places, moves and pending hide, the level
// badge, the mute.
#include "YRKDodEdarChatPart.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Foundation/Clock.h"
#include "UIKit/Button.h"
#include "UIKit/UITest.h"

namespace yrk {
namespace YRKDodEdarChatPart_test {

using Arrival = YRKDodEdarChatPart::Arrival;

// A line view with just a frame, which is all the tests need from it: the height comes back
// through rowHeight, and the pointer tells one line from another.
std::shared_ptr<MessageView> lineOf(double height) {
  auto line = std::make_shared<MessageView>();
  line->setFrame({0, 0, 300, height});
  return line;
}

// A part placed for a 320-point portrait page, its list set and the page's layer beside it.
struct PortraitChat {
  PortraitChat() {
    chat.reset(320);
    chat.placeFrames(true, 523, 563);
    table = std::make_shared<ui::TableView>(chat.initRect());
    chat.setTable(table);
  }
  YRKDodEdarChatPart chat;
  std::shared_ptr<ui::TableView> table;
  std::shared_ptr<ui::View> layer = std::make_shared<ui::View>(gfx::Rect{0, 0, 320, 568});
};

TEST(ChatPartList, KeepsTheNewestLinesAndAnswersRowsInRange) {
  YRKDodEdarChatPart chat;
  chat.reset(320);
  std::shared_ptr<MessageView> first, second;
  // Runs one past the limit with heights 1 to 201, so a height names its line. The 201st append
  // drops the line of height 1: row 0 then answers 2 and row 199 answers 201.
  for (size_t i = 0; i < YRKDodEdarChatPart::kMaxLines + 1; ++i) {
    auto line = lineOf(double(i + 1));
    if (i == 0) first = line;
    if (i == 1) second = line;
    EXPECT_EQ(chat.append(line, false), Arrival::ScrollToEnd);
  }
  ASSERT_EQ(chat.lineCount(), YRKDodEdarChatPart::kMaxLines);
  EXPECT_EQ(chat.line(0), second);
  EXPECT_NE(chat.lines().front(), first);
  EXPECT_DOUBLE_EQ(chat.rowHeight(0), 2);
  EXPECT_DOUBLE_EQ(chat.rowHeight(int64_t(YRKDodEdarChatPart::kMaxLines) - 1), 201);
  // Rows are signed and both ends are tried: -1 and 200, the first index past the last line, give
  // nullptr, and 200 gives a height of 0.
  EXPECT_EQ(chat.line(-1), nullptr);
  EXPECT_EQ(chat.line(int64_t(YRKDodEdarChatPart::kMaxLines)), nullptr);
  EXPECT_DOUBLE_EQ(chat.rowHeight(int64_t(YRKDodEdarChatPart::kMaxLines)), 0);
}

TEST(ChatPartList, AHeldListCountsNewLinesUntilItFollowsAgain) {
  YRKDodEdarChatPart chat;
  chat.reset(320);
  // A line under the finger is not scrolled to, nor counted.
  EXPECT_EQ(chat.append(lineOf(20), true), Arrival::Stay);
  EXPECT_EQ(chat.newCount(), 0);

  // The start offset is static, one for all parts, so each dragEnded here is preceded by its own
  // dragBegan. Ending at 140 after 100 moved toward newer lines; ending at 100 did not, and
  // equality is enough to hold the list.
  YRKDodEdarChatPart::dragBegan(100);
  chat.dragEnded(140);  // toward newer lines: still following
  EXPECT_TRUE(chat.following());
  YRKDodEdarChatPart::dragBegan(100);
  chat.dragEnded(100);  // no move counts as pulling back
  EXPECT_FALSE(chat.following());

  for (int i = 0; i < 3; ++i) EXPECT_EQ(chat.append(lineOf(20), false), Arrival::Counted);
  EXPECT_EQ(chat.newCount(), 3);
  EXPECT_EQ(chat.pillText(), "3条新消息");

  // The last line in view brings the list back; a followed list never asks.
  EXPECT_FALSE(chat.reachedEnd(100, 300, 150));
  // The end is reached when what lies below the offset fits the visible height. With 300 of
  // content and 100 visible, offset 150 leaves 150, too much to fit, while offset 200 leaves
  // exactly 100.
  EXPECT_TRUE(chat.reachedEnd(100, 300, 200));
  chat.follow();
  EXPECT_TRUE(chat.following());
  EXPECT_EQ(chat.newCount(), 0);
  EXPECT_FALSE(chat.reachedEnd(100, 300, 200));

  // A new page's list starts over.
  YRKDodEdarChatPart::dragBegan(10);
  // Going from 10 to 0 holds the list again, so the check after reset proves that reset itself
  // restores following. The level is set for the same reason: the sender's level must not carry
  // over to the next page.
  chat.dragEnded(0);
  chat.setLevel("5");
  chat.reset(320);
  EXPECT_TRUE(chat.following());
  EXPECT_EQ(chat.lineCount(), 0u);
  EXPECT_TRUE(chat.level().empty());
}

TEST(ChatPartFrames, FromTheToolBarInBothShapes) {
  YRKDodEdarChatPart chat;
  chat.reset(320);  // lines 280 wide
  chat.placeFrames(true, 523, 563);
  // In portrait the list starts 197 above the bar's top (523 - 197 = 326) and, 188 tall, ends at
  // 514. Under a compact banner it starts 50 lower but keeps that end. Above the pill it keeps its
  // top and ends at 479, leaving the pill 486 to 514.
  EXPECT_EQ(chat.initRect(), (gfx::Rect{0, 326, 280, 188}));
  EXPECT_EQ(chat.ownerMsgRect(), (gfx::Rect{0, 376, 280, 138}));
  EXPECT_EQ(chat.newMsgAlertRect(), (gfx::Rect{0, 326, 280, 153}));
  EXPECT_EQ(chat.pillFrame(), (gfx::Rect{0, 486, 280, 28}));
  // The banner rests 25 above the list's height over the bar; it fades to 15 above the list.
  EXPECT_EQ(chat.bannerShownFrame(true, 523), (gfx::Rect{5, 310, 310, 58}));
  // Both banners start at 523 - 188 - 25 = 310. A full one is 205 tall here, 17 more than the
  // list, and not kFullBannerHeight, which is the height of its hidden frame.
  EXPECT_EQ(chat.bannerShownFrame(false, 523), (gfx::Rect{5, 310, 310, 205}));
  // The 15 is measured to the banner's centre, not its top: the centre belongs at 326 - 15 = 311,
  // so a height of 58 puts the top at 282 and a height of 207 puts it at 207.5.
  EXPECT_EQ(chat.bannerHiddenFrame(true), (gfx::Rect{5, 282, 310, 58}));
  EXPECT_EQ(chat.bannerHiddenFrame(false), (gfx::Rect{5, 207.5, 310, 207}));

  chat.placeFrames(false, 275, 315);
  // Landscape measures from the bar's bottom edge: 315 - 98 = 217, with a height of 94. The frame
  // under a compact banner equals the normal one, so there the list does not move for a banner.
  EXPECT_EQ(chat.initRect(), (gfx::Rect{0, 217, 280, 94}));
  EXPECT_EQ(chat.ownerMsgRect(), (gfx::Rect{0, 217, 280, 94}));
  EXPECT_EQ(chat.newMsgAlertRect(), (gfx::Rect{0, 217, 280, 60}));
}

TEST(ChatPartPill, OpensAboveTheListShowsTheCountAndCloses) {
  PortraitChat placed;
  auto& chat = placed.chat;
  auto table = placed.table;
  auto layer = placed.layer;
  // A drag that ends where it began holds the list, so the two lines that follow are counted and
  // the pill has a 2 to show.
  YRKDodEdarChatPart::dragBegan(0);
  chat.dragEnded(0);
  chat.append(lineOf(20), false);
  chat.append(lineOf(20), false);

  chat.openPill(*layer);
  ASSERT_TRUE(chat.pill());
  const auto container = chat.pill();
  chat.openPill(*layer);  // one container
  EXPECT_EQ(chat.pill(), container);
  EXPECT_EQ(layer->subviews().size(), 1u);
  EXPECT_EQ(container->frame(), chat.pillFrame());
  EXPECT_EQ(table->frame(), chat.newMsgAlertRect());

  int taps = 0;
  // Each refill clears the container before adding its two views, so two refills leave two views,
  // not four. The button found is from the second refill, and one touch runs one callback.
  chat.refillPill([&taps] { ++taps; });
  chat.refillPill([&taps] { ++taps; });  // refilled, not added to
  ASSERT_EQ(container->subviews().size(), 2u);
  auto pill = std::dynamic_pointer_cast<ui::Button>(container->subviews().front());
  ASSERT_TRUE(pill);
  EXPECT_EQ(pill->currentTitle(), "2条新消息");
  pill->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_EQ(taps, 1);

  chat.closePill();
  EXPECT_FALSE(chat.pill());
  EXPECT_TRUE(layer->subviews().empty());
}

TEST(ChatPartPill, ARowsCellHoldsItsLineOnly) {
  YRKDodEdarChatPart chat;
  chat.reset(320);
  auto line = lineOf(20);
  chat.append(line, false);
  ui::TableView table({0, 0, 280, 188});
  // The line views among a cell's content (the cell's own labels aside).
  auto lines = [](const ui::TableViewCellPtr& cell) {
    std::vector<ui::ViewPtr> found;
    for (const auto& sub : cell->contentView()->subviews())
      if (std::dynamic_pointer_cast<MessageView>(sub)) found.push_back(sub);
    return found;
  };
  auto cell = chat.cellFor(table, 0);
  EXPECT_EQ(cell->reuseIdentifier(), YRKDodEdarChatPart::kCellIdentifier);
  ASSERT_EQ(lines(cell).size(), 1u);
  EXPECT_EQ(lines(cell).front(), line);
  // Row 1 does not exist, yet a cell still comes back, just without a line view. A table that asks
  // for a row past the end gets an empty cell, not a null one.
  EXPECT_TRUE(lines(chat.cellFor(table, 1)).empty());
}

TEST(ChatPartBanner, OnlyTheLatestHideCountsAndOnlyOnce) {
  YRKDodEdarChatPart chat;
  // Arming a second hide makes the first token stale, so a timer left from an earlier banner
  // cannot hide a later one. Taking the current token uses it up, which is why the same token
  // fails the second time.
  auto first = chat.armBannerHide();
  auto second = chat.armBannerHide();
  EXPECT_FALSE(chat.takeBannerHide(first));
  EXPECT_FALSE(chat.takeBannerHide(nullptr));
  EXPECT_TRUE(chat.takeBannerHide(second));
  EXPECT_FALSE(chat.takeBannerHide(second));
  auto third = chat.armBannerHide();
  chat.cancelBannerHide();
  EXPECT_FALSE(chat.takeBannerHide(third));
}

TEST(ChatPartBanner, ComesToItsPlaceOverTheListGoesAwayAndDropsAtOnce) {
  // The clock is declared first and so destroyed last, after the driver and the views whose moves
  // run on its time.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  PortraitChat placed;
  auto& chat = placed.chat;
  auto table = placed.table;
  auto layer = placed.layer;
  const gfx::Rect rest = chat.bannerShownFrame(true, 523);
  // Built half its height above its resting place: 310 - 58 / 2 = 281. bringBanner is given the
  // resting top of 310 and slides it down to there.
  auto banner = OwnerMessageView::initWithFrame({rest.x(), rest.y() - rest.height() / 2, rest.width(), rest.height()},
                                                "开播啦", "", nullptr, 0.5, OwnerMessageView::kBarrageType, "");
  int settled = 0;
  chat.bringBanner(banner, *layer, rest.y(), true, [&] { ++settled; });
  EXPECT_EQ(chat.banner(), banner);
  EXPECT_EQ(banner->superview(), layer);
  // A tenth of a second beyond the one-second fade, so the move has ended and `settled` has run
  // before the frames are read.
  driver.advance(YRKDodEdarChatPart::kBannerFade + 0.1);
  EXPECT_EQ(settled, 1);
  EXPECT_EQ(banner->frame(), rest);
  EXPECT_DOUBLE_EQ(banner->alpha(), 1);
  EXPECT_EQ(table->frame(), chat.ownerMsgRect()) << "a compact banner moves the list under it";

  std::shared_ptr<OwnerMessageView> gone;
  chat.takeBannerAway(true, [&](const std::shared_ptr<OwnerMessageView>& b) { gone = b; });
  driver.advance(YRKDodEdarChatPart::kBannerFade + 0.1);
  EXPECT_EQ(gone, banner);
  EXPECT_EQ(banner->superview(), nullptr);
  EXPECT_EQ(banner->frame(), chat.bannerHiddenFrame(true));
  EXPECT_EQ(table->frame(), chat.initRect());
  EXPECT_EQ(chat.banner(), banner) << "the page lets it go";

  // takeBannerAway leaves the part's pointer in place for its `gone` callback's owner to clear, so
  // it is cleared by hand here before the banner is brought again.
  chat.setBanner(nullptr);
  chat.bringBanner(banner, *layer, rest.y(), true, nullptr);
  auto hide = chat.armBannerHide();
  // Dropped with no time advanced since it was brought, so the drop has to work in the middle of
  // the fade in. True says that a compact banner went and the list has its normal frame back.
  EXPECT_TRUE(chat.dropBanner()) << "compact";
  EXPECT_FALSE(chat.takeBannerHide(hide)) << "its pending hide went with it";
  EXPECT_EQ(chat.banner(), nullptr);
  EXPECT_EQ(banner->superview(), nullptr);
  EXPECT_EQ(table->frame(), chat.initRect());
  EXPECT_FALSE(chat.dropBanner()) << "nothing left to drop";
}

TEST(ChatPartTexts, ALevelBadgeShowsForALevelAboveNought) {
  // Levels arrive as text. "3x" counts as a level above 0, while text without a leading number,
  // such as "" or "x", counts as none.
  for (const char* level : {"1", "12", "3x"}) EXPECT_TRUE(YRKDodEdarChatPart::showsLevel(level)) << level;
  for (const char* level : {"", "0", "-2", "x"}) EXPECT_FALSE(YRKDodEdarChatPart::showsLevel(level)) << level;
}

TEST(ChatPartMute, TimedMutesRunOutAndPermanentOnesStay) {
  struct Case {
    int32_t seconds;
    bool muted;
    int32_t afterTick;
  };
  // A tick lowers counts above 0 and leaves the rest alone. That matters at 0: one step lower
  // would be -1, turning a mute that had run out into a permanent one. Of the negative values just
  // -1 mutes; -2 does not.
  for (const Case c : {Case{0, false, 0}, Case{1, true, 0}, Case{61, true, 60}, Case{-1, true, -1}, Case{-2, false, -2}}) {
    YRKDodEdarChatPart chat;
    chat.setShutupSeconds(c.seconds);
    EXPECT_EQ(chat.muted(), c.muted) << c.seconds;
    chat.tickShutup();
    EXPECT_EQ(chat.shutupSeconds(), c.afterTick) << c.seconds;
  }
}

}  // namespace YRKDodEdarChatPart_test
}  // namespace yrk
