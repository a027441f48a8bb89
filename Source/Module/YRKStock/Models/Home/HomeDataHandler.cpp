#include "HomeDataHandler.h"

#include <mutex>

#include "CMLogMessage.h"
#include "CMNotificationCenter.h"
#include "CommonFormatFunc.h"
#include "MRDPackageData2955.h"
#include "MRDPushPackageData.h"
#include "MRDWebYDGCNewsResult.h"
#include "UIKit/TableView.h"
#include "YRKAppContext.h"
#include "YRKHTTPDataRequest.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKMarketDataInterface+Push.h"
#include "YRKMarketPushDataModule.h"
#include "YRKSocketDataRequest.h"

namespace yrk {

namespace HomeDataHandler_detail {

constexpr const char* kSZZZ = "SH000001";
constexpr const char* kCYBZ = "SZ399006";
constexpr const char* kCellCodeKey = "HomeTableViewCell";

std::mutex& sharedListsMutex() {
  static std::mutex m;
  return m;
}
std::shared_ptr<HomeStockLists>& sharedLists() {
  static std::shared_ptr<HomeStockLists> lists;
  return lists;
}

// The lists when none were installed: empty, and requests answer failure.
class NoLists : public HomeStockLists {
 public:
  Items selfStockItemArray() const override { return {}; }
  Items historyStockItemArray() const override { return {}; }
  Items homeHistoryStockItemArray() const override { return {}; }
  std::vector<std::string> selfStockCodeArray() const override { return {}; }
  int64_t topStockNum() const override { return 0; }
  bool assertIsTopSelfStockWith(const std::string&) const override { return false; }
  bool assertIsHistoryStockWith(const std::string&) const override { return false; }
  void replaceSelfStockArrayAtIndexWithObject(int64_t, std::shared_ptr<YRKStockListItem>) override {}
  void replaceHistoryStockArrayAtIndexWithObject(int64_t, std::shared_ptr<YRKStockListItem>) override {}
  void requestSelfStockWithCallBack(Callback c) override { if (c) c(1, fnd::Value()); }
  void requestHistoryStockWithCallBack(Callback c) override { if (c) c(1, fnd::Value()); }
  void refreshSelfAndHistoryStock(Callback c) override { if (c) c(1, fnd::Value()); }
  std::shared_ptr<YRKStockListItem> szItem() const override { return nullptr; }
  std::shared_ptr<YRKStockListItem> cyItem() const override { return nullptr; }
  void setSzItem(std::shared_ptr<YRKStockListItem>) override {}
  void setCyItem(std::shared_ptr<YRKStockListItem>) override {}
};

}  // namespace HomeDataHandler_detail

std::shared_ptr<HomeStockLists> sharedHomeStockLists() {
  std::lock_guard lock(HomeDataHandler_detail::sharedListsMutex());
  return HomeDataHandler_detail::sharedLists();
}

void setSharedHomeStockLists(std::shared_ptr<HomeStockLists> lists) {
  std::lock_guard lock(HomeDataHandler_detail::sharedListsMutex());
  HomeDataHandler_detail::sharedLists() = std::move(lists);
}

std::shared_ptr<HomeDataHandler> HomeDataHandler::create(std::shared_ptr<HomeStockLists> cache) {
  return std::make_shared<HomeDataHandler>(std::move(cache));
}

HomeDataHandler::HomeDataHandler(std::shared_ptr<HomeStockLists> cache)
    : cache_(std::move(cache)),
      socketRequest_(YRKDataRequest::create<YRKSocketDataRequest>()),
      httpRequest_(YRKDataRequest::create<YRKHTTPDataRequest>()) {}

HomeDataHandler::~HomeDataHandler() {
  if (listening_)
    YRKMarketPushDataModule::sharedInstance()->removeObserverNotificationForObjserver(this, kPushNotifName,
                                                                                     kPushObserverType);
}

HomeStockLists& HomeDataHandler::cache() const {
  if (cache_) return *cache_;
  auto shared = sharedHomeStockLists();
  if (shared) return *shared;
  static HomeDataHandler_detail::NoLists none;
  return none;
}

void HomeDataHandler::registerPushStocks(const std::vector<std::string>& codes) {
  if (codes.empty()) return;
  addPushRecevieDataNotify();
  namespace P = YRKMarketDataInterfacePush;
  socketRequest_->sendRequestCompletionSuccessFailure(
      P::makeRequestPushStockInfoSettingsFieldType1FieldType2IsParserRspdataStkCodeListPushTag(
          P::kPushTypeSecurities, kPushFieldMask1, kPushFieldMask2, true, codes, P::kPushTagHome),
      nullptr, nullptr, nullptr);
}

void HomeDataHandler::unRegisterPushStocks() {
  removePushReceiveDataNotify();
  namespace P = YRKMarketDataInterfacePush;
  socketRequest_->sendRequestCompletionSuccessFailure(P::makeRequestCancelPushInfoSettings(P::kPushTypeCancel, true, 0),
                                                      nullptr, nullptr, nullptr);
}

void HomeDataHandler::addPushRecevieDataNotify() {
  auto module = YRKMarketPushDataModule::sharedInstance();
  if (listening_ && module->checkIsRegisterObserveWithNotifName(kPushNotifName, kPushObserverType)) return;
  listening_ = true;
  module->setObserverNotificationForObserver(shared_from_this(), kPushNotifName, kPushObserverType,
                                             CMNotificationCenter::selector(&HomeDataHandler::responseHomeStockPushData));
}

void HomeDataHandler::removePushReceiveDataNotify() {
  if (!listening_) return;
  listening_ = false;
  YRKMarketPushDataModule::sharedInstance()->removeObserverNotificationForObjserver(this, kPushNotifName,
                                                                                   kPushObserverType);
}

void HomeDataHandler::responseHomeStockPushData(const fnd::Notification& notification) {
  namespace d = HomeDataHandler_detail;
  auto reply = notification.userInfo["RspMetaData"].objectAs<MRDPackageData2978>();
  if (!reply || !reply->resultData().isArray()) return;
  const fnd::Value list = reply->resultData();
  fnd::NotificationCenter::defaultCenter().post(kStockShowViewRefreshUIViewNotification, nullptr,
                                                fnd::Value::dictionary({{"datalist", list}}));
  std::map<std::string, std::shared_ptr<ProductListItem>> indices;
  const auto selfItems = cache().selfStockItemArray();
  std::vector<std::shared_ptr<YRKStockListItem>> historyItems;
  bool historyRead = false;
  for (size_t i = 0; i < list.count(); ++i) {
    auto pushed = list.at(i).objectAs<ProductListItem>();
    if (!pushed) continue;
    const std::string& code = pushed->code();
    bool found = false;
    for (const auto& item : selfItems) {
      if (item && item->code() == code) {
        convertData2978To2955(pushed.get(), item.get());
        found = true;
        break;
      }
    }
    if (!found) {
      if (!historyRead) {
        historyItems = cache().historyStockItemArray();
        historyRead = true;
      }
      for (const auto& item : historyItems) {
        if (item && item->code() == code) {
          convertData2978To2955(pushed.get(), item.get());
          break;
        }
      }
    }
    if (code == d::kSZZZ || code == d::kCYBZ) indices[code] = pushed;
  }
  if (auto delegate = delegate_.lock()) delegate->didGotPushStocks(indices);
}

void HomeDataHandler::sendList(const std::vector<std::string>& codes, uint16_t mask, ListCallback callBack) {
  const fnd::Value request = YRKMarketDataInterfaceList::makeRequestStockListInfo(
      kListKind, mask, 0, 0, 0, int16_t(std::min<size_t>(codes.size(), INT16_MAX)), codes, 0, kListTag, true);
  socketRequest_->sendRequestCompletionSuccessFailure(
      request, nullptr,
      [callBack = std::move(callBack)](const fnd::Value& response) {
        auto reply = response.objectAs<MRDPackageData2955>();
        if (reply && callBack) callBack(reply);
      },
      [](const fnd::Value&) {});
}

void HomeDataHandler::requestCommon2955WithCodeList(const std::vector<std::string>& codes, ListCallback callBack) {
  sendList(codes, kListFieldMask, std::move(callBack));
}

void HomeDataHandler::requestHomeHeaderIndexWithCallBack(ListCallback callBack) {
  namespace d = HomeDataHandler_detail;
  requestCommon2955WithCodeList({d::kSZZZ, d::kCYBZ}, std::move(callBack));
}

void HomeDataHandler::requestSZZZWithCallBack(ListCallback callBack) {
  requestCommon2955WithCodeList({HomeDataHandler_detail::kSZZZ}, std::move(callBack));
}

void HomeDataHandler::requestCYBZWithCallBack(ListCallback callBack) {
  requestCommon2955WithCodeList({HomeDataHandler_detail::kCYBZ}, std::move(callBack));
}

void HomeDataHandler::requestSelfStockDataWithCallBack(SelfStockCallback callBack) {
  cache().requestSelfStockWithCallBack(std::move(callBack));
}

void HomeDataHandler::requestHistoryStockDataWithCallBack(SelfStockCallback callBack) {
  cache().requestHistoryStockWithCallBack(std::move(callBack));
}

void HomeDataHandler::refreshHomeTableViewVisibleCells(const std::vector<std::string>& codes, ListCallback callBack) {
  std::weak_ptr<HomeDataHandler> weak = std::static_pointer_cast<HomeDataHandler>(shared_from_this());
  sendList(codes, kVisibleCellsFieldMask, [weak, callBack = std::move(callBack)](const auto& reply) {
    if (auto self = weak.lock()) self->updataHomeViewDataSource(reply->rows());
    if (callBack) callBack(reply);
  });
}

void HomeDataHandler::updataHomeViewDataSource(const std::vector<std::shared_ptr<YRKStockListItem>>& items) {
  auto& c = cache();
  for (const auto& item : items) {
    if (!item) continue;
    bool replaced = false;
    const auto selfItems = c.selfStockItemArray();
    for (size_t i = 0; i < selfItems.size(); ++i) {
      if (selfItems[i] && selfItems[i]->code() == item->code()) {
        c.replaceSelfStockArrayAtIndexWithObject(int64_t(i), item);
        replaced = true;
      }
    }
    if (replaced) continue;
    const auto historyItems = c.historyStockItemArray();
    for (size_t i = 0; i < historyItems.size(); ++i)
      if (historyItems[i] && historyItems[i]->code() == item->code())
        c.replaceHistoryStockArrayAtIndexWithObject(int64_t(i), item);
  }
}

std::string HomeDataHandler::kanPanUrl(const std::string& server) {
  return server + kKanPanPath + "?keytime=" + CommonFormatFunc::getServerTimeMinuteModNVal(5);
}

void HomeDataHandler::requestKanPanBaoDataWithCallBack(std::function<void(const fnd::Value& list)> callBack) {
  const std::string server = YRKConfiguredServer("NewsConfigServer");
  if (server.empty()) return;
  httpRequest_->sendRequestCompletionSuccessFailure(
      YRKHTTPDataRequest::mappingDownloadJson(fnd::Value(), kanPanUrl(server), "MRDWebYDGCNewsResult"), nullptr,
      [callBack = std::move(callBack)](const fnd::Value& response) {
        auto reply = response.objectAs<MRDWebYDGCNewsResult>();
        if (reply && callBack) callBack(reply->allNewsResultsList());
      },
      [](const fnd::Value&) {});
}

void HomeDataHandler::convertData2978To2955(const ProductListItem* p, YRKStockListItem* item) {
  if (!p || !item) return;
  if (p->pushProperty() != kPushFieldMask1 && p->pushProperty() != kPushFieldMask2) return;
  if (!p->name().empty()) {
    item->setCode(p->code());
    item->setName(p->name());
    item->setType(int8_t(p->market()));
    item->setDecimal(int8_t(p->medain()));
    item->setLastclose(p->lastclose());
    item->setLending(p->lending());
    item->setNoteCount(int8_t(p->infoMine() ? 1 : 0));
    if (p->ysettlement() > 0) item->setLastclose(p->ysettlement());
    item->setOpen(p->openprice());
    if (item->lastclose() == 0) item->setLastclose(item->open());
  }
  item->setNewprice(p->newprice());
  item->setVolume(int32_t(p->volume()));
  item->setVolumeUnit(p->unit());
}

namespace UITableViewCell_HomeTableViewCell {

void setCode(ui::TableViewCell& cell, const std::string& code) {
  cell.setAssociatedValue(HomeDataHandler_detail::kCellCodeKey, fnd::Value(code));
}

std::string code(const ui::TableViewCell& cell) {
  const fnd::Value v = cell.associatedValue(HomeDataHandler_detail::kCellCodeKey);
  return v.isString() ? v.stringValue() : std::string();
}

}  // namespace UITableViewCell_HomeTableViewCell

namespace UITableView_HomeTableView {

std::vector<std::string> visibleCellCode(ui::TableView& table) {
  std::vector<std::string> codes;
  for (const auto& cell : table.visibleCells()) {
    if (!cell) continue;
    std::string code = UITableViewCell_HomeTableViewCell::code(*cell);
    if (code.empty()) {
      CMLOG(CMLogLevelDebug, "cell code is nil");
      continue;
    }
    codes.push_back(std::move(code));
  }
  return codes;
}

}  // namespace UITableView_HomeTableView

}  // namespace yrk
