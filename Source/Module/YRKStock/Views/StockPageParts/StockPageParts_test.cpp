// The stock page's parts: the keyed flag and the strip of live-room anchors (its places, turns, drags
// and taps at 375 points wide, on the virtual clock).
#include <gtest/gtest.h>

#include "CMDodEdarCarouselView.h"
#include "CMLogMessage.h"
#include "Foundation/Clock.h"
#include "PopUpsTheme.h"
#include "ShellArtwork.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKCommonRequestModule.h"
#include "YRKStockModel.h"
#include "subType103Item.h"
#include "testing/PageGallery.h"

#include "KeyedArchiver.h"
#include "YRKArchivedFlag.h"

namespace yrk {
namespace StockPageParts_test {

TEST(YRKArchivedFlag, IsSetOnlyOnceStoredAsYes) {
  const std::string key = "stockPagePartsFlagTest";
  KeyedArchiver::removeArchiverFileWithKey(key);
  EXPECT_FALSE(YRKArchivedFlag::isSet(key));
  ASSERT_TRUE(YRKArchivedFlag::set(key, false));
  EXPECT_FALSE(YRKArchivedFlag::isSet(key));
  ASSERT_TRUE(YRKArchivedFlag::set(key));
  EXPECT_TRUE(YRKArchivedFlag::isSet(key));
  KeyedArchiver::removeArchiverFileWithKey(key);
}

OwnerInfoPtr owner(const std::string& name, int32_t periodMs = 3000, const std::string& link = {},
                   const std::string& color = {}) {
  auto o = std::make_shared<OwnerInfo>();
  o->setOwnerName(name);
  o->setOwnerPeriod(periodMs);
  o->setLinkUrl(link);
  o->setColorString(color);
  return o;
}

bool samePixels(const gfx::Image& a, const gfx::Image& b) {
  if (a.isNull() || b.isNull() || a.pixelWidth() != b.pixelWidth() || a.pixelHeight() != b.pixelHeight()) return false;
  for (int y = 0; y < a.pixelHeight(); ++y)
    for (int x = 0; x < a.pixelWidth(); ++x)
      if (a.pixelARGB(x, y) != b.pixelARGB(x, y)) return false;
  return true;
}

// Uses of an operation id with a code recorded so far.
int64_t uses(int64_t funcId, const std::string& code) {
  int64_t n = 0;
  for (const auto& value : YRKCommonRequestModule::sharedInstance().accountCommList().items()) {
    auto item = value.objectAs<subType103Item>();
    if (item && item->funcId() == int16_t(funcId) && item->stkCode() == code) n += item->usetimes();
  }
  return n;
}

// The strip on a 375-point window, as the home header makes it (handle 25, y 0, height 60).
class CarouselTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerStockRecordClasses();
    savedScreen = ui::Screen::main().bounds().size;
    savedScale = ui::Screen::main().scale();
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    host = std::make_shared<ui::View>(gfx::Rect{0, 100, 375, 60});
    window->addSubview(host);
    view = std::make_shared<CMDodEdarCarouselView>(gfx::Rect{0, 0, 0, 60}, 25.0, 4);
    view->setCountId(20259);
    host->addSubview(view);
  }
  void TearDown() override {
    window->resignKeyWindow();
    ui::Screen::setMetrics(savedScreen, savedScale);
  }
  // The anchor view of `name` among the placed ones.
  std::shared_ptr<CMCarouselItemView> item(const std::string& name) const {
    for (const auto& v : view->placedViews())
      if (v->data()->ownerName() == name) return v;
    return nullptr;
  }
  // The name of the anchor in the slot next to the handle.
  std::string firstSlot() const {
    for (const auto& v : view->placedViews())
      if (v->frame().x() == 25 && v->alpha() == 1) return v->data()->ownerName();
    return {};
  }
  // A drag from the handle (on screen in every position) by dx, then the end move's 0.3 s.
  void drag(double dx) {
    ASSERT_TRUE(driver.dragFrom(*view, {10, 30}, dx, 0));
    driver.advance(0.5);
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  gfx::Size savedScreen;
  double savedScale = 1;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::View> host;
  std::shared_ptr<CMDodEdarCarouselView> view;
};

TEST_F(CarouselTest, FiveAnchorsFillTheScreenWideStripAndOnlyTheFirstSlotShowsAtRest) {
  EXPECT_TRUE(view->isHidden()) << "no anchors yet";
  EXPECT_EQ(view->defaultFrame(), (gfx::Rect{284, 0, 91, 60}));
  EXPECT_EQ(view->frame(), (gfx::Rect{284, 0, 375, 60}));
  EXPECT_EQ(view->maxItemCount(), 5u) << "the count given does not limit the anchors";

  view->setItemDatas({owner("甲", 3000, "", "#FF0000"), owner("乙"), owner("丙"), owner("丁"), owner("更多直播"),
                      owner("己")});
  EXPECT_FALSE(view->isHidden());
  ASSERT_EQ(view->placedViews().size(), 5u) << "six given, five placed";
  for (size_t g = 0; g < 5; ++g)
    EXPECT_EQ(view->placedViews()[g]->frame(), (gfx::Rect{25 + 71.0 * double(g), 1, 66, 58})) << g;
  EXPECT_EQ(view->placedViews()[4]->frame().maxX(), 375) << "five anchors fill the strip";
  EXPECT_EQ(view->itemViews().size(), 4u) << "the last entry \"更多\" never rotates";

  // The handle: arrow over the vertical caption, hairline on its right.
  EXPECT_EQ(view->expandBtn()->frame(), (gfx::Rect{0, 0, 24, 60}));
  const gfx::Rect arrow = view->indicatorView()->frame(), caption = view->indicatorLabel()->frame();
  EXPECT_EQ(arrow.size, (gfx::Size{11, 8}));
  EXPECT_DOUBLE_EQ(arrow.x(), 6.5);
  EXPECT_DOUBLE_EQ(caption.x(), 6);
  EXPECT_DOUBLE_EQ(caption.width(), 12);
  EXPECT_DOUBLE_EQ(caption.y(), arrow.maxY() + 2);
  EXPECT_GT(caption.height(), 20) << "one character a line";
  EXPECT_NEAR(arrow.y() + (arrow.height() + 2 + caption.height()) / 2, 30, 0.5) << "centred together";
  EXPECT_EQ(view->indicatorLabel()->text(), "映台");

  // An anchor: avatar, the dot of its colour, the name under it.
  auto first = item("甲");
  EXPECT_EQ(first->imageView()->frame(), (gfx::Rect{15, 1, 36, 36}));
  ASSERT_TRUE(first->dotView());
  EXPECT_EQ(first->dotView()->frame(), (gfx::Rect{44, 25, 8, 8}));
  EXPECT_EQ(first->dotView()->backgroundColor(), gfx::Color::fromRGB(255, 0, 0));
  EXPECT_EQ(first->label()->frame(), (gfx::Rect{0, 37, 66, 20}));
  EXPECT_FALSE(item("乙")->dotView()) << "no colour, no dot";
  // The avatar's ring is a fixed grey when built; a theme change gives it the line colour.
  EXPECT_EQ(first->imageView()->layer()->borderColor(), gfx::Color::fromRGB(152, 152, 152));
  view->updateTheme();
  EXPECT_EQ(first->imageView()->layer()->borderColor(), popups::themeColor(393, gfx::Color::fromRGB(54, 60, 72)));

  // Only the handle and the first slot lie on the screen.
  const gfx::Rect inWindow = view->convertRectToView(view->bounds(), window.get());
  EXPECT_EQ(inWindow.intersection(window->bounds()), (gfx::Rect{284, 100, 91, 60}));
}

TEST(CarouselGeometry, ThePositionsFollowTheShorterScreenSide) {
  struct Case {
    gfx::Size screen;
    double itemWidth, resting, restingWidth, tucked;
  };
  const Case cases[] = {{{320, 568}, 55, 240, 80, 295}, {{375, 667}, 66, 284, 91, 350}, {{667, 375}, 66, 284, 91, 350}};
  const gfx::Size saved = ui::Screen::main().bounds().size;
  const double scale = ui::Screen::main().scale();
  for (const Case& c : cases) {
    ui::Screen::setMetrics(c.screen, 2);
    auto strip = std::make_shared<CMDodEdarCarouselView>(gfx::Rect{7, 5, 9, 70}, 3);
    EXPECT_DOUBLE_EQ(strip->itemWidth(), c.itemWidth);
    EXPECT_EQ(strip->defaultFrame(), (gfx::Rect{c.resting, 5, c.restingWidth, 70}));
    strip->setStatus(2);
    EXPECT_DOUBLE_EQ(strip->frame().x(), c.tucked);
    strip->setStatus(1);
    EXPECT_DOUBLE_EQ(strip->frame().x(), 0) << "open: every anchor on the screen";
  }
  ui::Screen::setMetrics(saved, scale);
}

TEST_F(CarouselTest, AnchorsTakeTurnsInTheFirstSlotWithATwoSecondCrossFade) {
  view->setItemDatas({owner("甲", 1500), owner("乙", 8000), owner("丙", 3000)});
  EXPECT_EQ(firstSlot(), "甲");
  driver.advance(2.9);
  EXPECT_EQ(view->currentIdx(), 0u) << "a period under 3 s counts as 3 s";
  driver.advance(0.2);
  EXPECT_EQ(view->currentIdx(), 1u);
  EXPECT_TRUE(view->isAnimating());
  EXPECT_FALSE(view->isUserInteractionEnabled()) << "no touches during the fade";
  EXPECT_EQ(item("乙")->frame().x(), 25) << "the next anchor fades in over the first slot";
  driver.advance(2);
  EXPECT_FALSE(view->isAnimating());
  EXPECT_TRUE(view->isUserInteractionEnabled());
  EXPECT_EQ(firstSlot(), "乙");
  EXPECT_EQ(item("甲")->frame().x(), 25 + 71) << "the two swap places";
  EXPECT_EQ(item("甲")->alpha(), 1);
  driver.advance(7.8);
  EXPECT_EQ(view->currentIdx(), 1u) << "8 s for the second anchor";
  driver.advance(0.3);
  EXPECT_EQ(view->currentIdx(), 2u);
  driver.advance(2 + 3.1);
  EXPECT_EQ(view->currentIdx(), 0u) << "round again";

  // The same list again changes nothing; setting the status it has does not restart the turn.
  driver.advance(2 + 1.5);
  const auto views = view->placedViews();
  view->setItemDatas(std::vector<OwnerInfoPtr>(view->itemDatas()));
  EXPECT_EQ(view->placedViews(), views);
  view->setStatus(0);
  driver.advance(1.6);
  EXPECT_EQ(view->currentIdx(), 1u) << "still the first anchor's 3 s";

  // One anchor and a "more" entry, given during a fade: nothing turns, and it takes touches at once.
  ASSERT_TRUE(view->isAnimating());
  view->setItemDatas({owner("庚"), owner("更多")});
  EXPECT_TRUE(view->isUserInteractionEnabled());
  EXPECT_EQ(view->itemViews().size(), 1u);
  EXPECT_FALSE(view->isRotationPending());
  driver.advance(10);
  EXPECT_EQ(firstSlot(), "庚");
}

TEST_F(CarouselTest, DragsMoveBetweenRestOpenAndTuckedAndTheHandleToggles) {
  view->setItemDatas({owner("甲"), owner("乙"), owner("丙")});
  ASSERT_TRUE(view->isRotationPending());
  // From rest, a short drag to the left opens the strip fully.
  drag(-12);
  EXPECT_EQ(view->status(), 1);
  EXPECT_EQ(view->frame().x(), 0);
  EXPECT_FALSE(view->isRotationPending());
  // Open, a drag to the left stays open; to the right comes back to rest and turns again.
  drag(-40);
  EXPECT_EQ(view->status(), 1);
  EXPECT_EQ(view->frame().x(), 0);
  drag(40);
  EXPECT_EQ(view->status(), 0);
  EXPECT_EQ(view->frame().x(), 284);
  EXPECT_TRUE(view->isRotationPending());
  // From rest to the right: tucked, only the handle on screen, the arrow turned.
  drag(12);
  EXPECT_EQ(view->status(), 2);
  EXPECT_EQ(view->frame().x(), 350);
  EXPECT_FALSE(view->isRotationPending());
  EXPECT_TRUE(samePixels(view->indicatorView()->image(), ShellArtwork::image("minute_dodedar_expand")));
  drag(-200);
  EXPECT_EQ(view->status(), 0);
  EXPECT_EQ(view->frame().x(), 284) << "from tucked no further than rest";
  EXPECT_TRUE(samePixels(view->indicatorView()->image(), ShellArtwork::image("minute_dodedar_normal")));

  // The handle: rest -> tucked -> rest; open -> tucked.
  ASSERT_TRUE(driver.tap(*view->expandBtn()));
  EXPECT_EQ(view->status(), 2);
  EXPECT_EQ(view->frame().x(), 350);
  ASSERT_TRUE(driver.tap(*view->expandBtn()));
  EXPECT_EQ(view->status(), 0);
  EXPECT_EQ(view->frame().x(), 284);
  view->setStatus(1);
  ASSERT_TRUE(driver.tap(*view->expandBtn()));
  EXPECT_EQ(view->status(), 2);
}

TEST_F(CarouselTest, ATapOnAnAnchorOpensItsLinkAndCountsTheOwnersName) {
  std::vector<std::string> opened;
  int64_t countedWhenOpened = -1;
  view->setItemClick([&](const OwnerInfoPtr& o) {
    opened.push_back(o->linkUrl());
    countedWhenOpened = uses(20259, o->ownerName());
  });
  view->setItemDatas({owner("财经甲", 3000, "http://127.0.0.1:1/room/1"), owner("无链乙")});
  const int64_t before = uses(20259, "财经甲"), beforeNoLink = uses(20259, "无链乙");
  ASSERT_TRUE(driver.tap(*item("财经甲")));
  EXPECT_EQ(opened, std::vector<std::string>{"http://127.0.0.1:1/room/1"});
  EXPECT_EQ(countedWhenOpened, before + 1) << "the tap is counted before the room opens";
  EXPECT_EQ(uses(20259, "财经甲"), before + 1);
  // Opened, the second anchor is on screen too: without a link it is only counted.
  view->setStatus(1);
  ASSERT_TRUE(driver.tap(*item("无链乙")));
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(uses(20259, "无链乙"), beforeNoLink + 1);
}

TEST_F(CarouselTest, HidingHoldsUntilAllowedAndTheDefaultPutsItBackToRest) {
  view->setItemDatas({owner("甲"), owner("乙")});
  view->hideView();
  EXPECT_TRUE(view->isHidden());
  view->setItemDatas({owner("丙"), owner("丁")});
  EXPECT_TRUE(view->isHidden()) << "new anchors do not show a held strip";
  view->showViewIfAllow();
  EXPECT_FALSE(view->isHidden());

  view->setStatus(2);
  view->setDefaultWithData({owner("戊"), owner("己")});
  EXPECT_EQ(view->status(), 0);
  EXPECT_EQ(view->frame().x(), 284);
  EXPECT_FALSE(view->isHidden());
  EXPECT_EQ(firstSlot(), "戊");
  view->setDefaultWithData();
  EXPECT_TRUE(view->itemDatas().empty());
  EXPECT_TRUE(view->placedViews().empty());
  EXPECT_TRUE(view->isHidden());
  EXPECT_FALSE(view->isRotationPending());
  view->hideView();
  view->showViewIfAllow();
  EXPECT_TRUE(view->isHidden()) << "nothing to show";

  // An owner that shows the strip and then hands it an empty list (a response without anchors)
  // sees it hide, even when it held no anchors before.
  view->setHidden(false);
  view->setItemDatas({});
  EXPECT_TRUE(view->isHidden()) << "an empty list hides the strip";
}

TEST_F(CarouselTest, TheTurnIsLoggedAtInfoLevel) {
  const int64_t savedLevel = CMLogGetLevel();
  CMLogSetLevel(CMLogLevelInfo);
  std::string logged;
  CMLogSetSink([&](std::string_view block) { logged += block; });
  view->setItemDatas({owner("甲", 1500), owner("乙")});
  driver.advance(3.1);
  view->endCarousel();
  CMLogSetSink(nullptr);
  CMLogSetLevel(savedLevel);
  for (const char* line : {"startCarousel:", "间隔3.000000", "switch from:0 to:1", "endCarousel:"})
    EXPECT_NE(logged.find(line), std::string::npos) << line << " in\n" << logged;
  EXPECT_EQ(logged.find("[DEBUG]"), std::string::npos);
}

// The strip at rest and open over a page, in both themes.
quillon::gallery::PageBuilder stripPage(int32_t status) {
  return quillon::gallery::galleryViewPage([status](const gfx::Rect& bounds) {
    auto page = std::make_shared<ui::View>(bounds);
    auto strip = std::make_shared<CMDodEdarCarouselView>(gfx::Rect{0, 80, 0, 60}, 25.0, 4);
    page->addSubview(strip);
    strip->setItemDatas({owner("王明远", 3000, "", "#E8412C"), owner("李清"), owner("赵子衡", 3000, "", "#2FA56B"),
                         owner("钱多多"), owner("更多")});
    strip->setStatus(status);
    return page;
  });
}
QUILLON_GALLERY_PAGE(StockPageParts, HotRoomStripResting, stripPage(0));
QUILLON_GALLERY_PAGE(StockPageParts, HotRoomStripOpen, stripPage(1));

}  // namespace StockPageParts_test
}  // namespace yrk
