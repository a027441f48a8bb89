/*
 * Drives an advertisement view through its public calls and checks the labels, subviews, delegate
 * events, click count and opened links that result. Recorder acts as the delegate and writes down
 * each event with the first label's text, which makes the order of drawing and telling visible in
 * a plain string comparison. The first two tests feed configurations in with setConfig and look at
 * what is drawn, the third clicks items by index, and the last swaps the shared slot source and
 * the view maker. Those two are static settings that outlast a view, so the last test sets both
 * back to null.
 */
#include "AdvertisementView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/AdvertisementTestSupport.h"

namespace yrk {
namespace AdvertisementView_test {

// Takes whole items, so a test can give each one a link; slotConfig in the support header takes
// texts and leaves the links empty.
AdvertisementConfig textSlot(uint64_t pcode, std::vector<AdvertisementItem> items) {
  AdvertisementConfig config(pcode);
  config.type = AdvertisementConfig::kTextType;
  config.advertiementConfigData.dataList = std::move(items);
  return config;
}

// Records what the view tells it, with the labels there were at each step.
class Recorder : public AdvertisementViewDelegate {
 public:
  // Inside this class the plain name AdvertisementView means the member function below, so the
  // parameter types need the yrk:: prefix to reach the view class.
  void AdvertisementViewWillShow(yrk::AdvertisementView& view) override { log("willShow", view); }
  void AdvertisementViewDidShow(yrk::AdvertisementView& view) override { log("didShow", view); }
  void AdvertisementViewWillHide(yrk::AdvertisementView& view) override { log("willHide", view); }
  bool AdvertisementView(yrk::AdvertisementView& view, ui::View& itemView, int64_t index) override {
    // False leaves the drawing to the view, which then adds its own label. True claims the item,
    // and the subview added here has to be the sole content.
    if (!drawsItems) return false;
    itemView.addSubview(std::make_shared<ui::View>(itemView.bounds()));
    drawn.push_back(index);
    return true;
  }

  void log(const std::string& what, yrk::AdvertisementView& view) {
    // A step logged while no label exists is the bare name, as in "willHide"; otherwise the first
    // label's text follows a colon.
    events.push_back(what + (view.labels().empty() ? "" : ":" + view.labels().front()->text()));
  }

  bool drawsItems = false;
  std::vector<std::string> events;
  std::vector<int64_t> drawn;
};

TEST(AdvertisementViewTest, SetUpShowsTheFirstAdvertisementOrHidesAndTellsTheDelegate) {
  auto recorder = std::make_shared<Recorder>();
  auto view = AdvertisementView::viewWithFrame({0, 0, 200, 30}, AdvertisementConfig(150));
  view->setDelegate(recorder);
  EXPECT_TRUE(view->isHidden()) << "hidden until set up";

  auto host = std::make_shared<ui::View>(gfx::Rect{0, 0, 200, 100});
  // Joining a superview is what sets the view up: creation and setDelegate produced no event. With
  // an empty list the delegate hears willHide even though the view was hidden already.
  host->addSubview(view);
  EXPECT_EQ(recorder->events, std::vector<std::string>{"willHide"}) << "a slot without advertisements";
  EXPECT_TRUE(view->isHidden());

  recorder->events.clear();
  // The doubled backslash puts a backslash and an n into the text, not a line break, and the label
  // has to carry both characters unchanged.
  view->setConfig(textSlot(150, {{"港股通\\n开户有礼", ""}, {"第二条", ""}}));
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"willShow:港股通\\n开户有礼", "didShow:港股通\\n开户有礼"}))
      << "the first advertisement is drawn before the delegate hears of it";
  EXPECT_FALSE(view->isHidden());
  // An ASSERT, because front() on an empty vector below would be undefined behaviour.
  ASSERT_EQ(view->labels().size(), 1u);
  const auto label = view->labels().front();
  EXPECT_EQ(label->superview(), view->itemView());
  EXPECT_EQ(label->frame(), (gfx::Rect{0, 0, 200, 30}));
  EXPECT_EQ(label->textColor(), AdvertisementView::kDefaultTextColor);
  EXPECT_EQ(label->font(), gfx::Font::systemFont(AdvertisementView::kDefaultTextSize));
  EXPECT_EQ(label->textAlignment(), gfx::TextAlignment::Center);

  // The host's style reaches the next drawing; the label follows the view's size.
  view->setTextColor(gfx::Color::white());
  view->setTextFont(gfx::Font::boldSystemFont(9));
  view->setConfig(textSlot(150, {{"直播中", ""}}));
  ASSERT_EQ(view->labels().size(), 1u);
  EXPECT_EQ(view->itemView()->subviews().size(), 1u) << "the earlier drawing is gone";
  EXPECT_EQ(view->labels().front()->textColor(), gfx::Color::white());
  EXPECT_EQ(view->labels().front()->font(), gfx::Font::boldSystemFont(9));
  view->setFrame({0, 0, 120, 60});
  EXPECT_EQ(view->labels().front()->frame(), (gfx::Rect{0, 0, 120, 60}));

  recorder->events.clear();
  view->setConfig(AdvertisementConfig(150));
  // Emptying a visible slot gives the same single event as the empty set-up, and the old label
  // must leave both labels() and the item view.
  EXPECT_EQ(recorder->events, std::vector<std::string>{"willHide"});
  EXPECT_TRUE(view->isHidden());
  EXPECT_TRUE(view->labels().empty());
  EXPECT_TRUE(view->itemView()->subviews().empty());
}

TEST(AdvertisementViewTest, ADelegateThatDrawsTheItemLeavesTheViewNothingToAdd) {
  auto recorder = std::make_shared<Recorder>();
  recorder->drawsItems = true;
  auto view = AdvertisementView::viewWithFrame({0, 0, 375, 40}, textSlot(116, {{"额度充足", ""}}));
  view->setDelegate(recorder);
  // This view is not added to a superview, so handing its own configuration back is what starts
  // the drawing, now that the delegate is in place.
  view->setConfig(view->config());
  EXPECT_EQ(recorder->drawn, std::vector<int64_t>{0});
  EXPECT_TRUE(view->labels().empty());
  // The one subview is the Recorder's; a second would mean the view had added its label as well.
  EXPECT_EQ(view->itemView()->subviews().size(), 1u);
  EXPECT_FALSE(view->isHidden());
}

TEST(AdvertisementViewTest, AClickCountsAndOpensTheAdvertisementsLink) {
  auto view = AdvertisementView::viewWithFrame({}, textSlot(135, {{"直播", "https://127.0.0.1/live"}, {"无链接", ""}}));
  std::vector<std::string> opened;
  view->setOpenHandler([&](const std::string& callurl) { opened.push_back(callurl); });
  // The cases share one view, so clicks and opened are running totals. With two items the valid
  // indexes are 0 and 1; after both are clicked the count is 2 but one link has been opened.
  struct Case {
    int64_t index;
    int64_t clicks;
    std::vector<std::string> opened;
  };
  const std::vector<Case> cases = {
      {-1, 0, {}},
      {2, 0, {}},  // past the list
      {0, 1, {"https://127.0.0.1/live"}},
      {1, 2, {"https://127.0.0.1/live"}},  // counted, nothing to open
  };
  for (const auto& c : cases) {
    view->clickTextAdverWithIndex(c.index);
    EXPECT_EQ(view->clickCount(), c.clicks) << c.index;
    EXPECT_EQ(opened, c.opened) << c.index;
  }
}

TEST(AdvertisementViewTest, TheSlotsAndTheMakerCanBeReplacedAndRestored) {
  EXPECT_TRUE(AdvertisementConfig::initWithPcode(135).advertiementConfigData.dataList.empty()) << "the stand-in has none";
  EXPECT_EQ(AdvertisementConfig::initWithPcode(135).pcode, 135u);

  auto slots = std::make_shared<advertisement_test::FixedSlots>();
  // The stored configuration carries code 0 under key 135, so finding 135 in the result proves
  // that initWithPcode puts in the code it was asked for.
  slots->configs[135] = advertisement_test::slotConfig(0, AdvertisementConfig::kTextType, {"直播"});
  AdvertisementSlots::setShared(slots);
  const auto config = AdvertisementConfig::initWithPcode(135);
  EXPECT_EQ(config.pcode, 135u) << "the code asked for, whatever the source says";
  EXPECT_EQ(config.type, AdvertisementConfig::kTextType);
  ASSERT_EQ(config.advertiementConfigData.dataList.size(), 1u);
  // Null brings back the default source, whose list for this code is empty again.
  AdvertisementSlots::setShared(nullptr);
  EXPECT_TRUE(AdvertisementConfig::initWithPcode(135).advertiementConfigData.dataList.empty());

  // Adds no behaviour; its distinct dynamic type lets the casts below tell which maker built a
  // view.
  class ModuleView : public AdvertisementView {
   public:
    using AdvertisementView::AdvertisementView;
  };
  AdvertisementView::setMaker([](const gfx::Rect& frame, const AdvertisementConfig& c) -> std::shared_ptr<AdvertisementView> {
    if (c.pcode == 999) return nullptr;  // a maker that declines leaves the slot to this view
    return std::make_shared<ModuleView>(frame, c);
  });
  EXPECT_TRUE(std::dynamic_pointer_cast<ModuleView>(AdvertisementView::viewWithFrame({}, config)));
  EXPECT_FALSE(std::dynamic_pointer_cast<ModuleView>(AdvertisementView::viewWithFrame({}, AdvertisementConfig(999))));
  AdvertisementView::setMaker(nullptr);
  auto view = AdvertisementView::viewWithFrame({0, 0, 10, 10}, config);
  EXPECT_FALSE(std::dynamic_pointer_cast<ModuleView>(view));
  EXPECT_EQ(view->config().pcode, 135u);
}

}  // namespace AdvertisementView_test
}  // namespace yrk
