#pragma once
// WTGTJARegistController (registration kind 2): the communication password over the broker's own
// market server. "验  证" checks the phone ("手机号码必须填写", "手机号码须为11位"), asks the
// broker's first market address (a dispatch server) for its market servers (10 s), points the
// market channel at them and requests market data type 1904 with the phone.
//
// 1904 with result non-zero carries the communication password: it goes straight into the phone
// verification (with the broker, the phone, the login view type and the broker id), never into a
// log or an alert. Result 0 carries the server's notice, which is shown; the safe exchange texts
// the password to a registered phone instead and answers 0, so the page then shows the row
// "请输入短信收到的通信密码", where the user types it and "确  定" hands the pair to the
// verification. A failed market request only hides the HUD. A broker without market address
// gets "该券商未提供行情服务地址".
//
// The broker's market servers go to the market channel only, never into "ServerInfo.plist" (the
// ordinary servers' cache, which the next start also reads); leaving the page gives the market
// channel back the servers of that file when it is there. "短信" opens "sms:95521".
// Main thread.

#include <memory>
#include <string>

#include "UIKit/Label.h"
#include "UIKit/TextField.h"
#include "WTViewBaseController.h"
#include "YRKManageServerModule.h"
#include "YRKTradePages.h"

namespace yrk {

class YRKSocketDataRequest;

class WTGTJARegistController : public WTViewBaseController, public WTRegistrationPage {
  FND_CLASS(WTGTJARegistController)

 public:
  static constexpr char kNoMarketAddress[] = "该券商未提供行情服务地址";

  ~WTGTJARegistController() override;
  void init() override;
  void initAddressItem();
  void viewWillAppear(bool animated) override;
  void loadUIData() override;
  void backAction() override;
  void viewWillDisappear(bool animated) override;
  void stopEditing();
  void sendMessage();
  void submitVerify();
  void manageServerModuleGetMarketServerInfo(const fnd::Value& serverArray);
  void requestVerifyCode();
  void submitCode();

  void setCompanyName(const std::string& name) override { companyName_ = name; }
  void setLoginViewType(int32_t type) override { loginViewType_ = type; }
  const std::string& companyName() const { return companyName_; }
  int32_t loginViewType() const { return loginViewType_; }
  const std::shared_ptr<YRKSecurityAddressItem>& addressItem() const { return addressItem_; }
  void setAddressItem(std::shared_ptr<YRKSecurityAddressItem> item) { addressItem_ = std::move(item); }
  const std::shared_ptr<ui::TextField>& cellPhoneField() const { return cellPhoneField_; }
  const std::shared_ptr<ui::TextField>& codeField() const { return codeField_; }

 private:
  void showCodeRow();

  std::string companyName_;
  int32_t loginViewType_ = 1;
  std::shared_ptr<YRKSecurityAddressItem> addressItem_;
  std::shared_ptr<YRKSocketDataRequest> tradeRequest_;
  std::shared_ptr<YRKManageServerModule> dispatch_;
  std::shared_ptr<YRKManageServerModuleDelegate> dispatchDelegate_;
  std::shared_ptr<ui::TextField> cellPhoneField_, codeField_;
  std::shared_ptr<fnd::Object> textObserver_;
};

}  // namespace yrk
