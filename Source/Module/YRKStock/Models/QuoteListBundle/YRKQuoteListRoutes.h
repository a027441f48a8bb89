#pragma once
// YRKQuoteListRoutes: how the views and content blocks below the list pages open a quote list
// page, without linking the pages. The quote list router (YRKQuoteMarketFactory, with the list
// pages) is the implementation; the application installs it at start
// (registerQuoteListRoutes). Until one is installed, shared() answers routes that open nothing.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/Value.h"

namespace yrk {

class YRKStockBaseViewController;
class YRKStockListItem;

class YRKQuoteListRoutes {
 public:
  virtual ~YRKQuoteListRoutes() = default;

  // The installed routes, or routes that open nothing.
  static YRKQuoteListRoutes& shared();
  // Installs `routes` (not owned; it must outlive its use), or none with null.
  static void setShared(YRKQuoteListRoutes* routes);

  // Opens the list page of a page kind (0-25) with the list described by `userInfo` (see
  // YRKQuoteMarketFactory for the kinds and keys).
  virtual void redirectToQuoteListByType(int32_t kind, const fnd::Value& userInfo) {}
  void redirectToQuoteListByType(int32_t kind) { redirectToQuoteListByType(kind, fnd::Value()); }
  // Opens the member list of a plate.
  virtual void goToPlateStocksWithPlateCode(const std::string& plateCode, const std::string& plateName) {}
  // Opens the capital page of one plate (its row in a plate list).
  virtual void goToPlateCapitalWithPlateItem(const std::shared_ptr<YRKStockListItem>& plate) {}

  // Sub-list mode: while set, the next redirect keeps its page (tmpSubList) instead of showing
  // it, and clears the flag.
  virtual bool needSubList() const { return false; }
  virtual void setNeedSubList(bool on) {}
  virtual std::shared_ptr<YRKStockBaseViewController> tmpSubList() const { return nullptr; }
  virtual void setTmpSubList(std::shared_ptr<YRKStockBaseViewController> page) {}
};

}  // namespace yrk
