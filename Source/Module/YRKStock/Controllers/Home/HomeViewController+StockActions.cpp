// The home rows' long-press menu: buy and sell through the quick order, delete, move to or off
// the top of the self-stocks, add a browsed stock to them.

#include <algorithm>
#include <atomic>
#include <mutex>

#include "HomeViewController.h"
#include "HomeViewServices.h"
#include "UIKit/LongPressGestureRecognizer.h"
#include "UIKit/Window.h"
#include "ScrollDelayCell.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"

namespace yrk {

namespace HomeStockActions_detail {

// These section numbers have to match the table's data source, where section 1 holds the
// self-stocks and section 3 the browsed rows. Sections 0, 2 and 4 get no menu.
constexpr int64_t kSelfSection = 1;
constexpr int64_t kHistorySection = 3;
// The browsed rows the home page shows at most.
constexpr size_t kHistoryFull = 5;

std::mutex& openerGuard() {
  static std::mutex guard;
  return guard;
}
HomeViewController::QuickTradeOpener& installedOpener() {
  static HomeViewController::QuickTradeOpener opener;
  return opener;
}

// The clear view over the window behind the menu: a touch on it closes the menu.
class RowMenuBackdrop : public ui::View {
 public:
  RowMenuBackdrop(const gfx::Rect& frame, std::function<void()> touched) : ui::View(frame), touched_(std::move(touched)) {
    setBackgroundColor(gfx::Color::clear());
  }
  void touchesBegan(const ui::TouchSet&, const ui::Event*) override {
    // The callback reaches closeRowMenu, which takes this backdrop off the window and may release
    // its last reference. The copy keeps the callable alive until it returns, even if touched_ is
    // destroyed meanwhile.
    if (auto touched = touched_) touched();
  }

 private:
  std::function<void()> touched_;
};

std::atomic<bool>& hintDismissed() {
  static std::atomic<bool> dismissed{false};
  return dismissed;
}
std::function<bool()>& firstStartQuery() {
  static std::function<bool()> query;
  return query;
}

// The codes of the self-stock rows as they stand: the push registration reads rows by index.
std::vector<std::string> codesOf(const std::vector<std::shared_ptr<YRKStockListItem>>& rows) {
  std::vector<std::string> codes;
  for (const auto& item : rows)
    if (item && !item->code().empty()) codes.push_back(item->code());
  return codes;
}

void record(int64_t operation, const std::string& code) {
  YRKCommonRequestModule::sharedInstance().addOperationItemCode(operation, code);
}

}  // namespace HomeStockActions_detail

namespace HSA = HomeStockActions_detail;

void HomeViewController::setQuickTradeOpener(QuickTradeOpener opener) {
  std::lock_guard lock(HSA::openerGuard());
  HSA::installedOpener() = std::move(opener);
}

void HomeViewController::setFirstStartOfVersion(std::function<bool()> query) {
  std::lock_guard lock(HSA::openerGuard());
  HSA::firstStartQuery() = std::move(query);
}

void HomeViewController::resetLongPressHint() { HSA::hintDismissed() = false; }

bool HomeViewController::showsLongPressHint(const std::string& code) {
  if (code != kPromotionStockCode || HSA::hintDismissed()) return false;
  return isFirstStartOfVersion();
}

// The query is copied under the lock and called after the lock is released, so it may itself call
// a setter that takes the same lock. With no query installed, the app context answers.
bool HomeViewController::isFirstStartOfVersion() {
  std::function<bool()> query;
  {
    std::lock_guard lock(HSA::openerGuard());
    query = HSA::firstStartQuery();
  }
  return query ? query() : YRKAppContext::sharedInstance().isFirstTimeUseThisVersion();
}

// The code's prefix and the type must both fit. Each set bit n of 0x8603 admits type n + 1, which
// gives types 1, 2, 10, 11 and 16. Type 10 shifts by 9 and leaves 0x43, whose low bit is 1; type 3
// shifts by 2 and leaves 0x2180, whose low bit is 0. The range check keeps the shift between 0 and
// 15.
bool HomeViewController::isTradable(const std::string& code, int32_t type) {
  const std::string prefix = code.substr(0, 2);
  if (prefix != "SH" && prefix != "SZ" && prefix != "ZH") return false;
  if (type < 1 || type > 16) return false;
  return (0x8603u >> (type - 1)) & 1u;
}

std::shared_ptr<SelfStockPopView> HomeViewController::rowMenu() {
  auto window = view()->window();
  auto backdrop = window ? window->viewWithTag(kMenuTag) : nullptr;
  if (!backdrop) return nullptr;
  for (const auto& child : backdrop->subviews())
    if (auto menu = std::dynamic_pointer_cast<SelfStockPopView>(child)) return menu;
  return nullptr;
}

void HomeViewController::installRowLongPress() {
  // The table holds the recognizer and the page holds the table, so a strong capture here would
  // form a cycle and keep the page alive.
  std::weak_ptr<HomeViewController> weak = sharedAs<HomeViewController>();
  auto press = std::make_shared<ui::LongPressGestureRecognizer>([weak](ui::GestureRecognizer& g) {
    auto page = weak.lock();
    if (!page || g.state() != ui::GestureRecognizerState::Began || !page->tableView_) return;
    if (auto ip = page->tableView_->indexPathForRowAtPoint(g.locationInView(page->tableView_.get())))
      page->longPressRow(*ip);
  });
  ui::addGestureRecognizer(*tableView_, press);
}

void HomeViewController::longPressRow(const ui::IndexPath& ip) {
  if (inSortState_ || !tableView_) return;
  if (ip.section != HSA::kSelfSection && ip.section != HSA::kHistorySection) return;
  if (ip.section == HSA::kSelfSection && selfStockArray_.empty()) return;  // the empty-list cell
  const auto& list = ip.section == HSA::kSelfSection ? selfStockArray_ : historyStockArray_;
  if (ip.row < 0 || size_t(ip.row) >= list.size() || !list[size_t(ip.row)]) return;
  auto window = view()->window();
  auto cell = tableView_->cellForRowAtIndexPath(ip);
  if (!window || !cell) return;
  // The menu is given an index path, and beginRowAction looks the row up again by it. Stopping the
  // pushes keeps a push from rebuilding the arrays and moving another stock under that index while
  // the menu is open.
  dataHandler_->unRegisterPushStocks();
  selectIndexPath_ = ip;
  const auto item = list[size_t(ip.row)];
  const bool tradable = isTradable(item->code(), int32_t(item->type()));
  const bool top = lists().assertIsTopSelfStockWith(item->code());
  const double w = tradable ? 220 : 110;
  const gfx::Rect cf = cell->bounds();
  const gfx::Point c = cell->convertPointToView({cf.width() / 2, cf.height() / 2}, window.get());
  // The menu is centred on the cell's middle by w, before a pinned stock's extra 20 points, so the
  // extra grows to the right. With the middle at (160, 300), a tradable pinned stock gets x 50, y
  // 250 and width 240.
  const gfx::Rect frame{c.x - w / 2, c.y - 50, top ? w + 20 : w, SelfStockPopView::kHeight};
  auto self = std::dynamic_pointer_cast<SelfStockPopViewDelegate>(shared_from_this());
  auto menu = std::make_shared<SelfStockPopView>(frame, self, ip.section != HSA::kSelfSection, tradable, top);
  menu->setTag(kMenuTag);
  menu->setIndexPath(ip);
  std::weak_ptr<HomeViewController> weak = sharedAs<HomeViewController>();
  auto backdrop = std::make_shared<HSA::RowMenuBackdrop>(window->bounds(), [weak] {
    if (auto page = weak.lock()) page->closeRowMenu(true);
  });
  backdrop->setTag(kMenuTag);
  backdrop->addSubview(menu);
  window->addSubview(backdrop);
  // The exchange lets the first long press on the promotion stock hide the tag in place. From then
  // on showsLongPressHint answers false for rows built later, until resetLongPressHint clears the
  // flag.
  if (item->code() == kPromotionStockCode && !HSA::hintDismissed().exchange(true)) {
    if (auto row = std::dynamic_pointer_cast<ScrollDelayCell>(cell)) row->showRemindTag(false);
  }
  tableView_->selectRowAtIndexPath(ip, false, ui::TableViewScrollPosition::None);
}

void HomeViewController::closeRowMenu(bool registerAgain) {
  reloadSoon();
  if (registerAgain) registerVisibleStocks();
  if (selectIndexPath_ && tableView_) tableView_->deselectRowAtIndexPath(*selectIndexPath_, false);
  if (auto window = view()->window())
    while (auto backdrop = window->viewWithTag(kMenuTag)) backdrop->removeFromSuperview();
}

void HomeViewController::selfStockPopViewDismiss(SelfStockPopView&, const ui::IndexPath&) { closeRowMenu(false); }

// Shared start of the menu's actions: it clears the selection and the menu, then looks the row up.
// The item is returned as a shared pointer, so it outlives its erasure from the array. An
// out-of-range row gives null, and the callers then do nothing.
std::shared_ptr<YRKStockListItem> HomeViewController::beginRowAction(const ui::IndexPath& ip) {
  if (tableView_) tableView_->deselectRowAtIndexPath(ip, false);
  if (auto window = view()->window())
    while (auto backdrop = window->viewWithTag(kMenuTag)) backdrop->removeFromSuperview();
  const auto& list = ip.section == HSA::kSelfSection ? selfStockArray_ : historyStockArray_;
  if (ip.row < 0 || size_t(ip.row) >= list.size()) return nullptr;
  return list[size_t(ip.row)];
}

void HomeViewController::selfStockPopViewSelectType(SelfStockPopView&, int type, const ui::IndexPath& ip) {
  auto item = beginRowAction(ip);
  if (!item) return;
  const std::string code = item->code();
  if (type == SelfStockPopView::kSelectBuy || type == SelfStockPopView::kSelectSell) {
    const bool buy = type == SelfStockPopView::kSelectBuy;
    HSA::record(buy ? 1404 : 1405, code);
    QuickTradeOpener opener;
    {
      std::lock_guard lock(HSA::openerGuard());
      opener = HSA::installedOpener();
    }
    if (opener) opener(buy ? 0 : 1, code);
    return;
  }
  if (type != SelfStockPopView::kSelectUnpin || ip.section != HSA::kSelfSection) return;
  {
    std::lock_guard guard(lock_);
    const int64_t tops = lists().topStockNum();
    // The stock goes to the last pinned place before its pin is dropped, so the remaining pins
    // stay together at the head. With 3 pins in A B C D, unpinning A gives B C A D; a stock
    // already at index tops - 1 stays. The count has to be read before deleteTopStockWithCode.
    if (tops != ip.row + 1 && tops > 0 && size_t(tops - 1) < selfStockArray_.size()) {
      auto moved = selfStockArray_[size_t(ip.row)];
      selfStockArray_.erase(selfStockArray_.begin() + ip.row);
      selfStockArray_.insert(selfStockArray_.begin() + (tops - 1), moved);
    }
    lists().deleteTopStockWithCode(code);
  }
  sortHomeSelfStockArray();
  reloadSoon();
}

void HomeViewController::deleteSelectPopView(SelfStockPopView&, const ui::IndexPath& ip) {
  auto item = beginRowAction(ip);
  if (!item) return;
  const std::string code = item->code();
  HSA::record(1406, code);
  auto registerLater = [this] {
    after(1, [](HomeViewController& page) { page.registerVisibleStocks(); });
  };
  if (ip.section == HSA::kSelfSection) {
    std::lock_guard guard(lock_);
    selfStockArray_.erase(selfStockArray_.begin() + ip.row);
    selfStockCodeArray_.erase(std::remove(selfStockCodeArray_.begin(), selfStockCodeArray_.end(), code),
                              selfStockCodeArray_.end());
    lists().deleteStock(code);
  } else {
    // A full history may have an older stock to move up into the freed place, so the row count may
    // not drop. The section is rebuilt from the lists and reloaded whole instead of animating one
    // row away.
    if (historyStockArray_.size() >= HSA::kHistoryFull) {
      lists().deleteHistoryStock(code);
      rebuildHistory();
      tableView_->reloadSections({HSA::kHistorySection});
      return;
    }
    historyStockArray_.erase(historyStockArray_.begin() + ip.row);
    lists().deleteHistoryStock(code);
  }
  // An empty self-stock section still reports one row for its empty-list cell, so deleting a row
  // would not agree with the counts; the table is reloaded instead.
  if (ip.section == HSA::kSelfSection && selfStockArray_.empty()) {
    registerLater();
    reloadSoon();
    return;
  }
  // With the last browsed row gone, the title row of section 2 goes too, which deleting one row of
  // section 3 would not cover.
  if (ip.section == HSA::kHistorySection && historyStockArray_.empty()) {
    reloadSoon();
    return;
  }
  tableView_->deleteRowsAtIndexPaths({ip});
  after(0.2, [](HomeViewController& page) { page.placeHeaderAfterRowDelete(); });
  registerLater();
}

void HomeViewController::rightBtnSelectPopView(SelfStockPopView&, const ui::IndexPath& ip) {
  auto item = beginRowAction(ip);
  if (!item) return;
  const std::string code = item->code();
  if (ip.section == HSA::kSelfSection) {
    {
      std::lock_guard guard(lock_);
      const int64_t tops = lists().topStockNum();
      // The stock is placed right behind the existing pins: with 2 pins, pinning E in A B C D E
      // gives A B E C D. The count must be read before addTopStockWithCode changes it.
      if (ip.row != tops && tops >= 0 && size_t(tops) < selfStockArray_.size()) {
        selfStockArray_.erase(selfStockArray_.begin() + ip.row);
        selfStockArray_.insert(selfStockArray_.begin() + std::min<int64_t>(tops, int64_t(selfStockArray_.size())), item);
      }
      lists().addTopStockWithCode(code);
      selfStockCodeArray_ = HSA::codesOf(selfStockArray_);
    }
    HSA::record(1407, code);
  } else {
    HSA::record(1408, code);
    if (historyStockArray_.size() == HSA::kHistoryFull) {
      std::lock_guard guard(lock_);
      lists().addSelfStock(item);
      const int64_t tops = lists().topStockNum();
      selfStockArray_.insert(selfStockArray_.begin() + std::clamp<int64_t>(tops, 0, int64_t(selfStockArray_.size())),
                             item);
      selfStockCodeArray_ = HSA::codesOf(selfStockArray_);
      lists().deleteHistoryStock(code);
      rebuildHistory();
    } else {
      historyStockArray_.erase(historyStockArray_.begin() + ip.row);
      lists().addSelfStock(item);
      sortHomeSelfStockArray();
    }
  }
  reloadSoon();
  // longPressRow stopped the pushes; this registers them again for the new rows.
  registerVisibleStocks();
}

}  // namespace yrk
