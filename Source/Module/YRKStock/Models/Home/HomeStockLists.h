/*
 * Stands between the home page code and the concrete cache class: callers work against
 * HomeStockLists, and HomeStockListsAdapter turns each virtual call into the call of the same name
 * on the cache it holds. The adapter keeps no list data of its own, so a read shows what the cache
 * answers at that moment. Lists come back as separate vectors of shared items, so changing which
 * item stands at a position goes through the replace methods, not through a returned vector. The
 * two free functions at the end give access to one instance for the whole program.
 */
#pragma once
// HomeStockLists: what the home page's data handler and views read and write of the self-stock
// cache (the items are shared: writing into an item changes what the cache and every page show).
// HomeStockListsAdapter<Cache> answers it from a cache object with the same operations (the
// program gives the self-stock cache through it).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "YRKStockListItem.h"

namespace yrk {

// The queries, replacements and requests are pure virtual, so an implementation must supply them.
// The row edits at the end have empty bodies instead: a class that leaves them out still compiles
// and silently ignores those edits.
class HomeStockLists {
 public:
  using Items = std::vector<std::shared_ptr<YRKStockListItem>>;
  using Callback = std::function<void(int32_t status, const fnd::Value& object)>;

  virtual ~HomeStockLists() = default;
  // Returned by value: adding, removing or reordering entries in the result leaves the underlying
  // list as it was, and a result kept by the caller does not follow later replacements.
  virtual Items selfStockItemArray() const = 0;
  virtual Items historyStockItemArray() const = 0;
  virtual Items homeHistoryStockItemArray() const = 0;
  virtual std::vector<std::string> selfStockCodeArray() const = 0;
  virtual int64_t topStockNum() const = 0;
  virtual bool assertIsTopSelfStockWith(const std::string& code) const = 0;
  virtual bool assertIsHistoryStockWith(const std::string& code) const = 0;
  virtual void replaceSelfStockArrayAtIndexWithObject(int64_t index, std::shared_ptr<YRKStockListItem> item) = 0;
  virtual void replaceHistoryStockArrayAtIndexWithObject(int64_t index, std::shared_ptr<YRKStockListItem> item) = 0;
  virtual void requestSelfStockWithCallBack(Callback callBack) = 0;
  virtual void requestHistoryStockWithCallBack(Callback callBack) = 0;
  virtual void refreshSelfAndHistoryStock(Callback callBack) = 0;
  virtual std::shared_ptr<YRKStockListItem> szItem() const = 0;
  virtual std::shared_ptr<YRKStockListItem> cyItem() const = 0;
  virtual void setSzItem(std::shared_ptr<YRKStockListItem> item) = 0;
  virtual void setCyItem(std::shared_ptr<YRKStockListItem> item) = 0;
  // Edits of the home rows' actions (the cache reports nothing back).
  virtual void deleteStock(const std::string& code) {}
  virtual void addSelfStock(const std::shared_ptr<YRKStockListItem>& item) {}
  virtual void addTopStockWithCode(const std::string& code) {}
  virtual void deleteTopStockWithCode(const std::string& code) {}
  virtual void deleteHistoryStock(const std::string& code) {}
};

// Cache needs no common base class with HomeStockLists; the calls are matched by name when the
// template is instantiated. Since the overrides are virtual, creating an adapter in practice
// requires Cache to offer all of them, and a renamed cache method shows up as a compile error
// here.
template <class Cache>
class HomeStockListsAdapter : public HomeStockLists {
 public:
  // The pointer must not be null, because the forwarding methods dereference it without a check.
  explicit HomeStockListsAdapter(std::shared_ptr<Cache> cache) : cache_(std::move(cache)) {}
  // The const of these queries covers the adapter's pointer, not the object behind it, so they
  // also compile when the cache's own query is not const.
  Items selfStockItemArray() const override { return cache_->selfStockItemArray(); }
  Items historyStockItemArray() const override { return cache_->historyStockItemArray(); }
  Items homeHistoryStockItemArray() const override { return cache_->homeHistoryStockItemArray(); }
  std::vector<std::string> selfStockCodeArray() const override { return cache_->selfStockCodeArray(); }
  int64_t topStockNum() const override { return cache_->topStockNum(); }
  bool assertIsTopSelfStockWith(const std::string& code) const override {
    return cache_->assertIsTopSelfStockWith(code);
  }
  bool assertIsHistoryStockWith(const std::string& code) const override {
    return cache_->assertIsHistoryStockWith(code);
  }
  void replaceSelfStockArrayAtIndexWithObject(int64_t index, std::shared_ptr<YRKStockListItem> item) override {
    // The item arrives by value and is moved on, so handing it over costs no second change of the
    // reference count.
    cache_->replaceSelfStockArrayAtIndexWithObject(index, std::move(item));
  }
  void replaceHistoryStockArrayAtIndexWithObject(int64_t index, std::shared_ptr<YRKStockListItem> item) override {
    cache_->replaceHistoryStockArrayAtIndexWithObject(index, std::move(item));
  }
  void requestSelfStockWithCallBack(Callback callBack) override { cache_->requestSelfStockWithCallBack(std::move(callBack)); }
  void requestHistoryStockWithCallBack(Callback callBack) override {
    cache_->requestHistoryStockWithCallBack(std::move(callBack));
  }
  void refreshSelfAndHistoryStock(Callback callBack) override { cache_->refreshSelfAndHistoryStock(std::move(callBack)); }
  std::shared_ptr<YRKStockListItem> szItem() const override { return cache_->szItem(); }
  std::shared_ptr<YRKStockListItem> cyItem() const override { return cache_->cyItem(); }
  void setSzItem(std::shared_ptr<YRKStockListItem> item) override { cache_->setSzItem(std::move(item)); }
  void setCyItem(std::shared_ptr<YRKStockListItem> item) override { cache_->setCyItem(std::move(item)); }
  void deleteStock(const std::string& code) override { cache_->deleteStock(code); }
  void addSelfStock(const std::shared_ptr<YRKStockListItem>& item) override { cache_->addSelfStock(item); }
  void addTopStockWithCode(const std::string& code) override { cache_->addTopStockWithCode(code); }
  void deleteTopStockWithCode(const std::string& code) override { cache_->deleteTopStockWithCode(code); }
  void deleteHistoryStock(const std::string& code) override { cache_->deleteHistoryStock(code); }

 private:
  // Shared ownership keeps the cache alive at least as long as the adapter.
  std::shared_ptr<Cache> cache_;
};

// The lists the home page and its views use when none are given (the program installs the
// self-stock cache's at start; tests their own).
std::shared_ptr<HomeStockLists> sharedHomeStockLists();
// Code that kept a pointer from an earlier sharedHomeStockLists() call goes on using that object,
// so install the lists before the pages fetch them.
void setSharedHomeStockLists(std::shared_ptr<HomeStockLists> lists);

}  // namespace yrk
