/*
 * Loads a JSON document that names stocks with a reason for each, then asks the market server for
 * their quotes and shows both side by side. reloadStockList downloads and parses on a background
 * queue and hands the entries to the main queue, where refreshStockList turns them into a code
 * list and sends it. Quotes go to the base page's row dictionary while the reasons stay in
 * stockWebItems_, and the cell renderer joins the two by row index. The base page's automatic
 * loading is switched off, so viewWillAppear and the refresh button start the download.
 */
#include "YRKJYGZViewController.h"

#include <cstdint>

#include "Foundation/Dispatch.h"
#include "JSONFormatFunc.h"
#include "MRDPackageData2955.h"
#include "YRKAppContext.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKQuoteListStyle.h"
#include "YRKStockListItem+Tools.h"

namespace yrk {

namespace YRKJYGZViewController_detail {
// Gives an empty string for an entry that is no dictionary, a missing key and a value that is not
// text alike, so callers need no type checks of their own.
std::string textOf(const fnd::Value& entry, const char* key) {
  const fnd::Value v = entry.isDictionary() ? entry[key] : fnd::Value();
  return v.isString() ? v.str() : std::string();
}
}  // namespace YRKJYGZViewController_detail

namespace NSDictionary_JYGZExt {
using YRKJYGZViewController_detail::textOf;
std::string stockCode(const fnd::Value& entry) { return textOf(entry, "stockcode"); }
std::string stockName(const fnd::Value& entry) { return textOf(entry, "stockname"); }
std::string suYu(const fnd::Value& entry) { return textOf(entry, "sszt"); }
}  // namespace NSDictionary_JYGZExt

// Nothing returned and an empty vector mean different things to reloadStockList: the first keeps
// the entries there were, the second replaces them with none.
std::optional<std::vector<fnd::Value>> YRKJYGZViewController::entriesOfDocument(const fnd::Value& document) {
  fnd::Value object = document;
  if (object.isArray()) object = object.items().empty() ? fnd::Value() : object.items()[0];
  if (!object.isDictionary()) return std::nullopt;
  const fnd::Value data = object["data"];
  if (!data.isArray()) return std::nullopt;
  std::vector<fnd::Value> entries;
  // Entries without a code are dropped here, so each one kept yields a code to ask for and the
  // entry index equals the position in the request.
  for (const auto& entry : data.items())
    if (!NSDictionary_JYGZExt::stockCode(entry).empty()) entries.push_back(entry);
  return entries;
}

void YRKJYGZViewController::initExtendedData() {
  YRKCommonStockListViewController::initExtendedData();
  setTitle("交易关注");
  setAutoRefresh(false);
  setAutoLoadData(false);
  setEnablePreLoad(false);
  setFieldType(kFieldType);
  setCurrentListType(kListType);
  setListStyle(std::make_shared<YRKQuoteListStyle>());
  buildColumns();
}

void YRKJYGZViewController::buildColumns() {
  static const char* const kTitles[] = {"名称代码", "涨幅", "5日涨幅", "关注原因"};
  buildStockListColumnWithCount(4, [](YRKStockColumnItem& item, int64_t i) {
    item.setColumnTitle(kTitles[i]);
    YRKQuoteListStyle::setupColWidthForColumnItem(item);
  });
}

void YRKJYGZViewController::matrixTableDidInit(CMMatrixTable& table) {
  // The base set-up below works on the columns, so they are built first if there are none yet.
  if (columnItems().empty()) buildColumns();
  YRKStockListBaseViewController::matrixTableDidInit(table);
}

void YRKJYGZViewController::viewWillAppear(bool animated) {
  YRKCommonStockListViewController::viewWillAppear(animated);
  if (stockListItems().empty()) reloadStockList();
}

void YRKJYGZViewController::handleRefreshBtnPressed(const Sender& sender) {
  CustomNavigationItemHandlers::handleRefreshBtnPressed(sender);
  reloadStockList();
}

void YRKJYGZViewController::reloadStockList() {
  // Built on the main queue and copied into the task, so the background code touches no member of
  // the page.
  const std::string url = (newsServer_.empty() ? YRKConfiguredServer("NewsWebServer") : newsServer_) + kDocumentPath;
  std::weak_ptr<YRKJYGZViewController> weak = std::static_pointer_cast<YRKJYGZViewController>(shared_from_this());
  // Raised here and lowered in the main-queue block, so the counter needs no lock.
  ++pendingDownloads_;
  fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([weak, url] {
    std::string error;
    // The result is returned directly, so this call holds its thread until the download ends,
    // which is why it is kept off the main queue.
    const fnd::Value document = JSONFormatFunc::jsonObjectFromUrl(url, &error);
    auto entries = entriesOfDocument(document);
    fnd::DispatchQueue::mainQueue().async([weak, entries = std::move(entries)] {
      auto self = weak.lock();
      if (!self) return;
      --self->pendingDownloads_;
      if (entries) self->stockWebItems_ = *entries;
      // Runs after a failed download too: the entries kept from before get fresh quotes, and with
      // no entries the call just ends the refresh animation.
      self->refreshStockList(true);
    });
  });
}

void YRKJYGZViewController::refreshStockList(bool) {
  if (stockWebItems_.empty()) {
    // Nothing to ask: the refresh button's spinner stops here rather than waiting for an answer.
    endRefreshAnimation();
    return;
  }
  // The request counts its codes in 16 bits: a longer document is asked for its first entries.
  std::vector<std::string> codes;
  for (const auto& entry : stockWebItems_)
    if (codes.size() < size_t(INT16_MAX)) codes.push_back(NSDictionary_JYGZExt::stockCode(entry));
  std::weak_ptr<YRKJYGZViewController> weak = std::static_pointer_cast<YRKJYGZViewController>(shared_from_this());
  realService()->requestMarketCommonRequestWithReqData(
      YRKMarketDataInterfaceList::makeRequestStockListInfo(kListType, kFieldType, 0, 1, 0, int16_t(codes.size()), codes,
                                                           1, 0, true),
      [weak](const fnd::Value& data, const DLErrorPtr& error) {
        auto self = weak.lock();
        if (!self) return;
        self->endRefreshAnimation();
        const auto reply = data.objectAs<MRDPackageData2955>();
        if (error || !reply) return;
        const auto rows = reply->rows();
        auto& items = self->mutableStockListItems();
        // Cleared only once a usable reply is there, so a failed request leaves the old quotes on
        // screen.
        items.clear();
        for (size_t i = 0; i < rows.size(); ++i) items[i] = rows[i];
        if (self->stockList()) self->stockList()->setMaxRowCount(int64_t(rows.size()));
        self->refreshListIfNeed();
      });
}

void YRKJYGZViewController::matrixTableDidRenderContentCell(CMMatrixTable& table, CMMatrixCellView& cell) {
  namespace S = YRKStockListItemTools;
  // The base fills the cell first; the texts and colours set below then override it for the four
  // columns.
  YRKStockListBaseViewController::matrixTableDidRenderContentCell(table, cell);
  const uint64_t row = cell.rowIndexForData();
  auto it = stockListItems().find(row);
  if (it == stockListItems().end() || !it->second) return;
  const YRKStockListItem& item = *it->second;
  switch (cell.idxCol()) {
    case 0:
      cell.setStockNameText(item.name());
      cell.setStockCode(S::getStockCodeString(item));
      break;
    case 1:
      cell.setLabelText(S::getZFString(item));
      cell.setLabelColor(S::getZFColor(item).color());
      break;
    case 2:
      cell.setLabelText(S::getZF7DayString(item));
      cell.setLabelColor(S::getZF7DayColor(item).color());
      break;
    case 3:
      // Quote row i is paired with entry i by position, not by code, so this relies on the reply
      // keeping the order of the codes sent; sorting the rows on the device would put reasons
      // beside the wrong stocks. The bounds check covers more rows than entries.
      cell.setLabelText(row < stockWebItems_.size() ? NSDictionary_JYGZExt::suYu(stockWebItems_[row]) : std::string());
      cell.setLabelColor(gfx::Color::fromRGB(128, 128, 128));
      break;
    default: break;
  }
}

}  // namespace yrk
