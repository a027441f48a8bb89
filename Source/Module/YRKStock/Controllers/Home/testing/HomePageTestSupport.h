#pragma once
// Test support of the home tab: lists of made-up items (no network), items filled from the
// simulated exchange's quotes, hot-anchor responses as the push service writes them, and a page
// shown in a navigation controller on a key window of 375 x 667.
// For test programs (header only).

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Json.h"
#include "HomeHotPeer.h"
#include "HomeStockLists.h"
#include "HomeViewController.h"
#include "SimExchange.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "YRKProjectContext.h"
#include "YRKWebSocketResponse.h"

namespace yrk::test {

// Lists held in memory; requests answer at once with "answered" and change nothing.
class MemoryHomeLists : public HomeStockLists {
 public:
  Items self, history;
  int64_t top = 0;
  std::shared_ptr<YRKStockListItem> sz, cy;
  int requests = 0;

  Items selfStockItemArray() const override { return self; }
  Items historyStockItemArray() const override { return history; }
  Items homeHistoryStockItemArray() const override {
    return Items(history.begin(), history.begin() + std::min<ptrdiff_t>(5, ptrdiff_t(history.size())));
  }
  std::vector<std::string> selfStockCodeArray() const override {
    std::vector<std::string> codes;
    for (const auto& i : self) codes.push_back(i->code());
    return codes;
  }
  int64_t topStockNum() const override { return top; }
  bool assertIsTopSelfStockWith(const std::string& code) const override {
    for (int64_t i = 0; i < top && i < int64_t(self.size()); ++i)
      if (self[size_t(i)]->code() == code) return true;
    return false;
  }
  bool assertIsHistoryStockWith(const std::string& code) const override {
    for (const auto& i : history)
      if (i->code() == code) return true;
    return false;
  }
  void replaceSelfStockArrayAtIndexWithObject(int64_t i, std::shared_ptr<YRKStockListItem> item) override {
    if (i >= 0 && size_t(i) < self.size()) self[size_t(i)] = std::move(item);
  }
  void replaceHistoryStockArrayAtIndexWithObject(int64_t i, std::shared_ptr<YRKStockListItem> item) override {
    if (i >= 0 && size_t(i) < history.size()) history[size_t(i)] = std::move(item);
  }
  void requestSelfStockWithCallBack(Callback c) override {
    ++requests;
    if (c) c(0, fnd::Value());
  }
  void requestHistoryStockWithCallBack(Callback c) override {
    if (c) c(0, fnd::Value());
  }
  // Counted; `refreshed` (when set) is what the refresh brings before it answers.
  int refreshes = 0;
  std::function<void()> refreshed;
  void refreshSelfAndHistoryStock(Callback c) override {
    ++refreshes;
    if (refreshed) refreshed();
    if (c) c(0, fnd::Value());
  }
  std::shared_ptr<YRKStockListItem> szItem() const override { return sz; }
  std::shared_ptr<YRKStockListItem> cyItem() const override { return cy; }
  void setSzItem(std::shared_ptr<YRKStockListItem> item) override { sz = std::move(item); }
  void setCyItem(std::shared_ptr<YRKStockListItem> item) override { cy = std::move(item); }

  // Row actions: applied as the cache would, and recorded as "<operation> <code>".
  std::vector<std::string> edits;
  void deleteStock(const std::string& code) override {
    edits.push_back("delete " + code);
    for (size_t i = 0; i < self.size(); ++i)
      if (self[i]->code() == code) {
        if (int64_t(i) < top) --top;
        self.erase(self.begin() + ptrdiff_t(i));
        break;
      }
  }
  void addSelfStock(const std::shared_ptr<YRKStockListItem>& item) override {
    edits.push_back("add " + item->code());
    self.insert(self.begin() + std::min<ptrdiff_t>(top, ptrdiff_t(self.size())), item);
  }
  void addTopStockWithCode(const std::string& code) override {
    edits.push_back("top " + code);
    for (size_t i = 0; i < self.size(); ++i)
      if (self[i]->code() == code && int64_t(i) >= top) {
        auto item = self[i];
        self.erase(self.begin() + ptrdiff_t(i));
        self.insert(self.begin() + top, item);
        ++top;
        break;
      }
  }
  void deleteTopStockWithCode(const std::string& code) override {
    edits.push_back("untop " + code);
    for (int64_t i = 0; i < top && i < int64_t(self.size()); ++i)
      if (self[size_t(i)]->code() == code) {
        auto item = self[size_t(i)];
        self.erase(self.begin() + i);
        self.insert(self.begin() + (top - 1), item);
        --top;
        break;
      }
  }
  void deleteHistoryStock(const std::string& code) override {
    edits.push_back("unbrowse " + code);
    for (size_t i = 0; i < history.size(); ++i)
      if (history[i]->code() == code) {
        history.erase(history.begin() + ptrdiff_t(i));
        break;
      }
  }
};

// The item of `code` as the exchange quotes it at `at` (a bare item with the code when unknown).
inline std::shared_ptr<YRKStockListItem> exchangeItem(const quillon::peers::SimExchange& ex, const std::string& code,
                                                      int64_t at) {
  auto item = std::make_shared<YRKStockListItem>();
  item->setCode(code);
  const auto* sec = ex.security(code);
  if (!sec) return item;
  item->setName(sec->name);
  item->setDecimal(sec->decimal);
  item->setType(1);
  item->setVolumeUnit(sec->volumeUnit);
  if (auto q = ex.quote(code, at)) {
    item->setNewprice(q->last);
    item->setLastclose(q->prevClose);
    item->setOpen(q->open);
    item->setVolume(int32_t(std::min<int64_t>(q->volume, INT32_MAX)));
  }
  return item;
}

// The first `count` A shares of the exchange.
inline std::vector<std::string> exchangeShares(const quillon::peers::SimExchange& ex, size_t count) {
  std::vector<std::string> codes;
  for (const auto& sec : ex.securities())
    if (sec.kind == quillon::peers::kSimStock && !sec.dailyOnly && codes.size() < count) codes.push_back(sec.code);
  return codes;
}

// The hot-anchor response the push service sends for `showType` and `anchors`.
inline std::shared_ptr<YRKWSHomeHotResp> hotResponse(int32_t showType,
                                                     const std::vector<quillon::peers::HomeHotPeer::Anchor>& anchors,
                                                     const std::string& version = "v1") {
  return std::make_shared<YRKWSHomeHotResp>(
      fnd::json::parse(quillon::peers::HomeHotPeer::listText(showType, version, anchors)));
}

// Gives the pages one navigation controller.
class HomeNavigationShell : public YRKProjectShell {
 public:
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav; }
  // The top page of that controller, side menu or not.
  std::shared_ptr<ui::ViewController> currentVisibleViewControler() const override {
    return nav ? visibleViewControllerFrom(nav) : YRKProjectShell::currentVisibleViewControler();
  }
  std::shared_ptr<ui::NavigationController> nav;
};

}  // namespace yrk::test
