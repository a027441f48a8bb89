#pragma once
// The fund detail pages the open fund list opens: YRKMonetaryFundViewController for a money fund
// (list type 704), YRKOpenFundViewController for any other; each gets the tapped fund
// (setOpenFund) and the loaded funds in list order (setOpenFundList). Those pages belong to the
// fund detail subsystem: until it installs its maker (setMaker), YRKFundDetailPageStandIn stands
// in for them and records what it was given.
// Main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "YRKOpenFundListItem.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class YRKFundDetailPageStandIn : public YRKStockBaseViewController {
  FND_CLASS(YRKFundDetailPageStandIn)

 public:
  explicit YRKFundDetailPageStandIn(std::string pageClass) : pageClass_(std::move(pageClass)) {}
  const std::string& pageClass() const { return pageClass_; }
  const std::shared_ptr<YRKOpenFundListItem>& openFund() const { return openFund_; }
  void setOpenFund(std::shared_ptr<YRKOpenFundListItem> fund) { openFund_ = std::move(fund); }
  const std::vector<std::shared_ptr<YRKOpenFundListItem>>& openFundList() const { return openFundList_; }
  void setOpenFundList(std::vector<std::shared_ptr<YRKOpenFundListItem>> funds) { openFundList_ = std::move(funds); }
  void loadUIData() override;

 private:
  std::string pageClass_;
  std::shared_ptr<YRKOpenFundListItem> openFund_;
  std::vector<std::shared_ptr<YRKOpenFundListItem>> openFundList_;
};

class YRKFundDetailPages {
 public:
  static constexpr const char* kMoneyFundPage = "YRKMonetaryFundViewController";
  static constexpr const char* kOpenFundPage = "YRKOpenFundViewController";

  using Maker = std::function<std::shared_ptr<ui::ViewController>(
      bool moneyFund, std::shared_ptr<YRKOpenFundListItem> fund, std::vector<std::shared_ptr<YRKOpenFundListItem>> list)>;
  // Null restores the stand-in.
  static void setMaker(Maker maker);
  static std::shared_ptr<ui::ViewController> make(bool moneyFund, std::shared_ptr<YRKOpenFundListItem> fund,
                                                  std::vector<std::shared_ptr<YRKOpenFundListItem>> list);
};

}  // namespace yrk
