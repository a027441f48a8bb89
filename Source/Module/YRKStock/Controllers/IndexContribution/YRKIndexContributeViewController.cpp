/*
 * Loads both sides of an index's contribution list and shows them in two tables that share this
 * page as their delegate. Replies pass from requestData through showSide into the side's list, and
 * the redraw that follows reads texts and colours back through the delegate methods. The table's
 * tag ties this together, choosing the list both when storing and when drawing. initExtendedData
 * has to run before the first request, since it creates the request object.
 */
#include "YRKIndexContributeViewController.h"

#include <cstdio>
#include <cstdlib>

#include "CMMatrixCellView.h"
#include "MRDPackageData2929.h"
#include "NewTitleView.h"
#include "NumberFormat.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "YRKMarketDataInterface+Indicators.h"
#include "YRKStockPageEntry.h"

namespace yrk {

namespace CNI = YRKStockBaseViewController_CustomNavigationItem;

namespace YRKIndexContributeViewController_detail {

double screenWidth() { return ui::Screen::main().bounds().width(); }

// The change of a stock: hundredths of a percent, as "1.50%".
std::string changeText(int32_t value) {
  const std::string fitted = NumberFormat::format_stringWithFloatValueLengthPrecision(float(value) / 100.f, 7, 2);
  char buf[32];
  // The fitted text is parsed back into a number so that two decimals are printed in each case:
  // -50 becomes -0.5 and then "-0.50%".
  std::snprintf(buf, sizeof buf, "%.2f%%", std::atof(fitted.c_str()));
  return buf;
}

}  // namespace YRKIndexContributeViewController_detail

using namespace YRKIndexContributeViewController_detail;

void YRKIndexContributeViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  socketDataRequest_ = YRKDataRequest::create<YRKSocketDataRequest>();
  stockType_ = 0;
  marketType_ = 1;
  bindNavigationPage(this);
}

void YRKIndexContributeViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  CNI::setBackBtn(*this);
  CNI::setSearchBtnItem(*this);
  CNI::setRefreshBtnItem(*this);
  CNI::setMenuBtnItem(*this);

  // The title: the stock family's title view, the index's name over its code without the market
  // prefix in grey.
  auto titleView =
      std::make_shared<NewTitleView>(gfx::Rect{}, std::weak_ptr<ui::ViewController>(sharedAs<ui::ViewController>()));
  titleD_ = titleView->titleD();
  titleD_->setTextColor(gfx::Color::fromRGB(182, 185, 187));
  // "SH000001" shows as "000001"; a code of two characters or fewer is shown whole, which also
  // keeps substr within range.
  titleView->setTitleText(codeName_, code_.size() > 2 ? code_.substr(2) : code_);
  navigationItem().setTitleView(titleView);

  view()->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin);
  const double w = screenWidth();
  scrollView_ = std::make_shared<ui::ScrollView>(
      gfx::Rect{{0, 0}, {w, ui::Screen::main().bounds().height() - 44 - 20}});
  // A width of 1 leaves nothing to scroll sideways. The height covers the tables: 10 above them
  // plus 21 rows of 30 is 640, with 5 to spare.
  scrollView_->setContentSize({1, 645});
  scrollView_->setShowsHorizontalScrollIndicator(false);
  scrollView_->setShowsVerticalScrollIndicator(false);
  scrollView_->setBackgroundColor(gfx::Color::clear());
  scrollView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleBottomMargin);
  view()->addSubview(scrollView_);
  auto self = std::dynamic_pointer_cast<CMLatticeBaseViewDelegate>(shared_from_this());
  const auto lattice = [&](double x, int64_t tag) {
    auto table = std::make_shared<CMLatticeBaseView>(gfx::Rect{{x, 10}, {0.5 * w, 100}}, self, true);
    // The tag must be set before reDrawView, because the delegate methods use it to choose the
    // side.
    table->setTag(tag);
    table->setNoSelectIndex(0);
    table->setHasVerticalSeparatorLine(false);
    table->setSpaceWith(4);
    table->setFont(gfx::Font::systemFont(13));
    scrollView_->addSubview(table);
    // This first draw runs before the table is stored in its member, so the delegate methods have
    // to work from the view they are given. It also replaces the provisional height of 100 with 21
    // * 30 = 630.
    table->reDrawView();
    return table;
  };
  rightLatticeView_ = lattice(0.5 * w, kNegativeTag);
  leftLatticeView_ = lattice(0, kPositiveTag);
}

void YRKIndexContributeViewController::viewWillAppear(bool animated) {
  YRKStockBaseViewController::viewWillAppear(animated);
  // Runs on each appearance, so returning from a stock page asks for fresh data too.
  if (!code_.empty()) requestData();
}

void YRKIndexContributeViewController::handleRefreshBtnPressed(const Sender& sender) {
  // The button spins from here until the type-1 item set up in requestData has ended.
  CustomNavigationItemHandlers::handleRefreshBtnPressed(sender);
  requestData();
}

void YRKIndexContributeViewController::handleMenuBtnPressed(const Sender&) {
  if (!popMenu_) {
    popMenu_ = std::make_shared<CMPopTypeMenu>();
    popMenu_->setDelegate(
        std::static_pointer_cast<CMPopTyepMenuDelegate>(sharedAs<YRKIndexContributeViewController>()));
  }
  if (popMenu_->isExist()) return;
  // Both types are passed on at each opening, because the menu object is reused and the setters
  // may have changed them since.
  popMenu_->setMarketType(marketType_);
  popMenu_->setStockType(stockType_);
  popMenu_->showPopMenu();
}

void YRKIndexContributeViewController::handleNaviBack(const Sender& sender) {
  auto nav = navigationController();
  if (!nav) return CustomNavigationItemHandlers::handleNaviBack(sender);
  for (const auto& page : nav->viewControllers())
    if (std::dynamic_pointer_cast<YRKTrendContainerInterface>(page)) {
      nav->popToViewController(page, true);
      // Returning here keeps the plain pop below from running as well.
      return;
    }
  nav->popViewController(true);
}

void YRKIndexContributeViewController::showSide(int64_t tag, Items items) {
  // A tag other than kPositiveTag means the right side, the same rule as in sideOf.
  auto& side = tag == kPositiveTag ? leftListArray_ : rightListArray_;
  side = std::move(items);
  // The table is null until loadUIData has run; the items are kept all the same and the table's
  // first draw picks them up.
  if (const auto& table = tag == kPositiveTag ? leftLatticeView_ : rightLatticeView_) table->reDrawView();
}

void YRKIndexContributeViewController::requestData() {
  if (code_.size() < 2) return;
  const std::string market = code_.substr(0, 2);
  // The callbacks hold the page weakly, so a reply that arrives after the page is gone is dropped.
  std::weak_ptr<YRKIndexContributeViewController> weak =
      std::static_pointer_cast<YRKIndexContributeViewController>(shared_from_this());
  const auto fill = [weak](int64_t tag) {
    return [weak, tag](const fnd::Value& response) {
      auto self = weak.lock();
      const auto reply = response.objectAs<MRDPackageData2929>();
      // A response that is not a 2929 package leaves the side's current stocks in place.
      if (self && reply) self->showSide(tag, reply->rows());
    };
  };
  namespace I = YRKMarketDataInterfaceIndicators;
  socketDataRequest_->addVirudItemCompletionSuccessFailure(I::makeRequestIndexGX(market, 0, 0, 20, 0, true), {},
                                                           fill(kNegativeTag), {});
  // Only this item carries an end callback, so the spin does not wait for the type-0 item.
  socketDataRequest_->addVirudItemCompletionSuccessFailure(
      I::makeRequestIndexGX(market, 1, 0, 20, 0, true),
      [weak](const fnd::Value&) {
        if (auto self = weak.lock()) CNI::endRefreshAnimation(*self);
      },
      fill(kPositiveTag), {});
  // Sent once both items are added, so that they go out as one group.
  socketDataRequest_->sendVirud();
}

const YRKIndexContributeViewController::Items& YRKIndexContributeViewController::sideOf(
    const CMLatticeBaseView& view) const {
  return view.tag() == kPositiveTag ? leftListArray_ : rightListArray_;
}

double YRKIndexContributeViewController::latticeBaseViewCellLatticeBaseViewColumnWithColumn(CMLatticeBaseView&,
                                                                                        int64_t column) {
  // On a screen 375 wide, w / 6 is 62.5 and the columns are 68.5, 64.5 and 56.5.
  const double w = screenWidth();
  switch (column) {
    case 0: return w / 6 + 6;
    case 1: return w / 6 + 2;
    default: return w / 6 - 6;
  }
}

std::string YRKIndexContributeViewController::latticeBaseViewCellTitleForLatticeBaseViewWithRowAndColumn(
    CMLatticeBaseView& view, int64_t row, int64_t column) {
  const Items& items = sideOf(view);
  // Tested before the title row, so a side with one stock loses its titles too.
  if (items.size() < 2) return {};
  if (row == 0) {
    switch (column) {
      case 0: return "名称";
      case 1: return view.tag() == kPositiveTag ? "涨幅" : "跌幅";
      default: return "点数";
    }
  }
  // Row 0 holds the titles, so row r shows items[r - 1]: with 20 stocks the last is items[19] in
  // row 20. Rows past the list and null entries stay blank.
  if (row < 1 || size_t(row - 1) >= items.size() || !items[size_t(row - 1)]) return {};
  const IndexGXItem& item = *items[size_t(row - 1)];
  switch (column) {
    case 0: return item.name();
    case 1: return changeText(item.value());
    // The contribution is kept in hundredths of a point, so -37 shows as "-0.37".
    default: return NumberFormat::format_stringWithFloatValueLengthPrecision(float(item.bit()) / 100.f, 5, 2);
  }
}

gfx::TextAlignment YRKIndexContributeViewController::latticeViewCellLatticeBaseViewContentAlignmentWithRowAndColumn(
    CMLatticeBaseView&, int64_t, int64_t column) {
  return column == 0 ? gfx::TextAlignment::Left : gfx::TextAlignment::Right;
}

gfx::Color YRKIndexContributeViewController::latticeViewCellTitleColorForLatticeBaseViewWithRowAndColumn(
    CMLatticeBaseView& view, int64_t row, int64_t column) {
  const Items& items = sideOf(view);
  // The row is checked before the list is indexed, so blank rows share the colour of titles and
  // names.
  if (row == 0 || column == 0 || row < 1 || size_t(row - 1) >= items.size() || !items[size_t(row - 1)])
    return matrixThemeColor(12);
  const int32_t bit = items[size_t(row - 1)]->bit();
  // The contribution's sign colours the change as well: a stock up 1.50% with a contribution of
  // -37 gets 408 in both figure columns.
  return matrixThemeColor(bit > 0 ? 402 : bit < 0 ? 408 : 412);
}

void YRKIndexContributeViewController::latticeViewDeSelectLatticeBaseViewWithRow(CMLatticeBaseView& view,
                                                                               int64_t row) {
  const Items& items = sideOf(view);
  // The table has 21 rows however short the list is, so a row past the last stock can arrive here.
  if (row < 1 || size_t(row - 1) >= items.size() || !items[size_t(row - 1)]) return;
  // The stock page pages through list rows: the side's stocks by code and name.
  std::vector<std::shared_ptr<YRKStockListItem>> list;
  for (const auto& item : items) {
    auto stock = std::make_shared<YRKStockListItem>();
    // A null entry still adds an empty stock, which keeps the list's positions in step with the
    // table's rows.
    if (item) {
      stock->setCode(item->code());
      stock->setName(item->name());
    }
    list.push_back(stock);
  }
  // Row 2 opens items[1] as the current stock, with the whole side to page through; without a
  // container the tap does nothing.
  if (auto container = YRKTrendManager::trendForMinuteFrom(1))
    container->resetWithStockListCurrentCode(list, items[size_t(row - 1)]->code());
}

}  // namespace yrk
