#pragma once
// HomeDataHandler: the home page's link to the market channel.
//
// - registerPushStocks registers a code list for quote pushes (2978: push type 2, field masks
//   0xC00154A7 and 0x00015004, push tag 250; no reply expected) and starts listening for them
//   under "HomeStock2978"; unRegisterPushStocks stops listening and cancels (a one-byte body 0).
// - A push (responseHomeStockPushData) is announced as "StockShowViewRefreshUIViewNotification"
//   ({"datalist": the pushed rows}) on the default centre, copied into the self-stock cache's
//   items in place (a self stock first; only when the code is no self stock, the first history
//   item of that code), and the two index rows ("SH000001", "SZ399006") handed to the delegate.
// - Quote lists for code lists (2955, list 60100, field mask 0x1000 or 0x8091, tag 100).
// - The market-watch list ("/wap/data/365/kanpan.json?keytime=<5-minute stamp>") of the news
//   configuration server.
// The handler reads and writes the lists given at creation (default: the shared ones). Main
// thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/NotificationCenter.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "ProductListItem.h"
#include "HomeStockLists.h"
#include "YRKStockListItem.h"

namespace ui {
class TableView;
class TableViewCell;
}  // namespace ui

namespace yrk {

class MRDPackageData2955;
class YRKHTTPDataRequest;
class YRKSocketDataRequest;

inline constexpr char kStockShowViewRefreshUIViewNotification[] = "StockShowViewRefreshUIViewNotification";

// Receiver of the pushed index rows, by code.
class pushStocksDelegate {
 public:
  virtual ~pushStocksDelegate() = default;
  virtual void didGotPushStocks(const std::map<std::string, std::shared_ptr<ProductListItem>>& stocks) = 0;
};

class HomeDataHandler : public fnd::Object {
  FND_CLASS(HomeDataHandler)

 public:
  static constexpr char kPushNotifName[] = "HomeStock2978";
  static constexpr int32_t kPushObserverType = 2978;
  static constexpr int32_t kPushFieldMask1 = int32_t(0xC00154A7u);
  static constexpr int32_t kPushFieldMask2 = 0x00015004;
  static constexpr uint16_t kListKind = 60100;
  static constexpr uint16_t kListFieldMask = 0x1000;
  static constexpr uint16_t kVisibleCellsFieldMask = 0x8091;
  static constexpr int64_t kListTag = 100;
  static constexpr char kKanPanPath[] = "/wap/data/365/kanpan.json";

  using ListCallback = std::function<void(const std::shared_ptr<MRDPackageData2955>& reply)>;
  using SelfStockCallback = std::function<void(int32_t status, const fnd::Value& object)>;

  // `lists` null: sharedHomeStockLists() at each use.
  static std::shared_ptr<HomeDataHandler> create(std::shared_ptr<HomeStockLists> lists = nullptr);
  explicit HomeDataHandler(std::shared_ptr<HomeStockLists> lists);
  ~HomeDataHandler() override;

  void setDelegate(const std::shared_ptr<pushStocksDelegate>& delegate) { delegate_ = delegate; }

  void registerPushStocks(const std::vector<std::string>& codes);
  void unRegisterPushStocks();
  void addPushRecevieDataNotify();
  void removePushReceiveDataNotify();
  bool isListening() const { return listening_; }
  void responseHomeStockPushData(const fnd::Notification& notification);

  void requestCommon2955WithCodeList(const std::vector<std::string>& codes, ListCallback callBack);
  void requestHomeHeaderIndexWithCallBack(ListCallback callBack);
  void requestSZZZWithCallBack(ListCallback callBack);
  void requestCYBZWithCallBack(ListCallback callBack);
  void requestSelfStockDataWithCallBack(SelfStockCallback callBack);
  void requestHistoryStockDataWithCallBack(SelfStockCallback callBack);
  void refreshHomeTableViewVisibleCells(const std::vector<std::string>& codes, ListCallback callBack);
  void updataHomeViewDataSource(const std::vector<std::shared_ptr<YRKStockListItem>>& items);
  // The news configuration server's market-watch list ("allNewsResultsList" of the reply).
  void requestKanPanBaoDataWithCallBack(std::function<void(const fnd::Value& list)> callBack);
  // The address of the market-watch list for `server` at the current server time.
  static std::string kanPanUrl(const std::string& server);

  // Copies a pushed quote (under one of the two home field masks) into a list item.
  static void convertData2978To2955(const ProductListItem* pushed, YRKStockListItem* item);

  HomeStockLists& cache() const;
  const std::shared_ptr<YRKSocketDataRequest>& socketRequest() const { return socketRequest_; }

 private:
  void sendList(const std::vector<std::string>& codes, uint16_t mask, ListCallback callBack);

  std::shared_ptr<HomeStockLists> cache_;
  std::shared_ptr<YRKSocketDataRequest> socketRequest_;
  std::shared_ptr<YRKHTTPDataRequest> httpRequest_;
  std::weak_ptr<pushStocksDelegate> delegate_;
  bool listening_ = false;
};

// A table cell carrying a stock code (kept with the cell, not owning anything).
namespace UITableViewCell_HomeTableViewCell {
void setCode(ui::TableViewCell& cell, const std::string& code);
std::string code(const ui::TableViewCell& cell);
}  // namespace UITableViewCell_HomeTableViewCell

namespace UITableView_HomeTableView {
// The codes of the visible cells in order; cells without a code are skipped (and logged).
std::vector<std::string> visibleCellCode(ui::TableView& table);
}  // namespace UITableView_HomeTableView

}  // namespace yrk
