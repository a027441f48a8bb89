/*
 * Carries the working rules of a bet confirmation list while the subclass supplies the lines, the
 * totals and the views. Rows, taps and swipes reach the subclass through an inner table source
 * that calls back into the page. Each change to the lines ends in a recount, and both the limits
 * check and the order are built from orderMath(). Leaving with lines still in the list goes
 * through a sheet whose answer clears or saves them in the shared user data store. The subclass
 * has to create the table, fields and labels in the protected members before the steps that use
 * them.
 */
#include "YRKLTIssueListBaseViewController.h"

#include <algorithm>
#include <cmath>

#include "UIKit/Button.h"
#include "UIKit/NavigationController.h"
#include "YRKLTDigitalPages.h"
#include "YRKLTDigitalViews.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTSharedState.h"
#include "YRKLTUIUtil.h"

namespace yrk {

class YRKLTIssueListBaseViewController::TableSource : public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  // The page is held as a plain pointer because it owns this source through source_; a shared
  // pointer back would keep both alive for ever.
  explicit TableSource(YRKLTIssueListBaseViewController* page) : page_(page) {}
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return static_cast<int64_t>(page_->lineCount()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override {
    auto cell = std::dynamic_pointer_cast<YRKLTDigitalTicketsBuyCell>(table.dequeueReusableCellWithIdentifier("Cell"));
    if (!cell) cell = std::make_shared<YRKLTDigitalTicketsBuyCell>("Cell");
    const auto row = static_cast<size_t>(ip.row);
    if (row < page_->lineCount()) page_->fillLineCell(*cell, row);
    return cell;
  }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    return page_->lineRowHeight();
  }
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override {
    table.deselectRowAtIndexPath(ip, false);
    page_->openLine(static_cast<size_t>(ip.row));
  }
  void commitEditingStyle(ui::TableView&, ui::TableViewCellEditingStyle, const ui::IndexPath& ip) override {
    page_->deleteLine(static_cast<size_t>(ip.row));
  }

 private:
  YRKLTIssueListBaseViewController* page_;
};

void YRKLTIssueListBaseViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  // Has to run before the subclass builds its views, because attachLineTable hands source_ to the
  // table as it stands.
  source_ = std::make_shared<TableSource>(this);
}

void YRKLTIssueListBaseViewController::attachLineTable() {
  table_->setDataSource(source_);
  table_->setTableDelegate(source_);
}

void YRKLTIssueListBaseViewController::setBackToHallButton() {
  auto back = YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitle(
      [this](ui::Control&, const ui::Event*) { backClick(); }, "购彩大厅");
  // Wide enough for its four characters: the bar's standard 50 points would cut them.
  if (const auto& v = back->customView())
    v->setFrame({0, 0, std::max(50.0, std::ceil(v->sizeThatFits({200, 30}).width)), 30});
  navigationItem().setLeftBarButtonItem(back);
}

void YRKLTIssueListBaseViewController::viewWillAppear(bool animated) {
  YRKLotteryBaseViewController::viewWillAppear(animated);
  YRKLTDigitalGames::styleLotteryBar(*this);
  getNotsAndMoneyMultiple();
}

void YRKLTIssueListBaseViewController::setLotterTypeId(int game) {
  // The hook runs even when the same game is set again, so an override must bear repeated calls.
  lotterTypeId_ = game;
  lotterTypeIdChanged();
}

std::shared_ptr<ui::Button> YRKLTIssueListBaseViewController::buttonWithTag(int tag) const {
  // The first button with the tag wins, and an unknown tag gives null, which callers have to test.
  for (const auto& b : buttons_)
    if (b->tag() == tag) return b;
  return nullptr;
}

void YRKLTIssueListBaseViewController::deleteLine(size_t row) {
  // The row is checked here, so eraseLine may index without a check of its own. The totals are
  // counted last, from the list as it is after the removal.
  if (row >= lineCount()) return;
  eraseLine(row);
  if (table_) table_->reloadData();
  getNotsAndMoneyMultiple();
}

void YRKLTIssueListBaseViewController::getNotsAndMoneyMultiple() {
  // numberNots_ stands for both labels: a page that creates it must create totalMoney_ as well.
  if (!numberNots_) return;
  const auto math = orderMath();
  numberNots_->setText(math.notesLabel());
  totalMoney_->setText(math.moneyLabel());
}

bool YRKLTIssueListBaseViewController::isLegalBuyData() {
  const auto check = orderMath().check(lineCount(), gameId_, gameName_);
  if (!check.ok) showAlterWith(check.message, "取消", "", check.tag);
  return check.ok;
}

std::shared_ptr<YRKLTRequestOrderData> YRKLTIssueListBaseViewController::getRequestOrderStrWith(
    const std::string& buyToken) {
  YRKLTOrderFill fill;
  fill.lotterTypeId = lotterTypeId_;
  fill.buyToken = buyToken;
  fill.gameId = gameId_;
  fill.gameName = gameName_;
  fill.afterWinStop = afterWinStop_;
  // An empty stop field reads as 0, so a page that clears the field when the setting goes off
  // sends no old amount.
  fill.stopAmount = fieldValue(stopField_);
  fill.betTypeName = orderBetTypeName();
  fill.betDescription = orderBetDescription();
  return makeDigitalOrder(orderMath(), fill);
}

bool YRKLTIssueListBaseViewController::handOrderToPayment(const std::string& buyToken, int64_t buyType) {
  // The limits are tested before any order is built; on failure the alert is already up and
  // nothing reaches the payment page.
  if (!isLegalBuyData()) return false;
  jumpToNextPayController(getRequestOrderStrWith(buyToken), serviceType_, buyType,
                          std::static_pointer_cast<ui::ViewController>(shared_from_this()));
  return true;
}

void YRKLTIssueListBaseViewController::backClick() {
  auto nav = navigationController();
  if (lineCount() == 0) {
    if (nav) nav->popToRootViewController(true);
    return;
  }
  // The sheet's answers hold the page weakly: if it is gone by the time one is chosen, the answer
  // does nothing.
  std::weak_ptr<fnd::Object> weak = shared_from_this();
  auto page = [weak] { return std::static_pointer_cast<YRKLTIssueListBaseViewController>(weak.lock()); };
  auto leave = [](YRKLTIssueListBaseViewController& p) {
    auto n = p.navigationController();
    if (!n) return;
    if (p.leaveGoesToRoot()) n->popToRootViewController(true);
    else n->popViewController(true);
  };
  YRKLTDigitalGames::presentLeaveLinesSheet(
      *this,
      [page, leave] {
        if (auto p = page()) {
          p->clearSavedLines();
          leave(*p);
        }
      },
      [page, leave] {
        if (auto p = page()) {
          // The pointer p keeps the page alive through the pop, so its lines can still be saved
          // afterwards.
          leave(*p);
          p->saveLines();
        }
      });
}

void YRKLTIssueListBaseViewController::saveLines() {
  const fnd::Value list = savedLinesValue();
  // A value that is no array leaves the store untouched, including anything saved there earlier.
  if (!list.isArray()) return;
  auto& store = YRKLTUserDataSave::sharingUserDataSave();
  store.setAttribute(savedLinesKey(), list);
  store.saveConfigerData();
}

void YRKLTIssueListBaseViewController::clearSavedLines() {
  auto& store = YRKLTUserDataSave::sharingUserDataSave();
  store.removeAttribute(savedLinesKey());
  store.saveConfigerData();
}

bool YRKLTIssueListBaseViewController::hasSavedLines(int game) {
  // Reads the game number as decimal text, the form savedLinesKey() gives by default: game 205 is
  // looked up under "205".
  const fnd::Value saved = YRKLTUserDataSave::sharingUserDataSave().getAttribute(std::to_string(game));
  return saved.isArray() && saved.count() > 0;
}

std::shared_ptr<ui::TextField> YRKLTIssueListBaseViewController::numberField(const gfx::Rect& frame,
                                                                              const std::string& text) {
  auto f = std::make_shared<ui::TextField>(frame);
  f->setText(text);
  f->setFont(gfx::Font::boldSystemFont(14));
  f->setTextAlignment(gfx::TextAlignment::Center);
  f->setKeyboardType(ui::KeyboardType::NumberPad);
  f->setBorderStyle(ui::TextBorderStyle::Line);
  f->setBackgroundColor(gfx::Color::white());
  return f;
}

int64_t YRKLTIssueListBaseViewController::fieldValue(const std::shared_ptr<ui::TextField>& field) {
  if (!field) return 0;
  int64_t v = 0;
  // Reads leading digits only: "12a3" gives 12, and an empty text gives 0. The stop above
  // 1,000,000,000 comes after the digit is added, so the result may pass that mark by one digit
  // but stays far from overflowing.
  for (char c : field->text()) {
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
    if (v > 1'000'000'000) break;
  }
  return v;
}

}  // namespace yrk
