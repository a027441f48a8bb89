#pragma once
// Least form of a stock-page part the Level-2 page places, until the stock page's own module
// replaces it (same operations, so the page does not change):
//
//   CMPopTypeMenuStandIn         the pop menu of the stock pages: it keeps its market and stock
//                                type and whether it is shown; chooseEntry(index, title) acts as
//                                a person choosing an entry: the delegate's popMenuItemClick may
//                                take it; otherwise "刷新" asks the delegate to refreshCurrentData
//                                and the other entries are recorded (the real menu opens pages).
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Object.h"

namespace yrk {

class CMPopTypeMenuStandInDelegate {
 public:
  virtual ~CMPopTypeMenuStandInDelegate() = default;
  // True: the entry is taken and the menu does nothing more.
  virtual bool popMenuItemClick(int64_t index, const std::string& title) = 0;
  virtual std::string getCodeString() = 0;
  virtual std::string getCodeName() = 0;
  virtual void refreshCurrentData() = 0;
};

class CMPopTypeMenuStandIn : public fnd::Object {
  FND_CLASS(CMPopTypeMenuStandIn)

 public:
  std::shared_ptr<CMPopTypeMenuStandInDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CMPopTypeMenuStandInDelegate>& d) { delegate_ = d; }
  int32_t stockType() const { return stockType_; }
  void setStockType(int32_t type) { stockType_ = type; }
  int32_t marketType() const { return marketType_; }
  void setMarketType(int32_t type) { marketType_ = type; }

  void showPopMenu() { shown_ = true; }
  // Closes a shown menu: whether one was shown.
  bool isExist();
  bool isShown() const { return shown_; }

  void chooseEntry(int64_t index, const std::string& title);
  // Entries the menu acted on itself (other than "刷新"), as "<title> <code>".
  const std::vector<std::string>& ownActions() const { return ownActions_; }

 private:
  std::weak_ptr<CMPopTypeMenuStandInDelegate> delegate_;
  int32_t stockType_ = 0;
  int32_t marketType_ = 0;
  bool shown_ = false;
  std::vector<std::string> ownActions_;
};

}  // namespace yrk
