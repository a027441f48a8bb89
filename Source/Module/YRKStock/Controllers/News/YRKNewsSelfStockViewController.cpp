/*
 * Shows a paged news list for the user's own stocks, with an invitation to add a stock laid over
 * the table when there is nothing to list. Appearing with an empty list, pulling down, pulling up
 * and the refresh button all lead to requestData, which sends the stock codes with a page name and
 * hands a successful reply to answered. There page "1" replaces the list and any other page
 * extends it. The header kept from the last usable reply names the next page, so requestMoreData
 * depends on what answered stored before it.
 */
#include "YRKNewsSelfStockViewController.h"

#include "CMLoadingView.h"
#include "CMNewsTableViewCells.h"
#include "NewsDataRequest.h"
#include "NewsViewServices.h"
#include "ShellArtwork.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKMarketSubInter3005Model.h"
#include "YRKSocketDataRequest.h"
#include "YRKWebMarketJsonRequest.h"

namespace yrk {

namespace YRKNewsSelfStockViewController_detail {

namespace CNI = YRKStockBaseViewController_CustomNavigationItem;
namespace Loading = UIScrollView_LoadingFunc;

// Puts a comma before every code once the text has begun: {"SH600000", "SZ000001"} gives
// "SH600000,SZ000001", and an empty list gives an empty text.
std::string joined(const std::vector<std::string>& codes) {
  std::string out;
  for (const auto& code : codes) out += (out.empty() ? "" : ",") + code;
  return out;
}

// A missing strip or label is skipped, so callers can pass the result of a lookup unchecked.
void blackLabels(CMLoadingViewBase* strip) {
  if (!strip) return;
  if (strip->labelTitle()) strip->labelTitle()->setTextColor(gfx::Color::black());
  if (strip->labelSubTitle()) strip->labelSubTitle()->setTextColor(gfx::Color::black());
  if (strip->busyIndicator()) strip->busyIndicator()->setStyle(ui::ActivityIndicatorStyle::Gray);
}

}  // namespace YRKNewsSelfStockViewController_detail

namespace NSSD = YRKNewsSelfStockViewController_detail;

// Drops the two-character market prefix: "SH600000" gives "600000". The length test comes first
// because substr(2) throws on a text shorter than two characters.
std::string YRKNewsSelfStockViewController::navigationNameForCode(const std::string& code) {
  return code.size() < 3 ? std::string() : code.substr(2);
}

void YRKNewsSelfStockViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setTitle(kTitle);
  setShowNav(true);
  bindNavigationPage(this);
  // requestData uses this object without a null check, so it has to exist before the first request
  // that carries codes.
  socketRequest_ = std::make_shared<YRKSocketDataRequest>();
}

void YRKNewsSelfStockViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  // The area under the bar, fixed now: the view itself is sized only once it is shown, and the
  // invitation's button is placed from this frame.
  const gfx::Rect screen = ui::Screen::main().bounds();
  tableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, screen.width(), screen.height() - 64},
                                               ui::TableViewStyle::Plain);
  tableView_->setSeparatorInset({});
  tableView_->setSeparatorColor(gfx::Color::clear());
  tableView_->setBackgroundColor(gfx::Color::clear());
  auto self = sharedAs<YRKNewsSelfStockViewController>();
  tableView_->setDataSource(self);
  tableView_->setTableDelegate(self);
  view()->addSubview(tableView_);

  NSSD::CNI::setBackBtn(*this);
  NSSD::CNI::setSearchBtnItem(*this);
  NSSD::CNI::setRefreshBtnItem(*this);

  // The page owns the table and the invitation, whose handlers call back into the page. Strong
  // captures there could keep the page alive through its own views, so each handler locks a weak
  // pointer and does nothing once the page is gone.
  std::weak_ptr<YRKNewsSelfStockViewController> weak = self;
  NSSD::Loading::addPullToRefreshWithActionHandler(
      *tableView_,
      [weak] {
        if (auto page = weak.lock()) page->requestData();
      },
      2);
  NSSD::Loading::addUpToLoadingWithActionHandler(*tableView_, [weak] {
    if (auto page = weak.lock()) page->requestMoreData();
  });
  // The strips are looked up on the table, so this comes after both handlers have been added.
  NSSD::blackLabels(NSSD::Loading::yrkPullToRefreshView(*tableView_).get());
  NSSD::blackLabels(NSSD::Loading::upToLoadingView(*tableView_).get());

  const gfx::Rect frame = tableView_->frame();
  // Same frame as the table and added after it, so it covers the list whenever it is unhidden.
  stockAddView_ = std::make_shared<ui::View>(frame);
  stockAddView_->setBackgroundColor(gfx::Color::white());
  stockAddView_->setHidden(true);
  auto add = ui::Button::buttonWithType(ui::ButtonType::Custom);
  // Centred across and 100 points above the middle: in a frame of 375 by 603 the button sits at x
  // 137.5, y 151.5, and the label below it starts at 271.5.
  add->setFrame({frame.width() / 2 - 50, frame.height() / 2 - 150, 100, 100});
  add->setImage(ShellArtwork::image("addStock.png"));
  add->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->addStock();
      },
      ui::ControlEvents::TouchUpInside);
  stockAddView_->addSubview(add);
  auto invitation = std::make_shared<ui::Label>(gfx::Rect{0, add->frame().maxY() + 20, frame.width(), 30});
  invitation->setText(kInvitation);
  invitation->setTextAlignment(gfx::TextAlignment::Center);
  invitation->setFont(gfx::Font::systemFont(17));
  invitation->setTextColor(gfx::Color::fromRGBHex(0x457edb));
  invitation->setBackgroundColor(gfx::Color::clear());
  stockAddView_->addSubview(invitation);
  view()->addSubview(stockAddView_);
}

void YRKNewsSelfStockViewController::viewWillAppear(bool animated) {
  YRKStockBaseViewController::viewWillAppear(animated);
  // A filled list is kept when the user returns from an article. An empty one is asked for again
  // on each appearance, with the codes read afresh, so a stock added meanwhile is included.
  if (dataArray_.empty()) requestData();
}

void YRKNewsSelfStockViewController::requestData(const std::string& page) {
  const std::vector<std::string> codes =
      selfStockCodes_ ? selfStockCodes_() : NewsDataRequest::sharedInstance().selfStockCodes();
  // With no codes nothing is sent, so no callback will come: the invitation is shown and the strip
  // that started the load is ended here.
  if (codes.empty()) {
    if (stockAddView_) {
      stockAddView_->setHidden(false);
      view()->bringSubviewToFront(stockAddView_.get());
    }
    endIndicator(page);
    return;
  }
  // Touches are off while a request is pending, so the user can't start another pull or tap a row
  // that the reply may replace. The first callback below turns them on again.
  if (tableView_) tableView_->setUserInteractionEnabled(false);
  requesting_ = true;
  sentPages_.push_back(page);
  const fnd::Value header = fnd::Value::dictionary({{"service", "100"}});
  const fnd::Value data = fnd::Value::dictionary(
      {{"type", "0"}, {"mac", ""}, {"user", ""}, {"stocks", NSSD::joined(codes)}, {"page", page}});
  const std::string text = YRKWebMarketJsonRequest::makeJsonItemsText({{header, data}}).value_or("[]");
  std::weak_ptr<YRKNewsSelfStockViewController> weak = sharedAs<YRKNewsSelfStockViewController>();
  socketRequest_->sendRequestIsSubReqCompletionSuccessFailure(
      YRKWebMarketJsonRequest::makeRequest(3005, text), true,
      [weak](const fnd::Value&) {
        auto self = weak.lock();
        if (!self) return;
        self->requesting_ = false;
        if (self->tableView_) self->tableView_->setUserInteractionEnabled(true);
      },
      [weak, page](const fnd::Value& items) {
        if (auto self = weak.lock()) self->answered(page, items);
      },
      [weak, page](const fnd::Value&) {
        if (auto self = weak.lock()) self->endIndicator(page);
      });
}

// Page "1" belongs to the pull-down strip at the top and every other page to the loading strip at
// the bottom; ending the wrong one would leave the other running.
void YRKNewsSelfStockViewController::endIndicator(const std::string& page) {
  if (!tableView_) return;
  if (page == "1")
    NSSD::Loading::endRefresh(*tableView_);
  else
    NSSD::Loading::endLoading(*tableView_);
}

void YRKNewsSelfStockViewController::answered(const std::string& page, const fnd::Value& items) {
  // Only the first item is read. A reply that is no array, is empty or holds another type just
  // ends the indicator and leaves list and header as they were.
  auto reply = items.isArray() && items.count() > 0 ? items.at(0).objectAs<YRKInterface100SubType0>() : nullptr;
  if (!reply) return endIndicator(page);
  // Header and list are taken together or not at all. If page "2" comes without them, the old
  // header still names "2", and the next pull up asks for it again.
  if (!reply->headDic().isNil() && !reply->headDic().isAbsent() && reply->stockNewsDataList()) {
    if (page == "1") dataArray_.clear();
    for (const auto& item : *reply->stockNewsDataList()) dataArray_.push_back(item);
    // A header that is not a dictionary becomes an empty one, which names no next page and so ends
    // the paging.
    header_ = reply->headDic().isDictionary() ? reply->headDic().copy() : fnd::Value::dictionary();
  }
  if (!tableView_) return;
  if (page == "1") {
    NSSD::Loading::endRefresh(*tableView_);
  } else {
    // Read from the header just stored, and captured by value so the later completion needs only
    // the table, not the page.
    const bool more = !header_.stringFor("next").empty();
    std::weak_ptr<ui::TableView> table = tableView_;
    NSSD::Loading::endLoadingWithCompetition(*tableView_, [table, more](bool) {
      auto t = table.lock();
      auto strip = t ? NSSD::Loading::upToLoadingView(*t) : nullptr;
      if (strip && strip->labelSubTitle())
        strip->labelSubTitle()->setText(more ? NSSD::Loading::refreshTimeText() : kAllLoaded);
    });
  }
  if (stockAddView_) {
    // The invitation follows the list, not the codes: it also shows when stocks were sent but no
    // news came back, and the first reply with items hides it.
    stockAddView_->setHidden(!dataArray_.empty());
    if (dataArray_.empty()) view()->bringSubviewToFront(stockAddView_.get());
  }
  tableView_->reloadData();
}

void YRKNewsSelfStockViewController::requestMoreData() {
  const std::string next = header_.isDictionary() ? header_.stringFor("next") : std::string();
  // A next page goes through requestData like any other. Without one nothing is sent, so the strip
  // the pull opened must be closed here, with the text for a fully loaded list.
  if (!next.empty()) return requestData(next);
  if (!tableView_) return;
  std::weak_ptr<ui::TableView> table = tableView_;
  NSSD::Loading::endLoadingWithCompetition(*tableView_, [table](bool) {
    auto t = table.lock();
    auto strip = t ? NSSD::Loading::upToLoadingView(*t) : nullptr;
    if (strip && strip->labelSubTitle()) strip->labelSubTitle()->setText(kAllLoaded);
  });
}

// The invitation's button shares the search handler, passing no sender.
void YRKNewsSelfStockViewController::addStock() { handleNewSearchBtnPressed(nullptr); }

void YRKNewsSelfStockViewController::handleRefreshBtnPressed(const Sender& sender) {
  CustomNavigationItemHandlers::handleRefreshBtnPressed(sender);
  requestData();
}

ui::TableViewCellPtr YRKNewsSelfStockViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                          const ui::IndexPath& indexPath) {
  const double width = view()->bounds().width();
  // The separator is added in the creation callback, so a reused cell doesn't gain another line
  // each time. It starts at 74.5 and is half a point high, ending at 75.
  auto cell = CMNewsTableViewCellBase::reusableCellWithIdentifier<CMNewsSelfStockTableViewCell>(
      "newstableviewcell", table, ui::TableViewCellStyle::Default, [width](ui::TableViewCell& made) {
        auto line = std::make_shared<ui::View>(gfx::Rect{0, 74.5, width, 0.5});
        line->setBackgroundColor(gfx::Color::fromRGB(208, 213, 218));
        made.contentView()->addSubview(line);
      });
  // The sign is tested before the cast, as a negative row would turn into a huge index.
  if (indexPath.row >= 0 && size_t(indexPath.row) < dataArray_.size())
    cell->renderCellWithData(fnd::Value(std::static_pointer_cast<fnd::Object>(dataArray_[size_t(indexPath.row)])));
  return cell;
}

void YRKNewsSelfStockViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  table.deselectRowAtIndexPath(indexPath, true);
  if (indexPath.row < 0 || size_t(indexPath.row) >= dataArray_.size()) return;
  const auto& item = dataArray_[size_t(indexPath.row)];
  auto& services = NewsViewServices::shared();
  // The opener is optional; the item is marked read and its title greyed even when none is set.
  if (services.openArticle)
    services.openArticle(item->newsId(), item->summary(), item->url(), navigationNameForCode(item->stockCode()), "");
  NewsDataRequest::sharedInstance().markRead(item->newsId());
  // The table may have no cell for the row, so the title is recoloured only if one is found.
  if (auto cell = std::dynamic_pointer_cast<CMNewsSelfStockTableViewCell>(table.cellForRowAtIndexPath(indexPath)))
    cell->titleLabel()->setTextColor(gfx::Color::darkGray());
}

// The page is the table's delegate, so it passes scrolling and the end of a drag on to the loading
// strips, which follow the pull from these calls.
void YRKNewsSelfStockViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  NSSD::Loading::loadingScrollViewDidScroll(scrollView);
}

void YRKNewsSelfStockViewController::scrollViewDidEndDragging(ui::ScrollView& scrollView, bool) {
  NSSD::Loading::loadingScrollViewDidEndDragging(scrollView);
}

}  // namespace yrk
