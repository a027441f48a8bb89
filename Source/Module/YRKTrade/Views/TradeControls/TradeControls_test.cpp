// The trade forms' choosers: the combo box's open frames and row choice, the pick list's size,
// the check box's report order, and the pictures they draw.

#include <gtest/gtest.h>

#include "CheckBoxView.h"
#include "ComboxView.h"
#include "EntrustDropDownList.h"
#include "TradeArtwork.h"

namespace yrk {
namespace trade_controls_test {

struct Recorder : ComboxViewDelegate, CheckBoxViewDelegate, EntrustDropDownListDelegate {
  void comboxViewDidSelectRowAtIndex(ComboxView&, int32_t row) override { log += "select " + std::to_string(row) + ";"; }
  void comboxViewDeleteRowAtIndexText(ComboxView&, int32_t row, const std::string& text) override {
    log += "delete " + std::to_string(row) + " " + text + ";";
  }
  void checkBoxViewClickCheckBox(CheckBoxView& box, bool selected) override {
    log += std::string("check ") + (selected ? "1" : "0") + (box.selected() == selected ? " stored;" : " early;");
  }
  void dropdownListDidSelectRowAtIndexPath(EntrustDropDownList&, const ui::IndexPath& ip) override {
    log += "pick " + std::to_string(ip.row) + ";";
  }
  std::string log;
};

std::vector<std::string> items(size_t n) {
  std::vector<std::string> out;
  for (size_t i = 0; i < n; ++i) out.push_back("项" + std::to_string(i));
  return out;
}

TEST(ComboxView, OpenFrameGrowsByFiveRowsAtMost) {
  struct Case {
    size_t count;
    double extra;
  };
  for (Case c : {Case{3, 90}, Case{8, 150}, Case{0, 0}}) {
    auto box = ComboxView::create({20, 40, 200, 32});
    box->setListData(items(c.count));
    EXPECT_EQ(box->showFrame(), (gfx::Rect{20, 40, 200, 32 + c.extra})) << c.count;
    EXPECT_EQ(box->textField()->text(), c.count ? "项0" : "");
    box->changeShowStatus();
    EXPECT_TRUE(box->isOpen());
    EXPECT_FALSE(box->listView()->isHidden());
    EXPECT_EQ(box->frame(), box->showFrame());
    box->changeShowStatus();
    EXPECT_EQ(box->frame(), box->normalFrame());
    EXPECT_TRUE(box->listView()->isHidden());
  }
}

TEST(ComboxView, RowsChosenByCodeAndByTap) {
  auto box = ComboxView::create({0, 0, 200, 32}, true);
  auto recorder = std::make_shared<Recorder>();
  box->setDelegate(recorder);
  box->setListData(items(4));
  box->setSelectedRow(2);
  EXPECT_EQ(box->textField()->text(), "项2");
  box->setSelectedRow(-1);  // no account of the market: nothing changes
  box->setSelectedRow(4);
  EXPECT_EQ(box->selectedRow(), 2);
  EXPECT_EQ(recorder->log, "");  // choosing by code tells no one
  // New data shows the first item again.
  box->setListData(items(4));
  EXPECT_EQ(box->selectedRow(), 0);
  EXPECT_EQ(box->textField()->text(), "项0");

  box->changeShowStatus();
  box->listView()->layoutIfNeeded();
  box->listView()->tapRowAtIndexPath({0, 3});
  EXPECT_EQ(box->textField()->text(), "项3");
  EXPECT_FALSE(box->isOpen());
  box->deleteItem(1);
  EXPECT_EQ(recorder->log, "select 3;delete 1 项1;");
  EXPECT_EQ(box->listData().size(), 4u);  // the box removes nothing itself
}

TEST(ComboxView, WiderToTheLeftKeepsTheTextInPlace) {
  auto box = ComboxView::create({100, 10, 200, 32});
  box->setAotuSizeToWidthOffWidth(ComboxView::kExtendLeft, 50);
  box->setListData(items(2));
  EXPECT_EQ(box->showFrame().x(), 50);
  EXPECT_EQ(box->showFrame().width(), 250);
  box->changeShowStatus();
  EXPECT_EQ(box->textField()->frame().x(), 50);
  EXPECT_EQ(box->imageBtn()->frame().x(), 210);
  box->changeShowStatus();
  EXPECT_EQ(box->textField()->frame().x(), 0);
  EXPECT_EQ(box->imageBtn()->frame().x(), 160);
}

TEST(CheckBoxView, TapTogglesFirstThenReports) {
  CheckBoxView box({0, 0, 120, 30});
  auto recorder = std::make_shared<Recorder>();
  box.setDelegate(recorder);
  box.setSelected(true);
  EXPECT_EQ(recorder->log, "");
  box.checkBoxBtn()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  box.changeStatus();
  EXPECT_EQ(recorder->log, "check 0 stored;check 1 stored;");
  EXPECT_EQ(box.checkBoxBtn()->frame(), (gfx::Rect{0, 4, 22, 22}));
}

TEST(EntrustDropDownList, SixteenRowsShowAndMoreScroll) {
  auto list = EntrustDropDownList::create({0, 0, 150, 35});
  auto recorder = std::make_shared<Recorder>();
  list->setDelegate(recorder);
  list->setList(items(20));
  EXPECT_FALSE(list->isDrawList());
  list->dropdown();
  EXPECT_TRUE(list->isDrawList());
  EXPECT_TRUE(list->showList());
  EXPECT_EQ(list->frame().height(), 35 + 480);
  EXPECT_EQ(list->listView()->rowHeight(), 30);
  list->listView()->layoutIfNeeded();
  list->listView()->tapRowAtIndexPath({0, 5});
  EXPECT_EQ(list->textField()->text(), "项5");
  EXPECT_FALSE(list->showList());
  EXPECT_EQ(list->frame().height(), 35);
  EXPECT_EQ(recorder->log, "pick 5;");
}

TEST(TradeArtwork, EveryPictureTheControlsNameIsDrawn) {
  for (const char* name : {"trade_dropdown.png", "trade_dropup.png", "trade_account_delete.png", "trade_unselected.png",
                           "trade_selected.png", "add_trader.png", "keypad_BtnDown@2x.png", "trade_close.png",
                           "holdOnLine.png", "holdOnLineSelect.png", "180minite.png", "180miniteSelected.png"}) {
    const gfx::Image image = TradeArtwork::image(name);
    EXPECT_TRUE(image) << name;
    EXPECT_EQ(image.scale(), 2) << name;
  }
  EXPECT_FALSE(TradeArtwork::image("no_such_picture.png"));
}

}  // namespace trade_controls_test
}  // namespace yrk
