#pragma once
// YRKOpenFundOrderMenu: what the fund pages need of the quick-trade pop view (the fund menu of
// 快买, 快卖 and 持仓 under the order button, made with its open-fund flag on). Each fund page
// makes one at set-up (make) with itself as owner; the owner answers the fund code with its
// market prefix. The quick-trade module installs the real pop view with setMaker; until then a
// stand-in records what it was asked (YRKOpenFundOrderMenuStandIn). Main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/View.h"

namespace yrk {

class YRKOpenFundOrderMenuOwner {
 public:
  virtual ~YRKOpenFundOrderMenuOwner() = default;
  virtual std::string getCodeString() = 0;
};

class YRKOpenFundOrderMenu {
 public:
  using Maker = std::function<std::shared_ptr<YRKOpenFundOrderMenu>(std::weak_ptr<YRKOpenFundOrderMenuOwner> owner)>;

  virtual ~YRKOpenFundOrderMenu() = default;
  // Whether a pop-over is shown now.
  virtual bool isExist() const = 0;
  // Shows the fund menu below the button.
  virtual void showPopMenuWithSender(const std::shared_ptr<ui::View>& sender) = 0;

  // Null restores the stand-in.
  static void setMaker(Maker maker);
  static std::shared_ptr<YRKOpenFundOrderMenu> make(std::weak_ptr<YRKOpenFundOrderMenuOwner> owner);
};

class YRKOpenFundOrderMenuStandIn : public YRKOpenFundOrderMenu {
 public:
  explicit YRKOpenFundOrderMenuStandIn(std::weak_ptr<YRKOpenFundOrderMenuOwner> owner) : owner_(std::move(owner)) {}
  bool isExist() const override { return shown_; }
  void showPopMenuWithSender(const std::shared_ptr<ui::View>& sender) override;
  void close() { shown_ = false; }

  // The buttons it was shown at, and the owner's code at each show.
  const std::vector<std::weak_ptr<ui::View>>& senders() const { return senders_; }
  const std::vector<std::string>& codes() const { return codes_; }

 private:
  std::weak_ptr<YRKOpenFundOrderMenuOwner> owner_;
  bool shown_ = false;
  std::vector<std::weak_ptr<ui::View>> senders_;
  std::vector<std::string> codes_;
};

}  // namespace yrk
