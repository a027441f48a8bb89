/*
 * Builds the fund account agreement and shows it as an alert. show() takes the broker's name from
 * the stored phone registrations, works it into the text through message() and returns the alert,
 * which the caller has to keep in order to recognise it in its delegate.
 */
#include "WTFundOpenAgreement.h"

#include "TradeAccountModels.h"
#include "UIKit/AlertView.h"
#include "WTUserManagement.h"

namespace yrk {

std::string WTFundOpenAgreement::brokerName() {
  const fnd::Value all = WTUserManagement::getAllMobileAccountInfo();
  if (!all.isDictionary()) return "";
  const fnd::Value record = all["衡远证券"];
  // A missing record, or one of another type, gives null here and ends in an empty name; the
  // agreement is then shown with the broker's name left out.
  auto info = record.objectAs<MobileAccountInfo>();
  return info ? info->qsName() : std::string();
}

std::string WTFundOpenAgreement::message(const std::string& b) {
  std::string text;
  text += "\u3000\u3000选“同意”，视同您同意签署本协议，选“取消”，放弃签署。\n";
  text += "\u3000  凡使用您帐号和密码办理的开放式基金帐户业务均视为您本人办理有效行为，由此产生的后果由您本人承担。\n";
  text += "\u3000  您必须如实填写相关资料。\n";
  text += "    " + b;
  text += "是您申请代理开放式基金交易的机构，负责将您的数据传送至相关基金公司，但最终开户状态由基金公司及其登记机构负责。\n";
  text += "\u3000  对如下原因造成的后果，" + b;
  text += "不承担任何责任：1、您未完整、真实、准确地填妥各项申请内容，或未付上所需要的全部资料；2、因不符合证券投资基金契约和招募说明书规定的条件，而使各类申请无效；3、由于基金公司的过失，造成损害结果的发生；其他非" + b;
  text += "过失造成的后果，如突发性通讯、设备、自然灾害等不可抗力因素。\n";
  text += "    " + b;
  text += "慎重提示您：1、基金以往业绩不代表基金未来业绩，基金管理人不负责基金盈亏，也不保证最低收益，请您详细了解基金契约、招募说明书等法律文件，了解并自愿承担证券投资风险。2、" + b;
  text += "对您投资基金的业绩不承担任何担保和其他连带责任。\n";
  text += "\u3000  本协议为" + b;
  text += "与您签署的证券交易开户文件的一部分，本协议未尽事宜受您签署的系列证券开户文件共同约束。";
  return text;
}

std::shared_ptr<ui::AlertView> WTFundOpenAgreement::show(ui::AlertViewDelegate* delegate) {
  auto alert = std::make_shared<ui::AlertView>(kTitle, message(brokerName()), delegate, kCancel,
                                               std::vector<std::string>{kAgree});
  alert->show();
  return alert;
}

}  // namespace yrk
