#pragma once
// MarketExtendNewsViewController: a page holding one market news panel (MarketExtendNewsView),
// titled "投顾" unless given a title; back button and an empty right item. The market tab's
// news links and the browser's page jump 173 open it (jumpVCWithFunctionId).
//
// FundWebViewController ("基金"): the fund web site in the panel (function 6,
// "/financial/index.php?YRKSPECIAL=40" of the fund web server, the setting "ProductMobileWebsite"),
// with the tab bar shown and the index marquee; no left items.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "CMViewController.h"
#include "MarketExtendNewsView.h"
#include "YRKPageJumpServices.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class MarketExtendNewsViewController : public YRKStockBaseViewController,
                                       public CustomNavigationItemHandlers,
                                       public YRKJumpArgumentsReceiver {
  FND_CLASS(MarketExtendNewsViewController)

 public:
  static constexpr const char* kDefaultTitle = "投顾";

  MarketExtendNewsViewController() = default;
  MarketExtendNewsViewController(int64_t functionId, std::string requestUrl, std::string title = "");

  // Pushes a page of the panel on the current navigation controller; nothing for an id of 0 or
  // less or an empty address.
  static std::shared_ptr<MarketExtendNewsViewController> jumpVCWithFunctionId(int64_t functionId,
                                                                             const std::string& requestUrl,
                                                                             const std::string& title = "");

  void initExtendedData() override;
  void loadUIData() override;
  // {"functionId", "url", "title"} of a page jump.
  void applyJumpArguments(const fnd::Value& arguments) override;

  int64_t functionId() const { return functionId_; }
  const std::string& requestUrl() const { return requestUrl_; }
  const std::shared_ptr<MarketExtendNewsView>& contentView() const { return contentView_; }

 protected:
  virtual gfx::Rect panelFrame() const;
  virtual void addNavigationItems();

  int64_t functionId_ = 0;
  std::string requestUrl_;
  std::shared_ptr<MarketExtendNewsView> contentView_;
};

class FundWebViewController : public MarketExtendNewsViewController {
  FND_CLASS(FundWebViewController)

 public:
  static constexpr const char* kFundPath = "/financial/index.php?YRKSPECIAL=40";
  FundWebViewController();
  void initExtendedData() override;
  void loadUIData() override;

 protected:
  gfx::Rect panelFrame() const override;
  void addNavigationItems() override {}
};

}  // namespace yrk
