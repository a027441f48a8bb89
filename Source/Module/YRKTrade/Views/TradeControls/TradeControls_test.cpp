// The trade forms' choosers: the combo box's open frames and row choice, the pick list's size,
// the check box's report order, and the pictures they draw; the five-level view's rows and
// colours, the sell price field's steps, the stepper fields' buttons, text room and steps, how
// the quote panel reads prices, and the close bar over the keyboard.

#include <gtest/gtest.h>

#include <algorithm>

#include "CheckBoxView.h"
#include "ComboxView.h"
#include "EntrustDropDownList.h"
#include "EntrustPriceView.h"
#include "Foundation/Text.h"
#include "QVEntrustPriceView.h"
#include "TRDOrderReplies.h"
#include "UpdownTextField.h"
#include "TradeArtwork.h"
#include "UIKit/Button.h"
#include "UIKit/Screen.h"
#include "UIKit/TextField.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "UIViewController+KeyboardButton.h"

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

  // A field given by the page takes the text's place under the drop button and shows the items.
  auto old = box->textField();
  auto field = std::make_shared<ui::TextField>();
  box->setTextField(field);
  EXPECT_EQ(old->superview(), nullptr);
  EXPECT_EQ(field->superview().get(), box.get());
  EXPECT_EQ(field->frame(), (gfx::Rect{0, 0, 200, 32}));
  const auto views = box->subviews();
  EXPECT_LT(std::find(views.begin(), views.end(), field), std::find(views.begin(), views.end(), box->imageBtn()));
  box->setListData(items(2));
  EXPECT_EQ(field->text(), "项0");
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
  // The chosen item shows in the forms' text colour, like the rows.
  EXPECT_EQ(list->textField()->textColor(), ComboxView::kTextColor);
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

struct PriceTaker : QVEntrustPriceViewDelegate {
  void selectPrice(const std::string& price) override { taken.push_back(price); }
  std::vector<std::string> taken;
};

std::vector<std::string> texts(const std::vector<std::shared_ptr<ui::Label>>& labels) {
  std::vector<std::string> out;
  for (const auto& l : labels) out.push_back(l->text());
  return out;
}

QVEntrustPriceView::Levels levels(std::vector<std::pair<int32_t, int32_t>> items) {
  QVEntrustPriceView::Levels out;
  for (auto [price, volume] : items) out.push_back(YRKBuySellInfoItem::itemWith(price, volume));
  return out;
}

TEST(QVEntrustPriceView, MarketLevelsEndAtTheBestRowAndRowsNotCoveredKeepTheirs) {
  auto view = QVEntrustPriceView::initWithFrame({0, 0, 110, 225});
  view->setPriceDataByHQ2940(levels({{1060, 1}, {1059, 2}, {1058, 3}, {1057, 4}, {1056, 5}}),
                             levels({{1055, 6}, {1054, 7}}), 2, "10.55");
  // Three sell levels later: rows 2-4 (卖3..卖1); 卖5 and 卖4 keep what they showed.
  view->setPriceDataByHQ2940(levels({{1062, 30}, {1061, 20}, {0, 10}}), {}, 2, "10.55");
  EXPECT_EQ(texts(view->priceLabels()),
            (std::vector<std::string>{"10.60", "10.59", "10.62", "10.61", "0.00", "10.55", "10.54", "", "", ""}));
  EXPECT_EQ(texts(view->volumnLabels())[4], "10");
  // A zero price is green against a reference above 0; above red; equal grey.
  EXPECT_EQ(view->priceLabels()[4]->textColor(), QVEntrustPriceView::kGreen);
  EXPECT_EQ(view->priceLabels()[2]->textColor(), QVEntrustPriceView::kRed);
  EXPECT_EQ(view->priceLabels()[5]->textColor(), QVEntrustPriceView::kGrey);
  view->clearView();
  EXPECT_EQ(texts(view->priceLabels()), std::vector<std::string>(10, ""));

  // One list of levels from the top; an empty reference leaves every price grey.
  view->setPriceDataByHQ(levels({{500, 1}, {600, 2}}), 1, "");
  EXPECT_EQ(view->priceLabels()[0]->text(), "50.0");
  EXPECT_EQ(view->priceLabels()[1]->textColor(), QVEntrustPriceView::kGrey);
  struct Color {
    const char* price;
    const char* reference;
    gfx::Color expected;
  };
  for (const Color& c : {Color{"1", "", QVEntrustPriceView::kGrey}, Color{"", "1", QVEntrustPriceView::kGrey},
                         Color{"1.01", "1", QVEntrustPriceView::kRed}, Color{"0.99", "1", QVEntrustPriceView::kGreen},
                         Color{"1.000", "1", QVEntrustPriceView::kGrey}})
    EXPECT_EQ(QVEntrustPriceView::getPriceColor(c.price, c.reference), c.expected) << c.price << " " << c.reference;
}

TEST(QVEntrustPriceView, ATradeQuoteFillsBuysDownAndSellsUpAndATapHandsThePrice) {
  auto view = QVEntrustPriceView::initWithFrame({0, 0, 110, 225});
  TRDPackageData11102 record;
  record.lastClosePrice = "10.00";
  for (int i = 0; i < 10; ++i) {
    auto item = std::make_shared<PriceVolumnItem>();
    item->price = i < 5 ? fnd::format("%.2f", 9.99 - i * 0.01) : fnd::format("%.2f", 10.01 + (i - 5) * 0.01);
    item->volumn = std::to_string(100 + i);
    record.buysellItems.append(fnd::Value(std::static_pointer_cast<fnd::Object>(item)));
  }
  view->setPriceData(record, 2);
  EXPECT_EQ(texts(view->priceLabels()), (std::vector<std::string>{"10.05", "10.04", "10.03", "10.02", "10.01", "9.99",
                                                                   "9.98", "9.97", "9.96", "9.95"}));
  EXPECT_EQ(view->volumnLabels()[4]->text(), "105");
  EXPECT_EQ(view->priceLabels()[4]->textColor(), QVEntrustPriceView::kRed);
  EXPECT_EQ(view->priceLabels()[5]->textColor(), QVEntrustPriceView::kGreen);
  // An empty record changes nothing.
  view->setPriceData(TRDPackageData11102(), 2);
  EXPECT_EQ(view->priceLabels()[0]->text(), "10.05");

  // Taps: nothing without a delegate or on an empty row; the row's price otherwise.
  view->rowButtons()[4]->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  auto taker = std::make_shared<PriceTaker>();
  view->setDelegate(taker);
  view->rowButtons()[4]->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  view->clearView();
  view->rowButtons()[5]->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_EQ(taker->taken, std::vector<std::string>{"10.01"});
}

// The column beside the order form on a 375-point screen: (255, 40) 110 x 225.
TEST(QVEntrustPriceView, RowsAndDividerAtTheirFramesOnANarrowScreen) {
  auto view = QVEntrustPriceView::initWithFrame({255, 40, 110, 225});
  const char* captions[] = {"卖5", "卖4", "卖3", "卖2", "卖1", "买1", "买2", "买3", "买4", "买5"};
  for (size_t row = 0; row < 10; ++row) {
    SCOPED_TRACE(captions[row]);
    const double y = 3 + 22 * static_cast<double>(row);
    auto query = ui::test::Query::withText(captions[row]);
    query.visibleOnly = false;
    auto caption = std::dynamic_pointer_cast<ui::Label>(ui::test::find(*view, query));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->frame(), (gfx::Rect{5, y, 25, 18}));
    EXPECT_EQ(caption->textColor(), QVEntrustPriceView::kGrey);
    EXPECT_EQ(view->priceLabels()[row]->frame(), (gfx::Rect{30, y, 40, 18}));
    EXPECT_EQ(view->volumnLabels()[row]->frame(), (gfx::Rect{70, y, 39, 18}));
    EXPECT_EQ(view->volumnLabels()[row]->textColor(), QVEntrustPriceView::kGrey);
    for (const auto& l : {caption, view->priceLabels()[row], view->volumnLabels()[row]})
      EXPECT_EQ(l->font().pointSize(), 12);
    EXPECT_EQ(view->rowButtons()[row]->frame(), (gfx::Rect{0, y, 108, 17}));
    EXPECT_EQ(view->rowButtons()[row]->tag(), static_cast<int64_t>(row));
    EXPECT_TRUE(view->rowButtons()[row]->backgroundImageForState(ui::ControlState::Highlighted));
  }
  // The divider between the two sides.
  bool divider = false;
  for (const auto& v : view->subviews())
    divider |= v->frame() == gfx::Rect{5, 112.5, 100, 1} && v->backgroundColor() == gfx::Color::fromRGB(246, 246, 246);
  EXPECT_TRUE(divider);
}

// A broker's price that is no number shows as zero, as every other price reader does.
TEST(QVEntrustPriceView, ATradeQuotePriceThatIsNoNumberShowsZero) {
  auto view = QVEntrustPriceView::initWithFrame({0, 0, 110, 225});
  TRDPackageData11102 record;
  record.lastClosePrice = "0x10";
  for (const char* price : {"nan", "0x10", "inf", "10.01"}) {
    auto item = std::make_shared<PriceVolumnItem>();
    item->price = price;
    item->volumn = "1";
    record.buysellItems.append(fnd::Value(std::static_pointer_cast<fnd::Object>(item)));
  }
  view->setPriceData(record, 2);
  EXPECT_EQ(texts(view->priceLabels()),
            (std::vector<std::string>{"", "", "", "", "", "0.00", "0.00", "0.00", "10.01", ""}));
  // The reference "0x10" reads as 0: 10.01 is above it.
  EXPECT_EQ(view->priceLabels()[8]->textColor(), QVEntrustPriceView::kRed);
  EXPECT_EQ(view->priceLabels()[5]->textColor(), QVEntrustPriceView::kGrey);
}

TEST(PriceSellUpdownTextField, StepsDownToZeroAndNeverBelow) {
  auto field = UpdownTextField::create<PriceSellUpdownTextField>({0, 0, 200, 30});
  field->setIncrement(0.01f);
  field->setDigit(2);
  struct Case {
    const char* start;
    int64_t tag;
    const char* expected;
  };
  for (const Case& c : {Case{"0.005", 0, "0.005"}, Case{"0.01", 0, "0.00"}, Case{"", 1, "0.01"}, Case{"8.70", 1, "8.71"}}) {
    field->setText(c.start);
    field->changeTextValue(c.tag == 0 ? *field->downBtn() : *field->upBtn());
    EXPECT_EQ(field->text(), c.expected) << c.start;
  }
}

// The page's own inputs get a close bar (a field inside a container does not); its button ends
// the editing.
TEST(KeyboardButton, TheViewsOwnInputsGetACloseBarThatEndsTheEditing) {
  namespace kb = UIViewController_KeyboardButton;
  const double width = ui::Screen::main().bounds().width();
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, width, 667});
  auto page = std::make_shared<ui::ViewController>();
  ui::setRootViewController(*window, page);
  window->makeKeyAndVisible();
  auto own = std::make_shared<ui::TextField>(gfx::Rect{10, 10, 200, 30});
  auto box = std::make_shared<ui::View>(gfx::Rect{10, 50, 300, 40});
  auto nested = std::make_shared<ui::TextField>(gfx::Rect{0, 0, 200, 30});
  box->addSubview(nested);
  page->view()->addSubview(own);
  page->view()->addSubview(box);
  kb::addCloseButtonToKeyboard(*page);
  EXPECT_FALSE(nested->inputAccessoryView());
  auto bar = own->inputAccessoryView();
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->frame(), (gfx::Rect{0, 0, width, 25}));
  ASSERT_EQ(bar->subviews().size(), 1u);
  auto button = std::dynamic_pointer_cast<ui::Button>(bar->subviews().front());
  ASSERT_TRUE(button);
  EXPECT_EQ(button->frame(), (gfx::Rect{width - 60, 0, 56, 25}));
  ASSERT_TRUE(own->becomeFirstResponder());
  button->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_FALSE(own->isFirstResponder());
}

TEST(UpdownTextField, ButtonsAtTheEdgesAndTheTextTenPointsClearOfThem) {
  // The buy page's price field on a 375-point screen.
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  for (bool price : {false, true}) {
    SCOPED_TRACE(price ? "PriceUpdownTextField" : "UpdownTextField");
    auto field = price ? std::static_pointer_cast<UpdownTextField>(
                             UpdownTextField::create<PriceUpdownTextField>({90, 80, 270, 30}))
                       : UpdownTextField::create({90, 80, 270, 30});
    window->addSubview(field);
    field->layoutIfNeeded();
    EXPECT_EQ(field->textRect(), (gfx::Rect{40, 0, 190, 30}));
    EXPECT_EQ(field->downBtn()->convertRectToView(field->downBtn()->bounds(), window.get()), (gfx::Rect{90, 80, 30, 30}));
    EXPECT_EQ(field->upBtn()->convertRectToView(field->upBtn()->bounds(), window.get()), (gfx::Rect{330, 80, 30, 30}));
    field->setIncrement(0.01f);
    field->setDigit(2);
    field->setText("10.00");
    ui::test::Driver driver;
    ASSERT_TRUE(driver.tap(*field->upBtn()));
    EXPECT_EQ(field->text(), "10.01");
    ASSERT_TRUE(driver.tap(*field->downBtn()));
    ASSERT_TRUE(driver.tap(*field->downBtn()));
    EXPECT_EQ(field->text(), "9.99");
    field->removeFromSuperview();
  }
}

TEST(UpdownTextField, StepsReadTheTextAsThePlatformReadsNumbers) {
  struct Case {
    const char* text;
    float increment;
    int32_t digits;
    int64_t tag;
    const char* expected;
  };
  for (const Case& c : {Case{"0x10", 1, 0, 1, "1"}, Case{"inf", 1, 0, 1, "1"}, Case{"nan", 100, 0, 1, "100"},
                        Case{"1e2", 1, 0, 1, "101"}, Case{"0.1", 0.1f, 1, 0, "0.0"}, Case{"0.0", 0.1f, 1, 0, "0.0"}}) {
    auto field = UpdownTextField::create({0, 0, 200, 30});
    field->setText(c.text);
    field->setIncrement(c.increment);
    field->setDigit(c.digits);
    field->changeTextValue(c.tag == 1 ? *field->upBtn() : *field->downBtn());
    EXPECT_EQ(field->text(), c.expected) << c.text;
  }

  // The quote panel reads level prices the same way: a price that is no number prints as zero.
  auto panel = EntrustPriceView::create({0, 0, 375, 180});
  TRDPackageData11102 quote;
  quote.lastClosePrice = "10.00";
  for (const char* price : {"nan", "0x10", "10.01", "9.99", "", "inf", "10.00", "", "", ""}) {
    auto item = std::make_shared<PriceVolumnItem>();
    item->price = price;
    quote.buysellItems.append(fnd::Value(std::static_pointer_cast<fnd::Object>(item)));
  }
  panel->setPriceDataWithDigit(quote, 2);
  EXPECT_EQ(texts(panel->priceLabels()), (std::vector<std::string>{"0.00", "0.00", "10.01", "9.99", "0.00", "0.00",
                                                                    "10.00", "0.00", "0.00", "0.00"}));
  EXPECT_EQ(panel->priceLabels()[0]->textColor(), EntrustPriceView::kGreen);
  EXPECT_EQ(panel->priceLabels()[2]->textColor(), EntrustPriceView::kRed);
  EXPECT_EQ(panel->priceLabels()[6]->textColor(), EntrustPriceView::kGrey);
}

}  // namespace trade_controls_test
}  // namespace yrk
