#pragma once
// The stock page as the quote lists reach it: YRKTrendManager::trendForMinuteFrom(source) gives
// the stock page container set to the minute chart, and the container's
// resetWithStockListCurrentCode shows the tapped security with the list to page through.
//
// The stock page comes with a later step. Until then the manager makes
// YRKTrendContainerViewControllerStandIn, a page that records what it was given, shows the name
// and code, and pushes itself on the current navigation controller (animated) as the real
// container does. The stock page installs its own maker with setContainerMaker.
//
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "YRKStockBaseViewController.h"
#include "YRKStockListItem.h"

namespace yrk {

class YRKTrendContainerInterface {
 public:
  virtual ~YRKTrendContainerInterface() = default;
  // Does nothing when `code` is not in `items`; else keeps the list and position, shows that
  // security and brings the container on screen.
  virtual void resetWithStockListCurrentCode(const std::vector<std::shared_ptr<YRKStockListItem>>& items,
                                             const std::string& code) = 0;
};

class YRKTrendManager {
 public:
  using ContainerMaker = std::function<std::shared_ptr<YRKTrendContainerInterface>(int32_t source)>;
  static std::shared_ptr<YRKTrendContainerInterface> trendForMinuteFrom(int32_t source);
  // Null restores the stand-in.
  static void setContainerMaker(ContainerMaker maker);
};

class YRKTrendContainerViewControllerStandIn : public YRKStockBaseViewController,
                                               public YRKTrendContainerInterface {
  FND_CLASS(YRKTrendContainerViewControllerStandIn)

 public:
  explicit YRKTrendContainerViewControllerStandIn(int32_t source = 0) : source_(source) {}
  void resetWithStockListCurrentCode(const std::vector<std::shared_ptr<YRKStockListItem>>& items,
                                     const std::string& code) override;
  void loadUIData() override;

  int32_t source() const { return source_; }
  const std::vector<std::shared_ptr<YRKStockListItem>>& stockList() const { return stockList_; }
  const std::string& currentCode() const { return currentCode_; }
  int64_t currentIndex() const { return currentIndex_; }

 private:
  int32_t source_;
  std::vector<std::shared_ptr<YRKStockListItem>> stockList_;
  std::string currentCode_;
  int64_t currentIndex_ = -1;
};

}  // namespace yrk
