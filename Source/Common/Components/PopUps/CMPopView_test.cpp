#include "CMPopView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopUpsTestSupport.h"

namespace yrk {
namespace CMPopView_test {

class RecordingPopDelegate : public CMPopViewDelegate {
 public:
  bool popViewCellItemAtIndex(CMPopView& pop, int index) override {
    if (index != ownItem) return false;
    auto mark = std::make_shared<ui::View>(gfx::Rect{0, 0, 4, 4});
    pop.addSubview(mark);
    return true;
  }
  void popViewCellLableAtIndex(ui::Label& label, int index) override { labels.push_back(index); }
  void popViewWillHidden(CMPopView&) override { log.push_back("hidden"); }
  void popViewDidSelectRowAtIndex(CMPopView&, int index) override { log.push_back("select " + std::to_string(index)); }

  int ownItem = -1;
  std::vector<int> labels;
  std::vector<std::string> log;
};

class PopViewTest : public test::PopUpWindowTest {
 protected:
  std::shared_ptr<ui::Button> sender(const gfx::Rect& frame) {
    auto b = std::make_shared<ui::Button>(frame);
    page->addSubview(b);
    return b;
  }
  std::shared_ptr<ui::View> container() const { return windowSubview(CMPopView::kContainerTag); }
};

TEST_F(PopViewTest, OpensNextToItsSenderInsideTheWindow) {
  struct Case {
    std::string name;
    gfx::Rect sender;
    int requested;
    bool plainText;
    gfx::Rect frame;
    int direction;
    double offsetX;
  };
  // Three 40-high rows of a 100-wide column: 120 high, 130 with the arrow area.
  const std::vector<Case> cases = {
      {"below, centred", {140, 100, 40, 30}, 0, false, {110, 130, 100, 130}, 2, 0},
      {"left edge: arrow moved left", {0, 100, 40, 30}, 0, false, {1, 130, 100, 130}, 2, -31},
      {"right edge: arrow moved right", {290, 100, 30, 30}, 0, false, {219, 130, 100, 130}, 2, 36},
      {"near the bottom: above", {140, 400, 40, 30}, 0, false, {110, 270, 100, 130}, 1, 0},
      {"below asked near the bottom turns above", {140, 400, 40, 30}, 2, false, {110, 270, 100, 130}, 1, 0},
      {"plain text keeps below", {140, 400, 40, 30}, 2, true, {110, 430, 100, 130}, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto from = sender(c.sender);
    std::shared_ptr<CMPopView> pop =
        c.plainText ? std::make_shared<KVTPopView>(gfx::Rect{}, 100, 40, std::vector<std::string>{"A", "B", "C"}, 1, 3,
                                                   from)
                    : std::make_shared<CMPopView>(gfx::Rect{}, nullptr, 100, std::vector<std::string>{"A", "B", "C"},
                                                  from);
    pop->setDirection(c.requested);
    pop->show();
    ASSERT_TRUE(driver.runUntilIdle());
    EXPECT_EQ(pop->frame(), c.frame);
    EXPECT_EQ(pop->direction(), c.direction);
    EXPECT_DOUBLE_EQ(pop->offsetX(), c.offsetX);
    EXPECT_EQ(pop->superview(), container());
    pop->dismiss(false);
    EXPECT_EQ(container(), nullptr);
    from->removeFromSuperview();
  }
}

TEST_F(PopViewTest, GridNumbersItemsByColumnAndDelegateMayDrawItems) {
  RecordingPopDelegate delegate;
  delegate.ownItem = 1;
  auto pop = std::make_shared<CMPopView>(gfx::Rect{}, &delegate, 80, std::vector<std::string>{"零", "一", "二", "三"},
                                         std::vector<gfx::Image>{}, 2, 3, sender({100, 60, 40, 30}));
  pop->show();
  ASSERT_TRUE(driver.runUntilIdle());
  std::vector<std::pair<int64_t, gfx::Point>> buttons;
  size_t labels = 0;
  for (const auto& v : pop->subviews()) {
    if (dynamic_cast<ui::Button*>(v.get())) buttons.push_back({v->tag(), v->frame().origin});
    labels += dynamic_cast<ui::Label*>(v.get()) != nullptr;
  }
  const std::vector<std::pair<int64_t, gfx::Point>> expected = {
      {0, {0, 10}}, {3, {80, 10}}, {1, {0, 50}}, {2, {0, 90}}};
  EXPECT_EQ(buttons, expected) << "no button for the empty cell";
  EXPECT_EQ(labels, 3u) << "the delegate drew item 1";
  EXPECT_EQ(delegate.labels, (std::vector<int>{0, 3, 2}));

  // The delegate's own item still reports its selection; the bubble is gone first.
  ASSERT_TRUE(driver.tapAt(*pop, {40, 70}));
  EXPECT_EQ(delegate.log, (std::vector<std::string>{"hidden", "select 1"}));
  EXPECT_EQ(container(), nullptr);
}

TEST_F(PopViewTest, TapOutsideOrOnTheArrowClosesOnceWithTheAnimation) {
  for (gfx::Point where : {gfx::Point{10, 460}, gfx::Point{150, 133}}) {
    SCOPED_TRACE(where.y);
    RecordingPopDelegate delegate;
    auto pop = std::make_shared<CMPopView>(gfx::Rect{}, &delegate, 100, std::vector<std::string>{"A", "B"},
                                           sender({140, 100, 40, 30}));
    pop->show();
    ASSERT_TRUE(driver.runUntilIdle());
    ASSERT_TRUE(driver.tapAt(*window, where));
    EXPECT_TRUE(pop->beingDisappear());
    pop->dismiss();  // a second close during the animation does nothing
    EXPECT_TRUE(delegate.log.empty()) << "told only when the 0.1-second shrink ends";
    driver.advance(0.1);
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"hidden"}));
    EXPECT_EQ(container(), nullptr);
  }
}

TEST_F(PopViewTest, IconsComeFromImagesOrUsableUrlsOnly) {
  const gfx::Image icon = test::squareIcon(gfx::Color::fromRGB(0, 120, 255));
  auto withImages = std::make_shared<CMPopView>(gfx::Rect{}, nullptr, 100, std::vector<std::string>{"A", "B"},
                                                std::vector<gfx::Image>{icon, icon}, sender({10, 10, 40, 30}));
  EXPECT_EQ(withImages->cellWidth(), 100.5);
  auto withUrls = std::make_shared<CMPopView>(gfx::Rect{}, nullptr, 100, std::vector<std::string>{"A", "B", "C"},
                                              std::vector<fnd::Value>{fnd::Value(""), fnd::Value(int64_t(5)),
                                                                      fnd::Value()},
                                              1, 3, sender({10, 10, 40, 30}));
  withUrls->show();
  ASSERT_TRUE(driver.runUntilIdle());
  size_t emptyIcons = 0;
  for (const auto& v : withUrls->subviews())
    if (auto image = std::dynamic_pointer_cast<ui::ImageView>(v)) emptyIcons += image->image().isNull();
  EXPECT_EQ(emptyIcons, 3u);
  withUrls->dismiss(false);
}

}  // namespace CMPopView_test
}  // namespace yrk
