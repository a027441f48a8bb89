// The bank transfer tool bar: three thirds in tag order, setTitleColor marking only tags 0 to 2,
// taps reaching only a delegate that has toolbarAction; its pictures in both themes.

#include "QVBankTransferToolView.h"

#include <gtest/gtest.h>

#include <string>

#include "Graphics/testing/ImageCompare.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/Render.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKUIThemeManger.h"

namespace yrk::qv_bank_transfer_tool_view_test {

// Stands in for a page: the flag decides whether it claims the action, and each call adds the
// button's tag to the log, so the log shows both the count and the order of taps.
struct Recorder : QVBankTransferToolViewDelegate {
  explicit Recorder(bool implements) : implements(implements) {}
  bool implementsToolbarAction() const override { return implements; }
  void toolbarAction(ui::Button& button) override { log += std::to_string(button.tag()) + ";"; }
  bool implements;
  std::string log;
};

// Writes the marks as one digit per button in tag order, so "101" means that the first and third
// are selected.
std::string selected(const QVBankTransferToolView& bar) {
  std::string out;
  for (const auto& b : {bar.transferToFundBtn(), bar.transferToBankBtn(), bar.searchBtn()}) out += b->isSelected() ? "1" : "0";
  return out;
}

TEST(QVBankTransferToolView, ThreeThirdsInTagOrder) {
  // A width of 360 divides evenly, so the expected x values 0, 120 and 240 can be compared
  // exactly.
  auto bar = QVBankTransferToolView::initWithFrame({0, 0, 360, 30});
  struct Expect {
    std::shared_ptr<ui::Button> button;
    int64_t tag;
    const char* title;
    double x;
  };
  const Expect expected[] = {{bar->transferToFundBtn(), 0, "银行转证券", 0},
                             {bar->transferToBankBtn(), 1, "证券转银行", 120},
                             {bar->searchBtn(), 2, "查询", 240}};
  for (const Expect& e : expected) {
    EXPECT_EQ(e.button->tag(), e.tag);
    EXPECT_EQ(e.button->currentTitle(), e.title);
    EXPECT_EQ(e.button->frame(), (gfx::Rect{e.x, 0, 120, 30}));
  }
}

TEST(QVBankTransferToolView, SetTitleColorMarksTagsZeroToTwoAndNothingClearsAMark) {
  struct Case {
    std::vector<int64_t> tags;
    const char* marked;
  };
  // The last case mixes valid and invalid tags: 0 and 2 leave their marks, 3 and -1 change
  // nothing, and the result is "101".
  const Case cases[] = {{{0}, "100"}, {{1}, "010"}, {{2}, "001"}, {{3}, "000"}, {{-1}, "000"}, {{0, 2, 3, -1}, "101"}};
  for (const Case& c : cases) {
    // A new bar for each case is needed because marks add up.
    auto bar = QVBankTransferToolView::initWithFrame({0, 0, 360, 30});
    for (int64_t t : c.tags) bar->setTitleColor(t);
    EXPECT_EQ(selected(*bar), c.marked);
  }
}

TEST(QVBankTransferToolView, TapsReachOnlyADelegateThatHasTheAction) {
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 360, 100});
  window->makeKeyAndVisible();
  auto bar = QVBankTransferToolView::initWithFrame({0, 0, 360, 30});
  window->addSubview(bar);
  ui::test::Driver driver;
  auto tapAll = [&] {
    for (const auto& b : {bar->transferToFundBtn(), bar->transferToBankBtn(), bar->searchBtn()}) driver.tap(*b);
  };
  tapAll();  // no delegate: nothing happens
  // The bar holds its delegate weakly, so this local variable keeps the recorder alive while the
  // taps run.
  auto without = std::make_shared<Recorder>(false);
  bar->setDelegate(without);
  tapAll();
  EXPECT_EQ(without->log, "");
  auto with = std::make_shared<Recorder>(true);
  bar->setDelegate(with);
  tapAll();
  // One entry per button shows that the earlier rounds were not queued for the new delegate.
  EXPECT_EQ(with->log, "0;1;2;");
  EXPECT_EQ(selected(*bar), "000");  // a tap marks nothing
  window->setHidden(true);
}

TEST(QVBankTransferToolView, Goldens) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // The theme manager is shared, so the starting theme is kept and put back at the end for later
  // tests. The EXPECT checks don't return on failure, so that last step is still reached after a
  // mismatch.
  const uint64_t start = themes.themeIndex();
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  for (const auto& [theme, name] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    // The theme changes before the bar is built, so the bar is both built and drawn under it.
    themes.changeThemeWithIndex(theme);
    auto bar = QVBankTransferToolView::initWithFrame({0, 0, 375, 30});
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderToImage(*bar, 2), goldens / ("QVBankTransferToolView_" + name + ".png"), 8, 0.01));
    // The same bar is drawn again with the query button marked, which covers the title colour that
    // differs from the other two.
    bar->setTitleColor(2);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderToImage(*bar, 2),
                                         goldens / ("QVBankTransferToolViewQuery_" + name + ".png"), 8, 0.01));
  }
  themes.changeThemeWithIndex(start);
}

}  // namespace yrk::qv_bank_transfer_tool_view_test
