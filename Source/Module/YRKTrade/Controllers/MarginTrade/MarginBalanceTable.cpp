/*
 * Shows one group of balance figures at a time, chosen by a segment control. Each appearance turns
 * the column set into groups_, rebuilds the control from their titles, reloads the table and sends
 * the request; the reply fills the values and reloads again. curpape_ is the index into groups_
 * that both table callbacks read, so it has to follow the selected segment.
 */
#include "MarginBalanceTable.h"

#include <cstdlib>

#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "UIKit/TableViewCell.h"
#include "WTDataHelper.h"
#include "YRKPageRegistration.h"
#include "TradeMarginModel.h"

namespace yrk {

namespace margin_balance_table {

// A key that reads as a number below 100 names a group, not a field.
bool isGroupKey(const std::string& key) {
  // Leading digits decide: "12" gives 12 and names a group, "2101" is a field, and "abc" is a
  // field because strtol consumes nothing and leaves end at the start.
  if (key.empty()) return false;
  char* end = nullptr;
  const long n = std::strtol(key.c_str(), &end, 10);
  return end != key.c_str() && n < 100;
}

}  // namespace margin_balance_table

namespace mbt = margin_balance_table;

// For example, ("1", "Assets"), ("2101", "Cash"), ("2", "Debts") gives Assets with one field and
// Debts with none. keys and captions grow together, so one index serves both.
std::vector<MarginBalanceTable::Group> MarginBalanceTable::groupsOf(
    const std::vector<std::pair<std::string, std::string>>& columns) {
  std::vector<Group> groups;
  for (const auto& [key, caption] : columns) {
    if (mbt::isGroupKey(key)) {
      groups.push_back(Group{caption, {}, {}, {}});
    } else if (!groups.empty()) {
      groups.back().keys.push_back(key);
      groups.back().captions.push_back(caption);
    }
  }
  return groups;
}

// Adds one value per key after clearing, so values[i] belongs to captions[i] and a second fill
// does not lengthen the list. A record that is no dictionary yields "--" throughout.
void MarginBalanceTable::fill(std::vector<Group>& groups, const fnd::Value& record) {
  for (Group& g : groups) {
    g.values.clear();
    for (const std::string& key : g.keys)
      g.values.push_back(record.isDictionary() && record.hasKey(fnd::Value(key)) ? WTDataHelper::recordText(record[key])
                                                                                 : std::string("--"));
  }
}

void MarginBalanceTable::loadUIData() {
  WTViewBaseController::loadUIData();
  if (title().empty()) setTitle(kTitle);
  const auto screen = ui::Screen::main().bounds();
  view()->setBackgroundColor(gfx::Color::white());
  // The table starts at 35, where the segment control (y 5, height 30) ends.
  menuView_ = std::make_shared<ui::TableView>(gfx::Rect{0, 35, screen.width(), screen.height() - 44 - 40 - 20},
                                              ui::TableViewStyle::Plain);
  menuView_->setBackgroundColor(gfx::Color::white());
  menuView_->setSeparatorInset({});
  auto self = sharedAs<MarginBalanceTable>();
  menuView_->setDataSource(self);
  menuView_->setTableDelegate(self);
  menuView_->setIdentifier("MarginBalanceRows");
  view()->addSubview(menuView_);
}

void MarginBalanceTable::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  // Reset before the rebuild, since an index from the last appearance may not exist in the new
  // groups.
  curpape_ = 0;
  getVirudInfo();
  const double w = ui::Screen::main().bounds().width();
  // Without this, every return to the page would stack another control on the old one.
  if (segmentedControl_) segmentedControl_->removeFromSuperview();
  std::vector<std::string> titles;
  for (const Group& g : groups_) titles.push_back(g.title);
  segmentedControl_ = std::make_shared<ui::SegmentedControl>(titles);
  segmentedControl_->setFrame({10, 5, w - 20, 30});
  segmentedControl_->setIdentifier("MarginBalanceGroups");
  if (!titles.empty()) segmentedControl_->setSelectedSegmentIndex(0);
  std::weak_ptr<MarginBalanceTable> weak = sharedAs<MarginBalanceTable>();
  segmentedControl_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->toolbarAction();
  }, ui::ControlEvents::ValueChanged);
  view()->addSubview(segmentedControl_);
  // Shows the captions with blank values while the request is under way.
  tableReload();
  requestCapital();
}

void MarginBalanceTable::getVirudInfo() {
  std::vector<std::pair<std::string, std::string>> columns;
  // With no column set the list stays empty, which leaves no segments and no rows.
  if (auto items = WTDataHelper::getTradeTableHeader(kHeaderKey))
    for (const auto& item : *items)
      if (item) columns.emplace_back(item->columnFieldKey, item->columnFieldTitle);
  groups_ = groupsOf(columns);
}

void MarginBalanceTable::requestCapital() {
  // The reply may come after the page is gone, so the callback must not rely on it being alive.
  std::weak_ptr<MarginBalanceTable> weak = sharedAs<MarginBalanceTable>();
  requests_.requestRows(*this, TradeMargin::balanceSheetRequest(), TradeProgress::None,
                        [weak](const TradeRows& rows) {
                          auto page = weak.lock();
                          if (!page) return;
                          // Clearing first means a reply without records leaves blanks, not
                          // figures from an earlier one. All groups are filled at once, so
                          // switching segments needs no new request.
                          for (Group& g : page->groups_) g.values.clear();
                          if (rows.records.count() > 0) fill(page->groups_, rows.records[0]);
                          page->tableReload();
                        });
}

void MarginBalanceTable::toolbarAction() {
  if (!segmentedControl_ || segmentedControl_->selectedSegmentIndex() == curpape_) return;
  curpape_ = segmentedControl_->selectedSegmentIndex();
  tableReload();
}

void MarginBalanceTable::tableReload() {
  if (menuView_) menuView_->reloadData();
}

// Counts captions, not values, so rows exist before any reply. The range check covers empty
// groups_ and a negative index for no selection.
int64_t MarginBalanceTable::numberOfRowsInSection(ui::TableView&, int64_t) {
  if (curpape_ < 0 || curpape_ >= static_cast<int64_t>(groups_.size())) return 0;
  return static_cast<int64_t>(groups_[static_cast<size_t>(curpape_)].captions.size());
}

ui::TableViewCellPtr MarginBalanceTable::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  auto cell = table.dequeueReusableCellWithIdentifier("Cell");
  const double w = ui::Screen::main().bounds().width();
  if (!cell) {
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "Cell");
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    // The two labels share the width between margins of 15: at 320 wide, the left spans 15 to 160
    // and the right 160 to 305. Their tags are how a reused cell finds them again below.
    auto left = ui::makeLabel({15, 2, (w - 30) / 2, 30}, gfx::Font::systemFont(12), gfx::Color::fromRGB(64, 74, 125), "");
    left->setTag(1);
    cell->contentView()->addSubview(left);
    auto right = ui::makeLabel({w / 2, 2, (w - 30) / 2, 30}, gfx::Font::systemFont(12), gfx::Color::black(), "",
                               gfx::TextAlignment::Right);
    right->setTag(2);
    cell->contentView()->addSubview(right);
  }
  const Group* g = curpape_ >= 0 && curpape_ < static_cast<int64_t>(groups_.size()) ? &groups_[static_cast<size_t>(curpape_)]
                                                                                     : nullptr;
  const size_t row = static_cast<size_t>(ip.row);
  if (auto left = std::dynamic_pointer_cast<ui::Label>(cell->contentView()->viewWithTag(1)))
    left->setText(g && row < g->captions.size() ? g->captions[row] : "");
  // values can be shorter than captions until a reply arrives. Setting an empty text also wipes
  // what a reused cell showed for its previous row.
  if (auto right = std::dynamic_pointer_cast<ui::Label>(cell->contentView()->viewWithTag(2)))
    right->setText(g && row < g->values.size() ? g->values[row] : "");
  return cell;
}

void registerMarginBalancePages(fnd::ClassRegistry& registry) {
  registerPageClass<MarginBalanceTable, WTViewBaseController>(registry);
}

}  // namespace yrk
