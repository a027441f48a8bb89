/*
 * Shows the self-selected stocks in one quote table and switches it between three column sets, by
 * a switch in the navigation bar or, in landscape, by a menu on the first column's header. Both
 * ways meet in titleViewDeSelectAtIndex, which changes the columns and reloads. Loading goes
 * through refreshStockList, which either asks for the whole list or hands over to
 * refreshCurrentScreen for the visible rows. The answers come back later, so each request
 * remembers listGeneration_ and its rows are filed only while that number still stands.
 * isPortraitState_ decides the opening columns, the header's mark and whether the menu opens, so
 * it has to be set before loadUIData.
 */
#include "YRKSelfStockAnalysisViewController.h"

#include <algorithm>
#include <cstring>

#include "CMPopView.h"
#include "Foundation/ClassRegistry.h"
#include "MRDPackageData2955.h"
#include "MarketDataUtiles.h"
#include "UIKit/Label.h"
#include "UIKit/Window.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKPageRegistration.h"
#include "YRKProjectContext.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockCachManager.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace YRKSelfStockAnalysisViewController_detail {

namespace CNI = YRKStockBaseViewController_CustomNavigationItem;

// One choice of columns: segment labels the switch, title heads the first column and names the
// menu row, and operation is the number counted when the set is chosen.
struct ColumnSet {
  const char* segment;
  const char* title;
  int64_t fieldType;
  int64_t operation;  // 0: not counted
};

// The position in this table is also the segment index and the menu row, and the code below uses 0
// and 2 directly for the landscape and portrait openings. Reordering the rows means changing those
// places and listStyles_ too.
constexpr ColumnSet kColumnSets[] = {
    {"行情", "自选行情", YRKSelfStockAnalysisViewController::kQuoteFields, 0},
    {"DDE", "自选DDE", YRKSelfStockAnalysisViewController::kDDEFields, 1126},
    {"资金", "自选资金流", YRKSelfStockAnalysisViewController::kFundFlowFields, 1125},
};
// Bounds every index check below, while the loops walk the table itself. A fourth row without a
// new count here would appear in the switch and the menu, but choosing it would do nothing.
constexpr int64_t kColumnSetCount = 3;
constexpr char kLandscapeMark[] = " ▾ ";

// One source shared by all pages, created empty on first use and returned by reference so that the
// setter can replace it.
YRKSelfStockAnalysisViewController::CodeSource& codeSource() {
  static YRKSelfStockAnalysisViewController::CodeSource source;
  return source;
}

// Read anew on each call, so a refresh works with the codes as they are at that moment.
std::vector<std::string> selfStockCodes() {
  if (const auto& source = codeSource()) return source();
  return YRKStockCachManager::sharedInstance().selfStockCodeArray();
}

// Falls back to a clear colour when there is no current theme or the theme lacks the id.
gfx::Color theme(uint64_t id) {
  auto t = YRKProjectContext::sharedInstance().currentTheme();
  return t ? t->colorWithID(id).value_or(gfx::Color::clear()) : gfx::Color::clear();
}

// The length test comes first because the unsigned subtraction would wrap around for a text
// shorter than the tail.
bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace YRKSelfStockAnalysisViewController_detail

namespace YSSA = YRKSelfStockAnalysisViewController_detail;

void YRKSelfStockAnalysisViewController::setSelfStockCodeSource(CodeSource source) {
  YSSA::codeSource() = std::move(source);
}

// The namespace qualifier matters: an unqualified call here would find this member again and never
// end.
std::vector<std::string> YRKSelfStockAnalysisViewController::selfStockCodes() { return YSSA::selfStockCodes(); }

// The menu was given this page as its delegate, so the link is cut in case the menu outlives the
// page.
YRKSelfStockAnalysisViewController::~YRKSelfStockAnalysisViewController() {
  if (timer_) timer_->invalidate();
  if (menu_) menu_->setDelegate(nullptr);
}

// An index outside 0 to 2 gives an empty string.
std::string YRKSelfStockAnalysisViewController::columnSetTitle(int64_t index) {
  if (index < 0 || index >= YSSA::kColumnSetCount) return {};
  return YSSA::kColumnSets[index].title;
}

// ---- life cycle

void YRKSelfStockAnalysisViewController::initExtendedData() {
  YRKCommonStockListViewController::initExtendedData();
  isPortraitState_ = true;
  setTitle("");
  titleSelectIndex_ = 0;
  // The page loads on appearing by itself (below), not through the list page's loading.
  setAutoLoadData(false);
  // Same order as kColumnSets. loadUIData reads position 2 or 0 with at(), which throws if
  // setListStyles has left a shorter list.
  listStyles_ = {kQuoteFields, kDDEFields, kFundFlowFields};
  setSortDirection(1);
  setDropDownViewTitles({"行情", "DDE", "资金"});
}

void YRKSelfStockAnalysisViewController::loadUIData() {
  setupListStyleWithFieldType(listStyles_.at(isPortraitState_ ? 2 : 0));
  YRKCommonStockListViewController::loadUIData();
  buildNavigationBar();
}

void YRKSelfStockAnalysisViewController::buildNavigationBar() {
  auto bar = std::make_shared<ui::View>(gfx::Rect{0, 0, 200, 44});
  // The bar's standard back button ("nav_back", 40 by 44, handleNaviBack), moved in beside the
  // switch: a button of the page's own would miss the theme's tint and be lost on a dark bar.
  YSSA::CNI::setBackBtn(*this);
  // Stays null when no left item holds a button; the bar is then built with the switch alone.
  std::shared_ptr<ui::Button> back;
  for (const auto& item : YSSA::CNI::leftBarButtonItems(*this))
    if (auto button = item ? std::dynamic_pointer_cast<ui::Button>(item->customView()) : nullptr) back = button;
  if (back) {
    back->setFrame({0, 0, 40, 44});
    bar->addSubview(back);
  }
  // Weak, because the page owns the switch and the switch keeps the handler: a strong reference
  // would keep both alive for good.
  std::weak_ptr<YRKSelfStockAnalysisViewController> weak = sharedAs<YRKSelfStockAnalysisViewController>();
  auto box = std::make_shared<ui::View>(gfx::Rect{50, 8, 155, 28});
  box->setBackgroundColor(YSSA::theme(504));
  box->layer()->setCornerRadius(14);
  box->setClipsToBounds(true);
  segmentCtrl_ = YRKSegmentControl::commonSegmentWithFrame({2, 0, 150, 28});
  segmentCtrl_->setStyle(0);
  std::vector<YRKSegmentConfigPtr> segments;
  for (const auto& set : YSSA::kColumnSets) segments.push_back(std::make_shared<YRKSegmentConfig>(set.segment));
  segmentCtrl_->setSegments(segments);
  segmentCtrl_->setSelectedSegmentIndex(isPortraitState_ ? 2 : 0, false, false);
  segmentCtrl_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->segmentCtrlSelect();
      },
      ui::ControlEvents::ValueChanged);
  box->addSubview(segmentCtrl_);
  bar->addSubview(box);
  YSSA::CNI::setLeftBarButtonItems(*this, {std::make_shared<CMFixedSpaceBarItem>(-15), std::make_shared<ui::BarButtonItem>(bar)});
}

void YRKSelfStockAnalysisViewController::viewWillAppear(bool animated) {
  YRKCommonStockListViewController::viewWillAppear(animated);
  // Rows kept from before mean the page is coming back: column set and sort stay as they were and
  // the rows are only refreshed. In portrait a mark left from landscape is cut off first; in UTF-8
  // it takes 5 bytes, so the 17 bytes of "自选行情 ▾ " become 12.
  if (!stockListItems().empty()) {
    if (isPortraitState_)
      if (auto first = firstColumn(); first && YSSA::endsWith(first->columnTitle(), YSSA::kLandscapeMark))
        first->setColumnTitle(first->columnTitle().substr(0, first->columnTitle().size() - strlen(YSSA::kLandscapeMark)));
    refreshStockList(false);
    return;
  }
  // Raised before the new request goes out, so that an answer still on its way for the earlier
  // list is dropped.
  ++listGeneration_;
  if (isPortraitState_) {
    // The columns and the switch follow the field type: left on another set (the self list was
    // emptied there), they would show the fund flows under that set's headers.
    if (fieldType() != kFundFlowFields || !listStyle() || listStyle()->getStyleFieldType() != kFundFlowFields) {
      setupListStyleWithFieldType(kFundFlowFields);
      if (auto table = stockList()) table->resetGridView();
    }
    if (segmentCtrl_) segmentCtrl_->setSelectedSegmentIndex(2, false, false);
    setFirstColumnTitle(YSSA::kColumnSets[2].title);
  } else {
    setFieldType(kQuoteFields);
    setFirstColumnTitle(YSSA::kColumnSets[0].title);
    if (segmentCtrl_) segmentCtrl_->setSelectedSegmentIndex(0, false, false);
  }
  setSortDirection(0);
  refreshStockList(true);
}

void YRKSelfStockAnalysisViewController::viewWillDisappear(bool animated) {
  YRKCommonStockListViewController::viewWillDisappear(animated);
  removeMenu();
}

// The menu is closed, not only taken out: it sits in a clear layer over the whole window, which
// would otherwise stay and swallow the next tap.
void YRKSelfStockAnalysisViewController::removeMenu() {
  // The tag finds a menu in the key window even if it is not menu_; the second test catches menu_
  // when it is still attached to another window.
  if (auto window = ui::WindowRegistry::shared().keyWindow())
    if (auto menu = std::dynamic_pointer_cast<CMPopView>(window->viewWithTag(kMenuTag))) menu->dismiss(false);
  if (menu_ && menu_->window()) menu_->dismiss(false);
}

// Expects the bare title: in landscape the mark is added here, so a title already carrying it
// would show it twice.
void YRKSelfStockAnalysisViewController::setFirstColumnTitle(const std::string& title) {
  if (auto first = firstColumn()) first->setColumnTitle(isPortraitState_ ? title : title + YSSA::kLandscapeMark);
  if (auto table = stockList()) table->refreshView();
}

// ---- landscape driving

void YRKSelfStockAnalysisViewController::startTimer() {
  // A second start keeps the running timer and only reloads. The refresh rate is read when the
  // timer is made, so a changed rate takes effect after endTimer and another start.
  if (!timer_) {
    int64_t rate = YRKAppContext::sharedInstance().refreshRateForStockList();
    if (rate <= 0) rate = 15;
    std::weak_ptr<YRKSelfStockAnalysisViewController> weak = sharedAs<YRKSelfStockAnalysisViewController>();
    timer_ = fnd::Timer::scheduledTimer(double(rate), true, [weak](fnd::Timer&) {
      if (auto self = weak.lock()) self->refreshCurrentList();
    });
  }
  refreshStockList(true);
}

void YRKSelfStockAnalysisViewController::endTimer() {
  removeMenu();
  if (timer_) timer_->invalidate();
  // startTimer tests this pointer, so without the reset it would never make a new timer.
  timer_.reset();
}

void YRKSelfStockAnalysisViewController::cleanData() {
  // Set before the switch moves: should the switch report the move, segmentCtrlSelect finds the
  // field type unchanged and sends nothing.
  setFieldType(kQuoteFields);
  if (segmentCtrl_) segmentCtrl_->setSelectedSegmentIndex(0, false, false);
  mutableStockListItems().clear();
  setupListStyleWithFieldType(kQuoteFields);
  setFirstColumnTitle(YSSA::kColumnSets[0].title);
  if (auto table = stockList()) {
    table->setMaxRowCount(0);
    table->resetGridView();
  }
}

// ---- requests

fnd::Value YRKSelfStockAnalysisViewController::request(const std::vector<std::string>& codes, int64_t count) const {
  // The numbers are narrowed to the request's field widths: 38033 fits the 16 bits of the field
  // type, and a count of 40000 would be sent as 32767.
  return YRKMarketDataInterfaceList::makeRequestStockListInfo(
      kRequestListType, uint16_t(fieldType() & 0xFFFF), int8_t(sortField() & 0xFF), int8_t(sortDirection()), 0,
      int16_t(std::clamp<int64_t>(count, 0, INT16_MAX)), codes, 1, 0, true);
}

void YRKSelfStockAnalysisViewController::refreshStockList(bool reset) {
  const std::vector<std::string> codes = YSSA::selfStockCodes();
  if (codes.empty()) {
    // Without this, an answer to a request sent before the list was emptied would bring its rows
    // back.
    ++listGeneration_;
    showNoRows();
    return;
  }
  // Compares row counts: with 30 rows and 30 codes only the visible rows are asked again, while a
  // 31st code makes the whole list load.
  if (!reset && stockListItems().size() == codes.size()) {
    refreshCurrentScreen();
    return;
  }
  const int64_t count = requestCount(reset);
  const uint64_t generation = listGeneration_;
  std::weak_ptr<YRKSelfStockAnalysisViewController> weak = sharedAs<YRKSelfStockAnalysisViewController>();
  // The builder may run again for a second batch of codes, so it uses the count fixed above; it
  // returns an empty value once the page is gone.
  requestCodeListQuotes(
      codes, kFirstRequestCodes, 0,
      [weak, count](const std::vector<std::string>& some) {
        auto self = weak.lock();
        return self ? self->request(some, count) : fnd::Value();
      },
      [weak, reset, generation](std::vector<std::shared_ptr<YRKStockListItem>> rows, int64_t rowCount) {
        auto self = weak.lock();
        if (self && self->listGeneration_ == generation) self->showSortedRows(std::move(rows), rowCount, reset);
      });
}

void YRKSelfStockAnalysisViewController::refreshCurrentScreen() {
  auto table = stockList();
  const auto& items = stockListItems();
  const int64_t p = table ? std::max<int64_t>(0, table->currentRowPosition()) : 0;
  const int64_t kept = int64_t(items.size());
  // At most 15 rows, fewer near the end: with 40 rows, top row 10 gives 15 and top row 30 gives
  // 10. A top row at or past the end gives less than 1, and nothing is sent.
  const int64_t n = kept > p + kScreenRows ? kScreenRows : kept - p;
  if (n < 1) return;
  std::vector<std::string> codes;
  for (int64_t row = p; row < p + n; ++row) {
    auto it = items.find(uint64_t(row));
    if (it != items.end() && it->second) codes.push_back(it->second->code());
  }
  if (codes.empty()) return;
  const uint64_t generation = listGeneration_;
  std::weak_ptr<YRKSelfStockAnalysisViewController> weak = sharedAs<YRKSelfStockAnalysisViewController>();
  realService()->requestMarketCommonRequestWithReqData(
      request(codes, n), [weak, p, generation](const fnd::Value& data, const DLErrorPtr& error) {
        auto self = weak.lock();
        if (!self) return;
        // Comes before the checks below, so the animation also ends for a failed or outdated
        // answer.
        self->endRefreshAnimation();
        if (self->listGeneration_ != generation) return;
        const auto reply = data.objectAs<MRDPackageData2955>();
        if (error || !reply) return;
        const auto rows = reply->rows();
        auto& items = self->mutableStockListItems();
        // An empty entry in the answer leaves the row already shown in its place.
        for (size_t j = 0; j < rows.size(); ++j)
          if (rows[j]) items[uint64_t(p) + j] = rows[j];
        self->refreshListIfNeed();
      });
}

// ---- column sets

void YRKSelfStockAnalysisViewController::segmentCtrlSelect() {
  if (!segmentCtrl_) return;
  // The switch also reports its segment when it is first laid out: only a change of column set
  // asks again.
  const int64_t index = segmentCtrl_->selectedSegmentIndex();
  if (index < 0 || index >= YSSA::kColumnSetCount || YSSA::kColumnSets[index].fieldType == fieldType()) return;
  titleViewDeSelectAtIndex(index);
}

// Shared by the switch and the menu. It does not move the switch, so a caller other than the
// switch has to do that itself.
void YRKSelfStockAnalysisViewController::titleViewDeSelectAtIndex(int64_t index) {
  if (index < 0 || index >= YSSA::kColumnSetCount) return;
  const YSSA::ColumnSet& set = YSSA::kColumnSets[index];
  setSortField(0);
  // Taken before the style is set up, since the comparison needs the old field type. Choosing the
  // current set again still counts its operation and reloads, but leaves the columns and the
  // generation alone.
  const bool changed = fieldType() != set.fieldType;
  if (set.operation) YRKCommonRequestModule::sharedInstance().addOperationItem(set.operation);
  setSortDirection(0);
  if (changed) {
    ++listGeneration_;
    setupListStyleWithFieldType(set.fieldType);
    setFirstColumnTitle(set.title);
    if (auto table = stockList()) table->resetGridView();
  }
  refreshStockList(true);
  if (hasDropDownView()) toggleDropDownViewHidden();
}

void YRKSelfStockAnalysisViewController::handleRootCellPressed(CMMatrixCellView& cell) {
  if (isPortraitState_) return;
  std::vector<std::string> titles;
  for (const auto& set : YSSA::kColumnSets) titles.push_back(set.title);
  // Only the newest menu may report to the page, so the one being replaced loses its delegate
  // first.
  if (menu_) menu_->setDelegate(nullptr);
  menu_ = std::make_shared<CMPopView>(gfx::Rect{}, this, 80, 30.0f, std::move(titles),
                                      std::static_pointer_cast<ui::View>(cell.shared_from_this()));
  menu_->setTag(kMenuTag);
  menu_->setDirection(2);
  menu_->show();
}

void YRKSelfStockAnalysisViewController::popViewDidSelectRowAtIndex(CMPopView&, int index) {
  if (index < 0 || index >= YSSA::kColumnSetCount) return;
  if (segmentCtrl_) segmentCtrl_->setSelectedSegmentIndex(index, false, false);
  titleViewDeSelectAtIndex(index);
  // The title the choice set stays; the header is drawn again with it.
  if (auto table = stockList()) table->refreshView();
}

void YRKSelfStockAnalysisViewController::popViewCellLableAtIndex(ui::Label& label, int) {
  label.setTextAlignment(gfx::TextAlignment::Center);
}

void YRKSelfStockAnalysisViewController::applyJumpArguments(const fnd::Value& arguments) {
  // A missing or non-numeric argument keeps the earlier value.
  if (arguments["titleSelectIndex"].isNumber()) titleSelectIndex_ = arguments["titleSelectIndex"].intValue();
}

void registerSelfStockAnalysisPages(fnd::ClassRegistry& registry) {
  registerPageClass<YRKSelfStockAnalysisViewController, YRKCommonStockListViewController>(registry);
}

}  // namespace yrk
