// The self-stock pop-up menu: its buttons and bubble per mode, what each tap tells the delegate
// (and nothing to a delegate that does not answer), placement over a sender, dismissal, and the
// gallery pages of its four faces.
#include "SelfStockPopView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UIKit/Label.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace SelfStockPopView_test {

// Writes each call down as one text line, such as "type 4 {1, 7}", so a test can compare what was
// told, for which row and in which order. One flag answers for all four operations: with it false,
// any line at all shows that the menu called an operation without asking first.
class RecordingDelegate : public SelfStockPopViewDelegate {
 public:
  explicit RecordingDelegate(bool answers = true) : answers_(answers) {}
  bool answersDeleteSelectPopView() const override { return answers_; }
  void deleteSelectPopView(SelfStockPopView&, const ui::IndexPath& p) override { calls.push_back("delete " + row(p)); }
  bool answersRightBtnSelectPopView() const override { return answers_; }
  void rightBtnSelectPopView(SelfStockPopView&, const ui::IndexPath& p) override { calls.push_back("right " + row(p)); }
  bool answersSelfStockPopViewSelectType() const override { return answers_; }
  void selfStockPopViewSelectType(SelfStockPopView&, int type, const ui::IndexPath& p) override {
    calls.push_back("type " + std::to_string(type) + " " + row(p));
  }
  bool answersSelfStockPopViewDismiss() const override { return answers_; }
  void selfStockPopViewDismiss(SelfStockPopView&, const ui::IndexPath& p) override { calls.push_back("dismiss " + row(p)); }
  static std::string row(const ui::IndexPath& p) { return p.description(); }
  std::vector<std::string> calls;

 private:
  bool answers_;
};

std::vector<std::string> titles(const SelfStockPopView& menu) {
  std::vector<std::string> out;
  for (const auto& b : menu.buttons()) out.push_back(b->titleLabel()->text());
  return out;
}

// Each row of the table gives the settings of one menu, its button titles from the left and its
// bubble width. The history row marked pinned shows that the history setting wins over the pin,
// and the trade row that trade mode wins over both operations and pin.
TEST(SelfStockPopView, ButtonsAndBubblePerMode) {
  struct Case {
    const char* name;
    bool history, operations, trade, pinned;
    std::vector<std::string> titles;
    double width;
  } cases[] = {
      {"pinned self stock", false, false, false, true, {"删除", "取消置顶"}, 130},
      {"pinned with operations", false, true, false, true, {"买入", "卖出", "删除", "取消置顶"}, 240},
      {"plain self stock", false, false, false, false, {"删除", "置顶"}, 110},
      {"plain with operations", false, true, false, false, {"买入", "卖出", "删除", "置顶"}, 220},
      {"history row", true, false, false, false, {"删除", "添自选"}, 110},
      {"history row marked pinned", true, false, false, true, {"删除", "添自选"}, 110},
      {"trade mode", false, true, true, true, {"买入", "卖出"}, 110},
  };
  for (const auto& c : cases) {
    // The delegate is an empty weak pointer, so building, reading and releasing a menu have to
    // work with nobody listening.
    auto menu = std::make_shared<SelfStockPopView>(gfx::Rect{0, 0, c.width, 40}, SelfStockPopView::DelegatePtr(),
                                                   c.history, c.operations, c.trade, nullptr, c.pinned);
    EXPECT_EQ(titles(*menu), c.titles) << c.name;
    EXPECT_EQ(menu->bubbleView()->frame(), (gfx::Rect{0, 0, c.width, 40})) << c.name;
    EXPECT_FALSE(menu->bubbleView()->image().isNull()) << c.name;
    // Buttons touch end to end from x 0 and fill the bubble.
    double x = 0;
    for (const auto& b : menu->buttons()) {
      EXPECT_EQ(b->frame().x(), x) << c.name;
      EXPECT_EQ(b->frame().height(), 33) << c.name;
      x += b->frame().width();
    }
    // After the loop x is the sum of the widths, for example 55 + 55 + 55 + 75 = 240 for the
    // pinned row with operations, so a wrong button width or a bubble of another size fails here.
    EXPECT_EQ(x, c.width) << c.name;
  }
}

TEST(SelfStockPopView, TapsReachOnlyADelegateThatAnswers) {
  ui::test::Driver driver;
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto answering = std::make_shared<RecordingDelegate>(true);
  auto silent = std::make_shared<RecordingDelegate>(false);
  for (const auto& delegate : {answering, silent}) {
    const struct {
      bool history, pinned;
    } modes[] = {{false, false}, {false, true}, {true, false}};
    for (const auto& mode : modes) {
      // The frame has the widest bubble's 240 in each mode, though the plain and the history menu
      // need only 220, so no button lies outside the view that has to pass the tap on.
      auto menu = std::make_shared<SelfStockPopView>(gfx::Rect{20, 100, 240, 40}, delegate, mode.history, true, false,
                                                     nullptr, mode.pinned);
      // The index path is no constructor argument; it has to be set before the first tap, as it is
      // what the delegate gets with each choice.
      menu->setIndexPath({1, 7});
      window->addSubview(menu);
      driver.runUntilIdle();
      // A tap that does not land ends the test at once: the silent delegate's empty list proves
      // something only when the buttons were really hit.
      for (const auto& b : menu->buttons()) ASSERT_TRUE(driver.tap(*b));
      // The window lets go of the menu here and the local pointer at the end of this turn; that
      // release writes the "dismiss" line closing each group of five expected calls.
      menu->removeFromSuperview();
    }
  }
  // A choice never dismisses the menu by itself; each menu's release (it was not dismissed)
  // tells the delegate.
  EXPECT_EQ(answering->calls,
            (std::vector<std::string>{"type 4 {1, 7}", "type 3 {1, 7}", "delete {1, 7}", "right {1, 7}",
                                      "dismiss {1, 7}", "type 4 {1, 7}", "type 3 {1, 7}", "delete {1, 7}",
                                      "type 6 {1, 7}", "dismiss {1, 7}", "type 4 {1, 7}", "type 3 {1, 7}",
                                      "delete {1, 7}", "right {1, 7}", "dismiss {1, 7}"}));
  EXPECT_TRUE(silent->calls.empty());
  ui::WindowRegistry::shared().reset();
}

TEST(SelfStockPopView, SenderPlacesTheMenuOverIt) {
  auto parent = std::make_shared<ui::View>(gfx::Rect{0, 0, 375, 667});
  auto sender = std::make_shared<ui::View>(gfx::Rect{140, 280, 40, 40});  // centre (160, 300)
  parent->addSubview(sender);
  // The centre (160, 300) and the size 110 x 40 give x = 160 - 110 / 2 = 105 and y = 300 - 50 =
  // 250. The trade argument is false on purpose, to show that it is not looked at.
  auto menu = SelfStockPopView::initWithFrameDelegateIsTradeSender({0, 0, 110, 40}, {}, false, sender);
  EXPECT_EQ(menu->frame(), (gfx::Rect{105, 250, 110, 40}));
  EXPECT_TRUE(menu->isTrade()) << "the trade initialiser is always in trade mode";
  EXPECT_EQ(titles(*menu), (std::vector<std::string>{"买入", "卖出"}));
  auto plain = std::make_shared<SelfStockPopView>(gfx::Rect{12, 34, 110, 40}, SelfStockPopView::DelegatePtr(), false);
  EXPECT_EQ(plain->frame(), (gfx::Rect{12, 34, 110, 40})) << "without a sender the frame stands";
}

TEST(SelfStockPopView, DismissTellsTheDelegateOnceAndTakesTheContainerAway) {
  ui::test::Driver driver;
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto delegate = std::make_shared<RecordingDelegate>(true);
  auto silent = std::make_shared<RecordingDelegate>(false);
  for (const auto& d : {delegate, silent}) {
    auto container = std::make_shared<ui::View>(window->bounds());
    // Dismissal finds the container by this tag in the menu's window, so the tag must be set
    // before the touch.
    container->setTag(SelfStockPopView::kContainerTag);
    auto menu = std::make_shared<SelfStockPopView>(gfx::Rect{10, 10, 110, 40}, d, true);
    menu->setIndexPath({0, 3});
    container->addSubview(menu);
    window->addSubview(container);
    menu->viewTouchesBegan();
    EXPECT_TRUE(menu->isHidden());
    // The local pointer still holds the container, so this checks that it left the window, not
    // that it was released.
    EXPECT_FALSE(window->viewWithTag(SelfStockPopView::kContainerTag));
    // A second dismissal, followed by the release at the end of the turn: neither may add to the
    // one "dismiss" line expected below.
    menu->dismiss();
  }
  EXPECT_EQ(delegate->calls, (std::vector<std::string>{"dismiss {0, 3}"})) << "the release after a dismissal is quiet";
  EXPECT_TRUE(silent->calls.empty());
  ui::WindowRegistry::shared().reset();
}

// The four faces on a row-like strip, each over a line that stands for the long-pressed row.
ui::ViewPtr faces(const gfx::Rect& bounds) {
  auto root = std::make_shared<ui::View>(bounds);
  const struct {
    bool history, operations, trade, pinned;
  } modes[] = {{false, false, false, false}, {false, true, false, true}, {true, false, false, false},
               {false, false, true, false}};
  double y = 80;
  for (const auto& m : modes) {
    // The width comes from the same settings the menu gets, so the bubble sits centred: on a page
    // 375 wide, one of 240 starts at 67.5.
    const double w = SelfStockPopView::bubbleWidth(m.trade, m.operations, m.history, m.pinned);
    auto row = std::make_shared<ui::View>(gfx::Rect{0, y + 44, bounds.width(), 50});
    row->setBackgroundColor(quillon::gallery::themeColor(20));
    root->addSubview(row);
    root->addSubview(std::make_shared<SelfStockPopView>(gfx::Rect{(bounds.width() - w) / 2, y, w, 40},
                                                        SelfStockPopView::DelegatePtr(), m.history, m.operations,
                                                        m.trade, nullptr, m.pinned));
    // One face takes 94 points, 40 of bubble, a gap of 4 and 50 of row, which leaves 36 before the
    // next bubble.
    y += 130;
  }
  return root;
}

QUILLON_GALLERY_PAGE(SelfStockPopView, Faces, quillon::gallery::galleryViewPage(faces));

}  // namespace SelfStockPopView_test
}  // namespace yrk
