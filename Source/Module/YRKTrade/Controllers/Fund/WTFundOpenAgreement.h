#pragma once
// WTFundOpenAgreement: the risk agreement a user signs before a fund account is opened at a fund
// company ("风险提示协议", buttons "取消" (index 0) and "同意" (index 1)). Its text names the broker
// that passes the application on: the broker name of the phone registration kept under
// "衡远证券" (empty when there is none, or when that record has no name).
//
// The pages that offer an account opening (the open-fund subscription page, the fund menus, the
// collection-plan pages) show it with show() and react to "同意" in their own alert delegate,
// telling it apart by the alert they were handed.
// Main thread.

#include <memory>
#include <string>

namespace ui {
class AlertView;
class AlertViewDelegate;
}  // namespace ui

namespace yrk {

class WTFundOpenAgreement {
 public:
  static constexpr char kTitle[] = "风险提示协议";
  static constexpr char kCancel[] = "取消";
  static constexpr char kAgree[] = "同意";
  static constexpr int64_t kAgreeIndex = 1;

  WTFundOpenAgreement() = delete;

  // The broker the agreement names.
  static std::string brokerName();
  // The agreement's text for broker `broker`.
  static std::string message(const std::string& broker);
  // The agreement alert, shown, with `delegate` (not retained).
  static std::shared_ptr<ui::AlertView> show(ui::AlertViewDelegate* delegate);
};

}  // namespace yrk
