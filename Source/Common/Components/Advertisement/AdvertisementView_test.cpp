// The advertisement view and its configuration: the close rules on the virtual clock, the
// set-up (incomplete picture slots, rebuild after a notice), the tap rule of each kind, the
// exposures, the pass-through's fallbacks and the delegate's life.
#include "AdvertisementView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AsyncImageView.h"
#include "CMLoadingStatusViews.h"
#include "Foundation/Clock.h"
#include "Foundation/Date.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "UIKit/ImageView.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "UIWindow+AdvertisementPreView.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"
#include "testing/AdvertisementTestSupport.h"

namespace yrk {
namespace AdvertisementView_test {

using Ads = test::ScopedAdvertisements;

// Wall time at which the fixture's clock starts. Noon is twelve hours from either UTC midnight, so
// the few seconds a test advances do not carry it into another day; rules that compare days depend
// on that.
constexpr double kNoon = 1735732800.0;  // 2025-01-01 12:00 UTC
constexpr double kDay = 86400;

// Records what the view tells it.
class Recorder : public AdvertisementViewDelegate {
 public:
  // Events are kept in the order of the calls, so tests compare whole sequences. The carousel
  // message and the preview question are not overridden: a page turn leaves no entry here, and the
  // question counts as unanswered.
  void AdvertisementViewWillShow(AdvertisementView&) override { events.push_back("willShow"); }
  void AdvertisementViewDidShow(AdvertisementView&) override { events.push_back("didShow"); }
  void AdvertisementViewWillHide(AdvertisementView&) override { events.push_back("willHide"); }
  void AdvertisementViewDidHide(AdvertisementView&) override { events.push_back("didHide"); }
  void AdvertisementViewDidReciveDownLoadFinishNotify(AdvertisementView&) override { events.push_back("notice"); }
  void AdvertisementViewSelectedAtIndex(AdvertisementView&, int32_t index) override {
    events.push_back("selected " + std::to_string(index));
  }
  void AdvertisementViewDidClick(AdvertisementView&) override { events.push_back("click"); }
  void AdvertisementViewClickCloseBtn(AdvertisementView&) override { events.push_back("close"); }
  // Answering false leaves the page to the view's own drawing. For the chosen index the page gets
  // one plain child of its full size, which is then what itemViewAtIndex returns, and true tells
  // the view to add nothing.
  bool AdvertisementViewViewForItemViewAtIndex(AdvertisementView&, ui::View& page, int32_t index) override {
    if (index != fillPage) return false;
    page.addSubview(std::make_shared<ui::View>(page.bounds()));
    return true;
  }
  // Pages count from 0, so -1 matches none and the view draws each page itself.
  int32_t fillPage = -1;
  std::vector<std::string> events;
};

// Fixture for the tests that need a window. Time is virtual and moves when the driver advances it,
// so delays and slides are checked at exact moments. Link openings and counts end in plain lists
// instead of the browser and the request module.
class AdvertisementViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window registry is shared by the whole process; emptying it keeps a window of an earlier
    // test from being found instead of this one.
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    // The services are static, not per view, so each set-up installs recorders bound to the
    // present fixture. They must be in place before a view is tapped or counts its exposures.
    AdvertisementView::setServices({.openLink = [this](const std::string& url) { opened.push_back(url); },
                                    .countOperation = [this](int64_t id) { counted.push_back(std::to_string(id)); },
                                    .countOperationWithCode =
                                        [this](int64_t id, const std::string& code) {
                                          // Id and slot code are joined, so 11 on slot 124 becomes
                                          // "11/124", while a tap's count is the bare "11". The
                                          // two ways of counting can thus be told apart in one
                                          // list.
                                          counted.push_back(std::to_string(id) + "/" + code);
                                        }});
  }
  void TearDown() override {
    // The fixture gives up its window first, then runs what is still queued while the clock, the
    // recorder and the advertisements exist; the registry is emptied last.
    window.reset();
    driver.runUntilIdle();
    ui::WindowRegistry::shared().reset();
  }

  // A view of the slot placed in the window with the recorder as delegate.
  std::shared_ptr<AdvertisementView> place(int64_t code, gfx::Rect frame = {0, 100, 375, 60}) {
    // The order matters: entering the window runs the set-up, which already reports to the host. A
    // delegate set after addSubview would miss willShow and didShow, or willHide and didHide for a
    // hidden slot.
    auto view = AdvertisementView::viewWithFrame(frame, AdvertisementConfig::initWithPcode(uint64_t(code)));
    view->setDelegate(recorder);
    window->addSubview(view);
    return view;
  }

  // Declared first, the clock is constructed before the driver and the advertisements and
  // destroyed after them, so both live entirely on virtual time.
  fnd::ScopedVirtualClock clock{1000.0, kNoon};
  ui::test::Driver driver;
  Ads ads;
  std::shared_ptr<ui::Window> window;
  // The pass-through does not keep its delegate alive, so this pointer does. A test that wants
  // another delegate replaces it before calling place, which reads the current value.
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::vector<std::string> opened;
  std::vector<std::string> counted;
};

// Stores a past close or click for a slot, then places its view and checks what the set-up
// decides. Each row gives the stored state and the expected visibility of the view and of its
// close area.
TEST_F(AdvertisementViewTest, CloseRulesDecideOnTheClockAndTheRun) {
  struct Case {
    const char* closetype;
    const char* state;  // "", "closed", "clicked"
    double daysAgo;     // when the state was recorded
    // Separate from the date: a close made today may belong to an earlier run of the program, and
    // close types 2 and 5 depend on that difference.
    bool thisRun;       // recorded during this run
    bool shown;
    bool closeButton;
  };
  // As the rows show, a close hides type 1 still a day later, type 2 for the run and types 3 and 6
  // for the day. A click hides type 4 still after three days, type 5 for the run and type 6 on the
  // same day. Types 0, 4 and 5 have no close area.
  const Case cases[] = {
      {"0", "closed", 0, true, true, false},   {"1", "", 0, false, true, true},
      {"1", "closed", 1, false, false, true},  {"2", "closed", 0, true, false, true},
      {"2", "closed", 0, false, true, true},   {"3", "closed", 0, false, false, true},
      {"3", "closed", 1, false, true, true},   {"4", "clicked", 3, false, false, false},
      {"5", "clicked", 0, true, false, false}, {"5", "clicked", 0, false, true, false},
      {"6", "closed", 0, false, false, true},  {"6", "closed", 1, false, true, true},
      {"6", "clicked", 0, false, false, true}, {"6", "", 0, false, true, true},
      {"9", "closed", 0, true, true, true},  // an unknown close type changes nothing
  };
  // Raised before use, so the fifteen rows get slots 201 to 215. State is stored per slot code; a
  // shared code would let one row's close or click decide the next.
  int64_t code = 200;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("close type ") + c.closetype + " " + c.state + " " + std::to_string(c.daysAgo) +
                 (c.thisRun ? " this run" : ""));
    ++code;
    ads.putSlot(Ads::textSlot(code, {"开户有礼"}, c.closetype));
    auto& f = *ads.factory;
    // A row with 1 day gives kNoon - 86400, the same time on the previous day; 0 gives the present
    // moment.
    const double when = kNoon - c.daysAgo * kDay;
    if (std::string(c.state) == "closed") {
      f.saveIsCloseAd(true, code);
      f.saveAdCloseDate(when, code);
    } else if (std::string(c.state) == "clicked") {
      f.saveIsClickImg(true, code);
      f.saveClickImgDate(when, code);
    }
    // Must come before place, because the rules are applied while the view enters the window.
    if (c.thisRun) f.addPcodeToadCloses(code);
    auto view = place(code);
    // The configuration's verdict and the view's state are checked apart, as the view could fail
    // to follow the verdict. The close area is checked for hidden views too: its content is built
    // before the rules hide it.
    EXPECT_EQ(view->config()->isAdvertismentViewShow(), c.shown);
    EXPECT_EQ(!view->isHidden(), c.shown);
    ASSERT_TRUE(view->closeBtn());
    EXPECT_EQ(!view->closeBtn()->isHidden(), c.closeButton);
  }
}

// No direction is set here, so the view hides at once instead of sliding, and its frame becomes
// zero within the tap.
TEST_F(AdvertisementViewTest, ClosingRecordsTheCloseAndTellsTheHostInOrder) {
  ads.putSlot(Ads::textSlot(301, {"一", "二"}, "1"));
  auto view = place(301);
  // Drops the reports of the set-up, leaving just those the tap causes.
  recorder->events.clear();
  ASSERT_TRUE(driver.tap(*view->closeBtn()));
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"close", "willHide", "didHide"}));
  EXPECT_TRUE(view->isHidden());
  EXPECT_EQ(view->frame(), gfx::Rect{});
  EXPECT_TRUE(ads.factory->loadIsCloseAdByPcode(301));
  // The close date survives a read by the configuration (stored again by its setter).
  ASSERT_TRUE(view->config()->closeAdDate());
  // The tolerance of 5 s leaves room for virtual time spent by the tap.
  EXPECT_NEAR(*view->config()->closeAdDate(), kNoon, 5);
  // Reading the date from the factory deletes it, while the configuration's read stores it again.
  // The direct read therefore follows the configuration's, and its repetition finds nothing.
  ASSERT_TRUE(ads.factory->loadAdCloseDateByPcode(301));
  EXPECT_EQ(ads.factory->loadAdCloseDateByPcode(301), std::nullopt) << "a second read finds it deleted";
  // Close type 1 keeps it hidden on the next set-up.
  auto again = place(301);
  EXPECT_TRUE(again->isHidden());
}

// Follows a slot from incomplete to shown. Posting the notice by hand takes the place of the
// factory's announcement, so the one-second delay can be measured exactly.
TEST_F(AdvertisementViewTest, APictureSlotWaitsForItsPicturesAndIsRebuiltASecondAfterTheNotice) {
  ads.putSlot(Ads::pictureSlot(116, 2));  // no pictures stored
  auto view = place(116);
  EXPECT_TRUE(view->isHidden());
  // An incomplete slot still reports to the host: it goes through the hiding messages although it
  // was not shown before.
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"willHide", "didHide"}));
  // Its download (nothing answers here) ends; the factory waits before the next try.
  fnd::RunLoop::main().runUntil([] { return fnd::DispatchQueue::allIdle(); }, 5);
  // The background queues were drained first; their results may have queued work on the main
  // thread, which runs here before the pictures are stored.
  driver.runUntilIdle();

  // The pictures arrive; the factory announces the slot.
  ads.putSlot(Ads::pictureSlot(116, 2), {Ads::banner(0), Ads::banner(1)});
  recorder->events.clear();
  fnd::NotificationCenter::defaultCenter().post(AdvertisementFactory::downLoadFinishNotificationName(116));
  // The host hears of the notice within the post itself; just the rebuilding waits for
  // kSetUpDelay.
  EXPECT_EQ(recorder->events, std::vector<std::string>{"notice"});
  // 0.9 s is short of the 1 s delay and the next step reaches 1.1 s, so the two checks enclose the
  // moment of the set-up.
  driver.advance(0.9);
  EXPECT_TRUE(view->isHidden());
  driver.advance(0.2);
  EXPECT_FALSE(view->isHidden());
  EXPECT_EQ(view->numberOfPages(), 2);
  ASSERT_TRUE(view->itemViewAtIndex(1));

  // With notifyBlock a notice reaches neither the host nor the set-up.
  view->setNotifyBlock(true);
  recorder->events.clear();
  fnd::NotificationCenter::defaultCenter().post(AdvertisementFactory::downLoadFinishNotificationName(116));
  // Twice the set-up delay, so a set-up wrongly scheduled by the notice would have run and
  // reported by now.
  driver.advance(2);
  EXPECT_TRUE(recorder->events.empty());
}

// A slide out moves the view's bounds, not its frame. Showing it again has to bring the bounds
// back, or the view would be visible with its content outside it.
TEST_F(AdvertisementViewTest, ASlidingViewClosedYesterdayShowsItsContentAgain) {
  ads.putSlot(Ads::textSlot(302, {"一", "二"}, "3"));
  auto config = AdvertisementConfig::initWithPcode(302);
  // Has to be set before the view enters the window, since the set-up reads it to choose the
  // slide-in.
  config->setDirection(2);
  auto view = AdvertisementView::viewWithFrame({0, 500, 375, 60}, config);
  view->setDelegate(recorder);
  window->addSubview(view);
  // Lets the 0.5 s slide-in finish, so that the tap meets the close area at its resting place.
  driver.advance(1);
  ASSERT_FALSE(view->isHidden());
  recorder->events.clear();
  ASSERT_TRUE(driver.tap(*view->closeBtn()));
  // For a sliding view didHide comes when the slide begins, so a host must not take it to mean
  // that the view is already hidden.
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"close", "willHide", "didHide"}));
  EXPECT_FALSE(view->isHidden()) << "it slides away first";
  driver.advance(0.6);
  EXPECT_TRUE(view->isHidden());
  // The bounds origin ends one view height above zero, which draws the content 60 points lower,
  // just below the view's edge.
  EXPECT_EQ(view->bounds(), (gfx::Rect{0, -60, 375, 60}));

  // The next day the slot's data is renewed: close type 3 shows it again, its content in place.
  clock->setWallTime(kNoon + kDay);
  fnd::NotificationCenter::defaultCenter().post(AdvertisementFactory::downLoadFinishNotificationName(302));
  // 1 s of set-up delay and 0.5 s of slide-in, with 0.1 s to spare.
  driver.advance(1.6);
  ASSERT_FALSE(view->isHidden());
  EXPECT_EQ(view->frame(), (gfx::Rect{0, 500, 375, 60}));
  EXPECT_EQ(view->bounds(), (gfx::Rect{0, 0, 375, 60}));
  EXPECT_EQ(view->scrollview()->frame(), (gfx::Rect{0, 0, 375, 60}));
  // The close area is 40 wide and centred in height: x = 375 - 40 = 335, y = 60 / 2 - 20 = 10.
  EXPECT_EQ(view->closeBtn()->frame(), (gfx::Rect{335, 10, 40, 40}));
  ASSERT_TRUE(view->itemViewAtIndex(0));
  EXPECT_EQ(view->itemViewAtIndex(0)->superview()->frame(), (gfx::Rect{0, 0, 375, 60}));
}

// Covers the common tap rule with one linked and one unlinked advertisement in a slot of close
// type 4.
TEST_F(AdvertisementViewTest, TapsCountOpenLinksAndCloseOnClick) {
  auto withLink = Ads::advertisement("港股通开户", "https://127.0.0.1/open", "7");
  auto noLink = Ads::advertisement("行情提示", "", "0");
  ads.putSlot(Ads::slot(140, "2", {withLink, noLink}, "4"));
  auto view = place(140);
  ASSERT_FALSE(view->isHidden());
  EXPECT_EQ(view->numberOfPages(), 2);
  recorder->events.clear();

  // The unlinked one is tapped first: a tap on the linked one hides the view. Without a link the
  // host is told the index and nothing is opened or hidden.
  view->tapAdvertisementAtIndex(1);
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"selected 1", "click"}));
  EXPECT_TRUE(counted.empty()) << "count id 0 is not counted";

  recorder->events.clear();
  view->tapAdvertisementAtIndex(0);
  EXPECT_EQ(opened, std::vector<std::string>{"https://127.0.0.1/open"});
  EXPECT_EQ(counted, std::vector<std::string>{"7"});
  EXPECT_TRUE(ads.factory->loadIsClickImgByPcode(140));
  EXPECT_TRUE(view->isHidden()) << "close type 4 closes on a click";
  // The view hides inside the tap, so the click message arrives last, after both hiding messages.
  // No index is reported for an advertisement with a link.
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"willHide", "didHide", "click"}));

  view->tapAdvertisementAtIndex(5);  // past the list: nothing
  EXPECT_EQ(opened.size(), 1u);
}

// The second argument of Ads::slot picks the kind: "2" draws text, "4" stocks and "3" the personal
// card.
TEST_F(AdvertisementViewTest, KindsDrawTheirPagesAndStocksOpenTheirTargets) {
  // A text slot: the second advertisement's colour goes, the third has the default.
  auto red = Ads::advertisement("二");
  red->setColour("FF0000");
  ads.putSlot(Ads::slot(120, "2", {Ads::advertisement("一"), red, Ads::advertisement("三")}));
  auto text = place(120);
  ASSERT_EQ(text->labels().size(), 3u);
  EXPECT_EQ(text->labels()[1]->textColor(), gfx::Color::fromRGB(255, 0, 0));
  // The colour of the second advertisement must not carry over to the third, which names none;
  // slot 141 is the exception, checked next.
  EXPECT_EQ(text->labels()[2]->textColor(), AdvertisementView::kTextColor);
  // Slot 141 keeps the colour an earlier advertisement set.
  ads.putSlot(Ads::slot(141, "2", {Ads::advertisement("一"), red, Ads::advertisement("三")}));
  EXPECT_EQ(place(141)->labels()[2]->textColor(), gfx::Color::fromRGB(255, 0, 0));

  // The host fills page 0 itself: only its view is there.
  recorder->fillPage = 0;
  auto filled = place(120);
  // A page the host fills gets no label, so labels holds two entries for three pages and its
  // indices no longer match the page numbers.
  EXPECT_EQ(filled->labels().size(), 2u);
  EXPECT_EQ(filled->itemViewAtIndex(0)->subviews().size(), 0u);
  // Put back because the stock and personal views below report to the same recorder, and their
  // page 0 must be drawn by the view.
  recorder->fillPage = -1;

  // Stocks: a target opens, a stock without one is reported; nothing is counted.
  auto a = std::make_shared<ADDataStockItem2988>();
  a->setStock("SH600000");
  a->setStocksGoto("yrk_browser_url&goto=1&code=SH600000");
  auto b = std::make_shared<ADDataStockItem2988>();
  b->setStock("SZ000001");
  ads.putSlot(Ads::slot(123, "4", {a, b}));
  auto stocks = place(123);
  recorder->events.clear();
  stocks->tapAdvertisementAtIndex(1);
  stocks->tapAdvertisementAtIndex(0);
  // Stock 1 has no target and is reported by index; stock 0 opens its target, which leaves just
  // the click. Both taps end with a click message.
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"selected 1", "click", "click"}));
  EXPECT_EQ(opened, std::vector<std::string>{"yrk_browser_url&goto=1&code=SH600000"});
  EXPECT_TRUE(counted.empty());
  EXPECT_TRUE(stocks->pageControl()->isHidden()) << "stock pages show no dots";

  // A personal slot shows the user card of a logged-in user.
  ads.user = AdvertisementFactory::UserCard{"澄光用户", 3, 1288};
  ads.putSlot(Ads::slot(108, "3", {Ads::advertisement("x")}));
  auto card = place(108);
  ASSERT_TRUE(card->itemViewAtIndex(0));
  auto label = std::dynamic_pointer_cast<ui::Label>(card->itemViewAtIndex(0));
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), "用户名:澄光用户\n用户星级:3星\n用户积分:1288分");
}

// The captioned kind leaves out advertisements without pictures, so page numbers and positions in
// the slot's list differ. The test checks that layout, colours and taps go by the page shown.
TEST_F(AdvertisementViewTest, CaptionedPagesFollowTheFrameAndTheThemeAndTapTheAdvertisementShown) {
  // The first advertisement has no picture: the captioned pages show the second one.
  auto bare = Ads::advertisement("无图", "https://127.0.0.1/bare", "1");
  auto shown = Ads::advertisement("港股通开户", "https://127.0.0.1/open", "2", {"http://127.0.0.1/ad/150.png"});
  ads.putSlot(Ads::slot(150, "1", {bare, shown}), {Ads::banner(0, {375, 150}), Ads::banner(1, {375, 150})});
  // Made with a zero frame; it takes its rectangle once it has shown.
  auto view = AdvertisementView::viewWithRect({0, 64, 375, 150}, 150, nullptr, nullptr);
  // Selects the captioned kind; like the colour id on the next line it must be set before the
  // set-up draws the pages.
  view->config()->setIsNeedSummary(true);
  view->setThemeColorId(12);
  window->addSubview(view);
  driver.runUntilIdle();
  // The pages were drawn for a zero frame and the rectangle came with the showing; this layout
  // pass gives them their real size.
  window->layoutIfNeeded();
  ASSERT_FALSE(view->isHidden());
  EXPECT_EQ(view->frame(), (gfx::Rect{0, 64, 375, 150}));
  // Page 0 is a picture over its caption strip; page 1 has no advertisement with a link.
  ASSERT_EQ(view->labels().size(), 1u);
  auto label = view->labels()[0];
  EXPECT_EQ(label->text(), "港股通开户");
  // The caption keeps 10 points free on each side of its strip: 375 - 2 × 10 = 355.
  EXPECT_EQ(label->frame(), (gfx::Rect{10, 0, 355, 30}));
  auto strip = label->superview();
  ASSERT_TRUE(strip && strip->superview());
  // The strip takes the lowest kCaptionHeight of the page, 150 - 30 = 120, and leaves the 120
  // points above it to the picture.
  EXPECT_EQ(strip->frame(), (gfx::Rect{0, 120, 375, 30}));
  auto picture = strip->superview()->subviews().front();
  EXPECT_EQ(picture->frame(), (gfx::Rect{0, 0, 375, 120}));
  auto second = view->itemViewAtIndex(1);
  ASSERT_TRUE(second);
  while (!second->subviews().empty()) second = second->subviews().front();
  EXPECT_EQ(second->frame(), (gfx::Rect{0, 0, 375, 150})) << "a page without caption is all picture";
  const gfx::Rect dots = view->pageControl()->frame();
  // Captioned dots are set from the right edge by their own width and 10 points, so the check
  // reads the width instead of fixing it.
  EXPECT_EQ(dots.x(), 375 - dots.width() - 10);
  EXPECT_EQ(dots.y(), 150 - 19);
  EXPECT_EQ(view->closeBtn()->frame(), (gfx::Rect{335, 55, 40, 40}));

  // The strip and the caption follow a theme switch.
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t startTheme = themes.themeIndex();
  // The other theme comes first, then the starting one, so both steps are real changes: from theme
  // 0 the order is 1, 0, from theme 2 it is 0, 2.
  for (uint64_t theme : {uint64_t(startTheme == 0 ? 1 : 0), startTheme}) {
    SCOPED_TRACE("theme " + std::to_string(theme));
    themes.changeThemeWithIndex(theme);
    auto colours = YRKProjectContext::sharedInstance().currentTheme();
    EXPECT_TRUE(colours);
    if (!colours) continue;  // the theme is put back below either way
    EXPECT_EQ(strip->backgroundColor(), colours->colorWithID(501));
    EXPECT_EQ(label->textColor(), colours->colorWithID(12));
  }
  themes.changeThemeWithIndex(startTheme);

  // A tap on the first page opens the link of the advertisement it shows.
  ASSERT_TRUE(driver.tap(*view->itemViewAtIndex(0)));
  EXPECT_EQ(opened, std::vector<std::string>{"https://127.0.0.1/open"});
  // Page 0 shows the second advertisement, so its count id 2 is recorded. Using the page number in
  // the slot's full list would have counted 1 and opened the other link.
  EXPECT_EQ(counted, std::vector<std::string>{"2"});
}

TEST_F(AdvertisementViewTest, AShortPictureOrARunningDownloadLoadsThePageFromItsAddress) {
  auto first = Ads::advertisement("", "", "", {"https://ad.invalid/151_0.png"});
  auto second = Ads::advertisement("", "", "", {"https://ad.invalid/151_1.png"});
  fnd::Bytes shortPicture = Ads::banner(1);
  // Cut to 1023 bytes, the stored picture no longer counts as one. The slot is still shown, and
  // just this page falls back to loading from its address.
  shortPicture.resize(1023);
  ads.putSlot(Ads::slot(151, "1", {first, second}), {Ads::banner(0), shortPicture});
  auto view = place(151);
  ASSERT_FALSE(view->isHidden());
  EXPECT_TRUE(std::dynamic_pointer_cast<ui::ImageView>(view->itemViewAtIndex(0)));
  EXPECT_TRUE(std::dynamic_pointer_cast<AsyncImageView>(view->itemViewAtIndex(1))) << "1023 bytes are no picture";
  // Drawn while the slot's download runs, the first page fetches its picture itself, after which
  // the slot counts as downloaded again.
  auto logger = [&] { return AdvertisementLogger::logger(151, ads.factory->archiveFolder()); };
  logger()->upDateDownLoadState(AdvertisementLogger::kStarted);
  // Draws the pages again directly, without the set-up, whose check for complete pictures could
  // hide the slot while the download is marked as running.
  view->config()->renderAdvertisementView();
  EXPECT_TRUE(std::dynamic_pointer_cast<AsyncImageView>(view->itemViewAtIndex(0)));
  EXPECT_EQ(logger()->downLoadState(), AdvertisementLogger::kDone);
}

// Close type 1 makes the slot unshowable after a close, which the second half uses.
TEST_F(AdvertisementViewTest, ExposuresCountEveryCountedAdvertisementOnlyWhileShowable) {
  ads.putSlot(Ads::slot(124, "2", {Ads::advertisement("一", "", "11"), Ads::advertisement("二", "", ""),
                                    Ads::advertisement("三", "", "12")},
                        "1"));
  auto view = place(124);
  view->addExposureCount();
  // The middle advertisement has an empty count id and is skipped; the others are counted in list
  // order, whichever page is on show.
  EXPECT_EQ(counted, (std::vector<std::string>{"11/124", "12/124"}));
  counted.clear();
  driver.tap(*view->closeBtn());
  // A new view of the closed slot hides itself during its set-up, and asking it for exposures then
  // records nothing.
  place(124)->addExposureCount();
  EXPECT_TRUE(counted.empty());
}

TEST_F(AdvertisementViewTest, PlayStyleOneRotatesWithOneTimerAndTheCarouselReportsPages) {
  auto s = Ads::textSlot(125, {"一", "二", "三"});
  s->setPlaystyle("1");
  s->setIntervals("3.5");
  ads.putSlot(s);
  std::vector<int64_t> pages;
  auto view = AdvertisementView::viewWithFrame({0, 0, 300, 40}, AdvertisementConfig::initWithPcode(125));
  // Given before the view enters the window, so no page report can be missed. No delegate is set,
  // so the pass-through hands the reports to this block.
  view->setCarouselHandle([&](AdvertisementView&, int64_t page) { pages.push_back(page); });
  window->addSubview(view);
  auto timer = view->scrollTimer();
  ASSERT_TRUE(timer);
  // Applying the rules again is what a later set-up does. The running timer has to be kept: a
  // second one would turn the pages twice per interval.
  view->config()->resetAdvertismentViewConfig();
  EXPECT_EQ(view->scrollTimer(), timer) << "no second timer";
  EXPECT_DOUBLE_EQ(timer->timeInterval(), 3.5);
  // With three pages the turns lead from 0 to 1, 2, 0 and 1, so the third passes the carousel's
  // end and page 1 is expected.
  for (int turn = 0; turn < 4; ++turn) driver.advance(3.5);
  driver.advance(0.5);  // the fourth turn's slide
  EXPECT_EQ(view->page(), 1) << "four turns of three pages";
  ASSERT_FALSE(pages.empty());
  EXPECT_EQ(pages.back(), 1);
  view->removeFromSuperview();
  EXPECT_FALSE(view->scrollTimer()) << "leaving the window stops the rotation";
}

// Uses the pull-down functions directly, without an advertisement view, to check the picture views
// themselves.
TEST_F(AdvertisementViewTest, ThePullDownPicturesArePictureViewsThatPlayAnimations) {
  namespace Preview = UIWindow_AdvertisementPreView;
  Preview::addMaskViewUnderNavigationBar();
  Preview::maskViewUnderNavigationBarAddBigImage(Ads::banner(0, {640, 200}));
  Preview::maskViewUnderNavigationBarAddSmallImage(Ads::banner(1, {128, 124}), {0, 0, 64, 62});
  auto big = std::dynamic_pointer_cast<GifView>(Preview::bigImage(*window));
  auto small = std::dynamic_pointer_cast<GifView>(Preview::smallImage(*window));
  ASSERT_TRUE(big);
  ASSERT_TRUE(small);
  EXPECT_FALSE(big->image().isNull());
  // The picture takes the window's width and keeps its proportions: 375 / 640 × 200 = 117.1875
  // points high.
  EXPECT_EQ(big->frame(), (gfx::Rect{0, 0, 375, 375.0 / 640 * 200}));
  // Of the rectangle passed in, the size is kept and x is set to the right edge, 375 - 64 = 311.
  // The view stays hidden until a pull-down shows it.
  EXPECT_EQ(small->frame(), (gfx::Rect{375 - 64, 0, 64, 62}));
  EXPECT_TRUE(small->isHidden());
  EXPECT_TRUE(big->isUserInteractionEnabled());
  big.reset();
  small.reset();
  // Bytes that give no picture add none.
  Preview::addMaskViewUnderNavigationBar();
  Preview::maskViewUnderNavigationBarAddBigImage(fnd::Bytes{1, 2, 3});
  // Also shows that the mask added anew does not carry over the large picture of the one before.
  EXPECT_FALSE(Preview::bigImage(*window));
  if (auto mask = Preview::maskView(*window)) mask->removeFromSuperview();
}

// ---- the preview and its pull-down picture ----

namespace Preview = UIWindow_AdvertisementPreView;

// A text slot with a preview picture and (unless `withPicture` is off) a downloaded picture.
void putPreviewSlot(Ads& ads, int64_t code, const std::string& previewtype, bool withPicture = true) {
  // Just the first advertisement has a link and a count id, so a test can tell that the large
  // picture acts for the first one.
  auto s = Ads::slot(code, "2", {Ads::advertisement("一", "https://127.0.0.1/preview", "9"), Ads::advertisement("二")});
  s->setPreviewtype(previewtype);
  s->setPreview("http://127.0.0.1/ad/preview.png");
  ads.factory->archiveValue("YRKAdvertise2988PreviewData_pcode" + std::to_string(code),
                            fnd::Value::data(Ads::banner(2, {128, 124})));
  if (withPicture)
    ads.putSlot(s, {Ads::banner(0, {640, 200})});
  else
    ads.putSlot(s);
}

// Answers true to the preview question.
class ForbidsPreview : public Recorder {
 public:
  // Overriding makes the question count as answered, so the pass-through takes this answer and
  // does not turn to its blocks.
  bool AdvertisementViewIsForbidPreView(AdvertisementView&) override { return true; }
};

// Steps through the automatic pull-down by time: mask, pictures, roll-up, removal. It then checks
// that the stored mark blocks a repetition.
TEST_F(AdvertisementViewTest, APreviewTypeOneSlotPullsDownOnceAfterItsFirstShowingAndRollsUpByItself) {
  putPreviewSlot(ads, 151, "1");
  auto view = place(151);
  ASSERT_FALSE(view->isHidden());
  // A preview slot has a single page, the preview picture, although it holds two advertisements.
  ASSERT_EQ(view->scrollview()->subviews().size(), 1u);
  auto preview = std::dynamic_pointer_cast<GifView>(view->scrollview()->subviews()[0]);
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->frame(), (gfx::Rect{0, 0, 375, 60}));
  EXPECT_FALSE(preview->image().isNull());
  // The mark is set when the pull-down is scheduled, before the mask exists.
  EXPECT_TRUE(ads.factory->isDoneAutoPreView(151)) << "archived at once";
  EXPECT_FALSE(Preview::maskView(*window));
  driver.advance(0.25);
  auto mask = Preview::maskView(*window);
  ASSERT_TRUE(mask);
  EXPECT_EQ(mask->tag(), Preview::kMaskTag);
  // The mask leaves the top 64 points free and covers the remaining 603.
  EXPECT_EQ(mask->frame(), (gfx::Rect{0, 64, 375, 667 - 64}));
  driver.advance(0.5);
  auto big = Preview::bigImage(*window);
  auto small = Preview::smallImage(*window);
  ASSERT_TRUE(big);
  ASSERT_TRUE(small);
  const double height = 375.0 / 640 * 200;
  EXPECT_EQ(big->frame(), (gfx::Rect{0, 0, 375, height}));
  // The small picture hangs from the lower edge of the large one, at the right side of the window.
  EXPECT_EQ(small->frame(), (gfx::Rect{375 - 64, height, 64, 62}));
  EXPECT_FALSE(small->isHidden());
  EXPECT_DOUBLE_EQ(mask->backgroundColor().a, 0.5);

  // Five seconds later it rolls up; the transparent mask stays until it is tapped.
  driver.advance(5.5);
  // The roll-up keeps the same mask object, now transparent. It still takes a tap, and the tap
  // removes it without opening a link.
  ASSERT_EQ(Preview::maskView(*window), mask);
  EXPECT_EQ(big->frame(), gfx::Rect{});
  EXPECT_TRUE(small->isHidden());
  EXPECT_DOUBLE_EQ(mask->backgroundColor().a, 0);
  ASSERT_TRUE(driver.tap(*mask));
  driver.advance(0.6);
  EXPECT_FALSE(window->viewWithTag(Preview::kMaskTag));
  EXPECT_TRUE(opened.empty());

  // Later showings do not pull down, until the factory downloads the slot again.
  place(151);
  driver.advance(1);
  EXPECT_FALSE(Preview::maskView(*window));
  // Clears the stored mark by hand; the next view placed for the slot then pulls down once more.
  ads.factory->setDoneAutoPreView(false, 151);
  place(151);
  driver.advance(1);
  EXPECT_TRUE(Preview::maskView(*window));
}

TEST_F(AdvertisementViewTest, APreviewTypeTwoSlotPullsDownOnATapAndItsLargePictureOpensTheFirstAdvertisement) {
  putPreviewSlot(ads, 152, "2");
  auto view = place(152);
  driver.advance(1);
  EXPECT_FALSE(Preview::maskView(*window)) << "type 2 never pulls down by itself";
  auto preview = view->scrollview()->subviews().at(0);
  ASSERT_TRUE(driver.tap(*preview));
  driver.advance(0.6);
  auto big = Preview::bigImage(*window);
  ASSERT_TRUE(big);
  recorder->events.clear();
  ASSERT_TRUE(driver.tap(*big));
  driver.advance(0.6);
  EXPECT_FALSE(window->viewWithTag(Preview::kMaskTag));
  EXPECT_EQ(opened, std::vector<std::string>{"https://127.0.0.1/preview"});
  EXPECT_EQ(counted, std::vector<std::string>{"9"});
  EXPECT_TRUE(ads.factory->loadIsClickImgByPcode(152));
  // The tap opened a link, so no index is reported, and this slot does not close on a click, so no
  // hiding messages appear.
  EXPECT_EQ(recorder->events, std::vector<std::string>{"click"});
}

TEST_F(AdvertisementViewTest, APreviewPullsDownNeitherForAForbiddingHostNorPastATransparentMaskWithoutPictures) {
  putPreviewSlot(ads, 153, "1");
  // Replaced before place, since the automatic pull-down asks the delegate soon after the showing.
  // Type 1 lets the test cover both the automatic way and the tap.
  recorder = std::make_shared<ForbidsPreview>();
  auto forbidden = place(153);
  driver.advance(1);
  ASSERT_TRUE(driver.tap(*forbidden->scrollview()->subviews().at(0)));
  driver.advance(1);
  EXPECT_FALSE(window->viewWithTag(Preview::kMaskTag)) << "neither automatic nor tapped";
  forbidden->removeFromSuperview();

  recorder = std::make_shared<Recorder>();
  // A text slot is shown even without downloaded pictures, so its preview can be tapped while
  // there is no large picture to pull down.
  putPreviewSlot(ads, 154, "2", false);
  auto view = place(154);
  ASSERT_FALSE(view->isHidden());
  ASSERT_TRUE(driver.tap(*view->scrollview()->subviews().at(0)));
  driver.advance(1);
  auto mask = Preview::maskView(*window);
  ASSERT_TRUE(mask);
  EXPECT_FALSE(Preview::bigImage(*window));
  EXPECT_DOUBLE_EQ(mask->backgroundColor().a, 0) << "only the transparent mask";
  // Longer than the five seconds after which a pull-down with a picture rolls up.
  driver.advance(6);
  EXPECT_TRUE(Preview::maskView(*window)) << "no roll-up without a picture";
  ASSERT_TRUE(driver.tap(*mask));
  driver.advance(1);
  EXPECT_FALSE(window->viewWithTag(Preview::kMaskTag));
}


// Calls the pass-through directly, without placing a view, so no set-up adds messages of its own.
TEST(AdvertimsmentPassthoughTest, ForwardsToTheDelegateAndFallsBackToBlocks) {
  ui::WindowRegistry::shared().reset();
  fnd::ScopedVirtualClock clock;
  Ads ads;
  // Only the close button is implemented: did show falls back to the (unset) blocks.
  class CloseOnly : public AdvertisementViewDelegate {
   public:
    void AdvertisementViewClickCloseBtn(AdvertisementView&) override { ++closes; }
    bool AdvertisementViewIsForbidPreView(AdvertisementView&) override { return true; }
    int closes = 0;
  };
  auto view = std::make_shared<AdvertisementView>(gfx::Rect{0, 0, 100, 20});
  auto delegate = std::make_shared<CloseOnly>();
  view->setDelegate(delegate);
  auto pass = view->delegate();
  // Not answered by the delegate and without a block to fall back to: the message must end
  // quietly.
  pass->AdvertisementViewDidShow(*view);
  pass->AdvertisementViewClickCloseBtn(*view);
  EXPECT_EQ(delegate->closes, 1);
  EXPECT_TRUE(pass->AdvertisementViewIsForbidPreView(*view));
  // The delegate goes: nothing reaches anybody, nothing fails.
  delegate.reset();
  EXPECT_TRUE(pass->delegateDelloced());
  pass->AdvertisementViewClickCloseBtn(*view);
  // The same question gave true above; with the delegate gone it falls back to false, so a preview
  // is not forbidden.
  EXPECT_FALSE(pass->AdvertisementViewIsForbidPreView(*view));

  // A block view takes its frame after it showed, and its show block runs once.
  int shows = 0;
  auto blocks = AdvertisementView::viewWithRect({0, 64, 320, 100}, 999, [&](AdvertisementView&) { ++shows; }, nullptr);
  // Sent by hand, as the view has no superview and therefore ran no set-up. This message is what
  // gives a block view its rectangle.
  blocks->delegate()->AdvertisementViewDidShow(*blocks);
  EXPECT_EQ(blocks->frame(), (gfx::Rect{0, 64, 320, 100}));
  EXPECT_EQ(shows, 1);
  EXPECT_FALSE(blocks->delegate()->AdvertisementViewIsForbidPreView(*blocks)) << "without a delegate: false";
}

TEST(AdvertisementConfigTest, FitHeightFollowsTheFirstPicture) {
  fnd::ScopedVirtualClock clock;
  Ads ads;
  ads.putSlot(Ads::pictureSlot(131, 1), {Ads::banner(0, {640, 200})});
  auto config = AdvertisementConfig::initWithPcode(131);
  // The height keeps the picture's proportions at the given width: 320 × 400 / 1280 = 100.
  EXPECT_DOUBLE_EQ(config->getFitHeightWithWidth(320), 100);  // 1280 × 400 pixels
  // Without a stored slot there is no picture to measure, and the height is 0.
  EXPECT_EQ(AdvertisementConfig::initWithPcode(132)->getFitHeightWithWidth(320), 0);
  // A withdrawn slot has no kind and is not shown.
  auto withdrawn = Ads::textSlot(133, {});
  withdrawn->setIsUndercarriageAd(true);
  ads.putSlot(withdrawn);
  auto gone = AdvertisementConfig::initWithPcode(133);
  EXPECT_EQ(gone->type(), AdvertisementConfig::kTypeNone);
  EXPECT_FALSE(gone->isAdvertismentViewShow());
}

}  // namespace AdvertisementView_test
}  // namespace yrk
