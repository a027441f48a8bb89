/*
 * Sets up two ranking pages, capital flow and DDE, on the shared plate list base. The first keeps
 * the chosen period in titleIndex_, which the shared code writes on a drop-down choice and which
 * header taps and the opened member page then read.
 */
#include "YRKSVZJLViewController.h"

#include "UIKit/NavigationController.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKProjectContext.h"
#include "YRKSingleSVPlateViewController.h"

namespace yrk {

// Sort field 17 matches the initial titleIndex_ of 0, so a header tap before any period choice
// keeps the same field.
void YRKSVZJLViewController::initExtendedData() {
  YRKPlateListPageBase::initExtendedData();
  setFieldType(kCapitalFieldType);
  setHasDropDownView(true);
  setDropDownViewTitles(capitalPeriodTitles());
  setSortField(17);
  setEnablePreLoad(true);
  setupListStyleWithFieldType(kCapitalFieldType);
}

void YRKSVZJLViewController::handleStockListHeaderPressedWithColumnIndex(int64_t columnIndex) {
  capitalHeaderPressed(columnIndex, titleIndex_);
}

void YRKSVZJLViewController::handleTitleViewItemSelectedAtIndex(int64_t index, const std::string& text) {
  choosePeriod(index, text, titleIndex_);
}

void YRKSVZJLViewController::handleStockListRowSelectedWithRowIndex(int64_t rowIndex) {
  if (currentListType() != YRKMarketDataInterfaceList::kListBoard) {
    YRKPlateListPageBase::handleStockListRowSelectedWithRowIndex(rowIndex);
    return;
  }
  // Checked before the cast below, which would turn -1 into a huge key.
  if (rowIndex < 0) return;
  auto it = stockListItems().find(uint64_t(rowIndex));
  if (it == stockListItems().end() || !it->second) return;
  auto page = CMViewController::create<YRKSingleSVPlateViewController>();
  page->setTitleIndex(titleIndex_);
  page->setPlateItem(it->second);
  page->setTitle(it->second->name());
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->pushViewController(page, true);
}

void YRKDDEDescisionViewController::initExtendedData() {
  YRKPlateListPageBase::initExtendedData();
  setTitle("DDE决策");
  setFieldType(kFieldType);
  setSortField(kSortDDX);
  // A market choice restores the page's default sort: today's DDX, so that the list it asks for
  // is the one its header shows.
  setDefaultSortFeild(kSortDDX);
  setHasDropDownView(true);
  setStockTypes({0, 11, 21, 12, 22, 1, 25});
  setupListStyleWithFieldType(kFieldType);
}

void YRKDDEDescisionViewController::handleTitleViewItemSelectedAtIndex(int64_t index, const std::string& text) {
  YRKPlateListPageBase::handleTitleViewItemSelectedAtIndex(index, text);
  // Set after the base handling, so the sort field ends on 10 whatever the base call leaves there.
  setSortField(kSortDDX);
  setColumnSortDirection(false, 1);
}

}  // namespace yrk
