/*
 * Runs one order form for subscribing to, purchasing and redeeming collection plans, with a Kind
 * row supplying the texts, keys and codes that differ. A product code starts a chain of requests,
 * each begun from the answer before it: product, account state, available amount and, except for
 * redemption, protocol. Submitting shows a confirmation alert, whose answer leads to signing or
 * straight to the order, and an order may be repeated at rising risk levels. Alerts are told apart
 * by tag in clickedButtonAtIndex, and answers reach the page through weak pointers, so a late one
 * finds nothing to touch once the page is gone.
 */
#include "WTCollectionPlanEntrustController.h"

#include <cstdio>
#include <cstdlib>

#include "DLDataManagement.h"
#include "Foundation/Text.h"
#include "Graphics/TextLayout.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+KeyboardButton.h"
#include "WTDataHelper.h"
#include "WTFundOpenAgreement.h"
#include "WTMenuBases.h"
#include "WTUIUtil.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradePages.h"
#include "WTTradeEntryPages.h"
#include "YRKTradeResponseDataBase.h"
#include "TRDOrderReplies.h"

namespace yrk {

namespace wt_collection_plan_entrust {

constexpr char kNoAccountInfo[] = "未获取到开户信息！";
constexpr gfx::Color kLinkColor = gfx::Color::fromRGB(64, 74, 125);

// A failure that isn't a string becomes empty text, so stringValue() is only asked of a string.
std::string failureText(const fnd::Value& failure) { return failure.isString() ? failure.stringValue() : std::string(); }

}  // namespace wt_collection_plan_entrust

namespace wcpe = wt_collection_plan_entrust;

// ---- WTCollectionPlanEntrustBaseController ----

void WTCollectionPlanEntrustBaseController::stopEditing(const fnd::Notification& notification) {
  // The callback mark belongs to the row picked in the grid. Once the code field is edited outside
  // a settingText() phase, the mark may no longer fit the code, so it is dropped before the base
  // class handles the edit.
  if (!settingText() && productCodeField() && notification.object.get() == productCodeField().get()) callback_.clear();
  WTOTCEntrustBaseController::stopEditing(notification);
}

// ---- WTCollectionPlanEntrustController ----

const WTCollectionPlanEntrustController::Kind& WTCollectionPlanEntrustController::kindOf(int64_t entrustType) {
  // Rows are positional, so a new member must be added to all three. Empty strings carry meaning:
  // an empty availableKind falls back to sentKind, and an empty quotaKey skips the second amount.
  static const Kind kinds[] = {
      {kSubscribe, "产品认购", "认购", "可用资金", "认购金额", "2", "1", "1078", "12849", "", "1", ""},
      {kPurchase, "产品申购", "申购", "可用资金", "申购金额", "1", "1", "1078", "12849", "", "2", ""},
      {kRedeem, "产品赎回", "赎回", "可赎份额", "赎回份额", "3", "2", "1462", "12855", "", "", ""},
  };
  for (const auto& k : kinds)
    if (k.entrustType == entrustType) return k;
  // An unknown entrust type gets the subscription row, so callers can use the reference without a
  // check.
  return kinds[0];
}

// Fields end with \x02 and are gathered in fours. For "a\x02b\x02c\x021\x02d\x02" the result is
// one group {a, b, c, 1}; the leftover d is dropped, as is any text after the last \x02. Every
// returned group thus has exactly four entries, which layOutProtocolLinks and protocolAction rely
// on when they index without checking.
std::vector<std::vector<std::string>> WTCollectionPlanEntrustController::complexInfo1867(const std::string& text) {
  std::vector<std::vector<std::string>> out;
  std::vector<std::string> group;
  size_t start = 0;
  for (size_t at = text.find('\x02'); at != std::string::npos; at = text.find('\x02', start)) {
    group.push_back(text.substr(start, at - start));
    start = at + 1;
    if (group.size() == 4) {
      out.push_back(std::move(group));
      // A moved-from vector has no guaranteed content, so it is emptied explicitly before the next
      // group starts.
      group.clear();
    }
  }
  return out;
}

WTCollectionPlanEntrustController::~WTCollectionPlanEntrustController() {
  // An alert can still be on screen when the page goes away; without its delegate it can't call
  // back into a destroyed object.
  for (const auto& alert : alerts_) alert->setDelegate(nullptr);
}

void WTCollectionPlanEntrustController::loadUIData() {
  WTCollectionPlanEntrustBaseController::loadUIData();
  const double W = ui::Screen::main().bounds().width();
  const double H = ui::Screen::main().bounds().height();
  const double top = listFrame().y();
  gfx::Rect frame;
  // On short screens the form leaves too little room, so the grid becomes a fixed strip. With H
  // 480 and top 320, 320 exceeds 306 and the strip starts at 306. With H 667, top 400 and a status
  // bar of 20, the grid gets 667 - 400 - 44 - 20 = 203.
  if (top > H - 174) frame = {0, H - 174, W, 110};
  else frame = {0, top, W, H - top - 44 - WTMenuBases::statusBarHeight()};
  stockGridView_ = WTGridView::initWithFrame(frame, kind().headerKey);
  stockGridView_->setDelegate(sharedAs<WTCollectionPlanEntrustController>());
  view()->addSubview(stockGridView_);
  // The first page is asked for only after the grid exists, because the answer is shown through
  // stockGridView_.
  requestPageDataNum(0, WTGridView::kPageSize);
}

void WTCollectionPlanEntrustController::viewWillAppear(bool animated) {
  WTCollectionPlanEntrustBaseController::viewWillAppear(animated);
  // Each appearance starts again at level 1, also on return from a pushed page, so the next
  // requestEntrust saves the form's code and amount afresh.
  riskgrade_ = 1;
  const Kind& k = kind();
  setTitle(k.title);
  if (availableFundsLabel()) availableFundsLabel()->setText(k.availableLabel);
  if (entrustAmountLabel()) entrustAmountLabel()->setText(k.amountLabel);
  if (submitBtn()) submitBtn()->setTitle(std::string(k.submitTitle), ui::ControlState::Normal);
}

void WTCollectionPlanEntrustController::viewWillDisappear(bool animated) {
  // The fast code and type sit in the shared data object and would outlast this page if they
  // weren't emptied here.
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setWtfastCode("");
  data.setWtfastType("");
  noNeedToProtocol_ = false;
  WTCollectionPlanEntrustBaseController::viewWillDisappear(animated);
}

// Also wipes the callback mark and the stock code, so a caller that wants to keep a new mark must
// set it after this call.
void WTCollectionPlanEntrustController::clearView(bool clearCode) {
  WTCollectionPlanEntrustBaseController::clearView(clearCode);
  protocolLinks_.clear();
  noNeedToProtocol_ = false;
  setStockCode("");
  setCallback("");
}

// Searches from the newest alert backwards; nullptr means no alert with that tag is kept.
std::shared_ptr<ui::AlertView> WTCollectionPlanEntrustController::alertWithTag(int64_t tag) const {
  for (auto it = alerts_.rbegin(); it != alerts_.rend(); ++it)
    if ((*it)->tag() == tag) return *it;
  return nullptr;
}

void WTCollectionPlanEntrustController::showTagged(int64_t tag, const std::string& title, const std::string& message,
                                                   const std::string& cancel, std::vector<std::string> others) {
  // One alert of each tag is kept; an earlier one of the tag is answered no more.
  for (auto it = alerts_.begin(); it != alerts_.end();)
    if ((*it)->tag() == tag) (*it)->setDelegate(nullptr), it = alerts_.erase(it);
    else ++it;
  auto alert = showDialog(title, message, tag, cancel, std::move(others));
  // The account agreement alert is remembered separately because clickedButtonAtIndex recognises
  // it by identity before it looks at tags.
  if (tag == 3) newalert_ = alert;
  alerts_.push_back(alert);
}

// With clear set, the whole form including the code is emptied before the alert appears; without
// it, the user's input stays for another try.
void WTCollectionPlanEntrustController::failed(const fnd::Value& failure, bool clear) {
  if (clear) clearView(true);
  showAlertMessage(wcpe::failureText(failure));
}

void WTCollectionPlanEntrustController::requestProductInfo() {
  auto self = sharedAs<WTCollectionPlanEntrustController>();
  std::weak_ptr<WTCollectionPlanEntrustController> weak = self;
  const std::string code = productCodeField() ? productCodeField()->text() : std::string();
  planModel_->requestProduct(
      *this, code,
      [weak](const std::optional<TradeCollectionPlanModel::Product>& product) {
        auto page = weak.lock();
        if (!page) return;
        if (!product) {
          page->showAlertMessage(wcpe::kNoAccountInfo);
          page->clearView(true);
          return;
        }
        DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().setFundCompanyInfo(product->record);
        page->showProductName(product->name);
        page->productValueField()->setText(product->netValue);
        // Despite its name, fundcode_ holds the company code. It goes into the account check, the
        // protocol text request and the order.
        page->fundcode_ = product->companyCode;
        // submitEntrust refuses to go on until this is set, so no order can be confirmed before a
        // product lookup has succeeded.
        page->hasFundcode_ = true;
        page->judgeIsOpen(page->fundcode_);
      },
      [weak](const std::string& text) {
        if (auto page = weak.lock()) page->failed(fnd::Value(text), true);
      });
}

// An empty company code can't be checked for an account, so it ends the chain with the same
// message as a missing product.
void WTCollectionPlanEntrustController::judgeIsOpen(const std::string& companyCode) {
  if (companyCode.empty()) {
    showAlertMessage(wcpe::kNoAccountInfo);
    clearView(true);
    return;
  }
  std::weak_ptr<WTCollectionPlanEntrustController> weak = sharedAs<WTCollectionPlanEntrustController>();
  planModel_->requestAccountOpen(
      *this, companyCode,
      [weak](bool open) {
        auto page = weak.lock();
        if (!page) return;
        // The chain pauses here: the amount and the protocol are not requested, and the answer to
        // alert 5 decides between the account agreement and an emptied form.
        if (!open) {
          page->showTagged(5, "温馨提示", "您尚未开通理财产品，请点“开户”按钮进入开户流程。", "取消", {"开户"});
          return;
        }
        page->requestAvailableAmount();
      },
      [weak](const std::string& text) {
        if (auto page = weak.lock()) page->failed(fnd::Value(text), true);
      });
}

void WTCollectionPlanEntrustController::requestAvailableAmount() {
  // The code may have been edited while the earlier answers were on their way. With, say, five
  // characters left, the chain stops here and no protocol is requested either.
  if (!productCodeField() || textLength(productCodeField()->text()) != 6) return;
  std::weak_ptr<WTCollectionPlanEntrustController> weak = sharedAs<WTCollectionPlanEntrustController>();
  const Kind& k = kind();
  const bool redeem = isRedemption();
  // Copied into the callback, so the answer is read with the keys that were valid when the request
  // went out.
  const std::string availableKey = k.availableKey, quotaKey = k.quotaKey;
  planModel_->requestAvailable(
      *this, *k.availableKind ? k.availableKind : k.sentKind, productCodeField()->text(),
      [weak, redeem, availableKey, quotaKey](const std::optional<fnd::Value>& record) {
        auto page = weak.lock();
        if (!page) return;
        if (record) page->availableFundsField()->setText(TradeCollectionPlanModel::availableAmount(*record, availableKey));
        if (record && !quotaKey.empty())
          page->laveAmountField()->setText(TradeCollectionPlanModel::availableAmount(*record, quotaKey));
        // The protocol step follows even when no record came back; a missing amount only leaves
        // the field as it was. Redemption ends the chain here.
        if (!redeem) page->renquestProtocol();
      },
      [weak, redeem](const std::string&) {
        // A failed amount request shows no alert and doesn't block the order: the protocol is
        // still fetched for subscription and purchase.
        auto page = weak.lock();
        if (page && !redeem) page->renquestProtocol();
      });
}

void WTCollectionPlanEntrustController::renquestProtocol() {
  // The previous product's protocol is dropped before asking, so a failed or empty answer can't
  // leave its data behind to be used for signing.
  protocolData_ = fnd::Value();
  complexInfoArray_.clear();
  const std::string code = productCodeField() ? productCodeField()->text() : std::string();
  std::weak_ptr<WTCollectionPlanEntrustController> weak = sharedAs<WTCollectionPlanEntrustController>();
  planModel_->requestProtocol(*this, code, [weak](const std::optional<fnd::Value>& protocol) {
    auto page = weak.lock();
    if (!page) return;
    if (!protocol) {
      // Lets a confirmed order skip signing, unless signsWithoutProtocol() says otherwise.
      page->noNeedToProtocol_ = true;
      return;
    }
    // Kept whole, because signing and the protocol text request later read the callback mark from
    // it, and signing the company too.
    page->protocolData_ = *protocol;
    if (const auto links = TradeCollectionPlanModel::protocolLinks(page->protocolData_))
      page->complexInfoArray_ = complexInfo1867(*links);
    page->layOutProtocolLinks();
  }, [weak](const std::string& text) {
    if (auto page = weak.lock()) page->protocolListFailed(text);
  });
}

// Lays the protocol names out in one row, 98 points above the list, after removing the links of an
// earlier answer. Names 80 and 60 wide start at x 15 and 15 + 80 + 10 = 105, and a third would
// start at 175.
void WTCollectionPlanEntrustController::layOutProtocolLinks() {
  auto form = MianView();
  if (!form) return;
  for (const auto& link : protocolLinks_) link->removeFromSuperview();
  protocolLinks_.clear();
  const gfx::Font font = gfx::Font::font("Arial-BoldItalicMT", 14);
  double x = 15;
  const double y = listFrame().y() - 98;
  std::weak_ptr<WTCollectionPlanEntrustController> weak = sharedAs<WTCollectionPlanEntrustController>();
  for (size_t i = 0; i < complexInfoArray_.size(); ++i) {
    const std::string& name = complexInfoArray_[i][0];
    // The first empty name ends the row, even if later entries have names.
    if (name.empty()) break;
    // The width is measured in the system font but the title is drawn in a bold italic one, hence
    // the label may shrink its text to fit.
    const double width = gfx::measureText(name, gfx::Font::systemFont(14)).width;
    auto link = std::make_shared<ui::Button>(gfx::Rect{x, y, width, 20});
    // The tag carries the index into complexInfoArray_; protocolAction subtracts the same 1000.
    link->setTag(int64_t(1000 + i));
    link->setIdentifier(identifierPrefix() + "Protocol" + std::to_string(i));
    gfx::TextAttributes attributes;
    attributes.font = font;
    attributes.foregroundColor = wcpe::kLinkColor;
    attributes.underline = gfx::UnderlineStyle::Single;
    auto title = std::make_shared<ui::Label>(gfx::Rect{0, 0, width, 20});
    title->setAttributedText(gfx::AttributedString(name, attributes));
    title->setAdjustsFontSizeToFitWidth(true);
    // The label covers the whole button, so it has to let touches through for the button to
    // receive them.
    title->setUserInteractionEnabled(false);
    link->addSubview(title);
    link->addTarget(
        [weak](ui::Control& c, const ui::Event*) {
          if (auto page = weak.lock()) page->protocolAction(c.tag());
        },
        ui::ControlEvents::TouchUpInside);
    form->addSubview(link);
    protocolLinks_.push_back(link);
    x += width + 10;
  }
}

void WTCollectionPlanEntrustController::protocolAction(int64_t tag) {
  const int64_t index = tag - 1000;
  // The array can be emptied by a new protocol request while old links are still on screen, so a
  // tap on one of them is ignored.
  if (index < 0 || size_t(index) >= complexInfoArray_.size()) return;
  const std::vector<std::string> entry = complexInfoArray_[size_t(index)];
  // A non-zero number in the third field opens the protocol page with the whole entry. "0", empty
  // text and non-numeric text all give 0 and lead to a text request, whose answer is shown in an
  // alert.
  if (std::atoi(entry[2].c_str()) != 0) {
    auto page = std::dynamic_pointer_cast<WTprotocolContent>(YRKTradePages::make(YRKTradePages::kProtocolPage));
    auto nav = WTMenuBases::navigationOf(*this);
    if (!page || !nav) return;
    page->setURL(entry);
    nav->pushViewController(page, true);
    return;
  }
  std::weak_ptr<WTCollectionPlanEntrustController> weak = sharedAs<WTCollectionPlanEntrustController>();
  const std::string code = productCodeField() ? productCodeField()->text() : std::string();
  planModel_->requestProtocolText(
      *this, code, fundcode_, entry[1], TradeCollectionPlanModel::callbackMark(protocolData_),
      [weak](const std::string& text) {
        if (auto page = weak.lock()) page->showAlertViewOnIOS8WithMessage(text);
      },
      [weak](const std::string& text) {
        if (auto page = weak.lock()) page->failed(fnd::Value(text), false);
      });
}

// Sends nothing itself: it only shows the order for confirmation under tag 1, and the button
// handler does the rest.
void WTCollectionPlanEntrustController::submitEntrust() {
  if (!hasFundcode_) {
    showAlertMessage(wcpe::kNoAccountInfo);
    return;
  }
  const Kind& k = kind();
  std::string message = "产品代码：" + productCodeField()->text() + "\n";
  message += "产品名称：" + productNameField()->text() + "\n";
  message += "产品净值：" + productValueField()->text() + "\n";
  message += "可用资金：" + availableFundsField()->text() + "\n";
  message += std::string(k.amountLabel) + "：" + entrustAmountField()->text() + "\n";
  message += "是否交易？";
  showTagged(1, "交易确认", message, "取消", {"确定"});
}

// The order is sent only from the success callback, so a refused signing never leads to an order.
// A failure here empties the form, unlike a failure of the order itself.
void WTCollectionPlanEntrustController::requestSigning() {
  const std::string code = productCodeField() ? productCodeField()->text() : std::string();
  const std::string company = TradeCollectionPlanModel::protocolCompany(protocolData_, fundcode_);
  std::weak_ptr<WTCollectionPlanEntrustController> weak = sharedAs<WTCollectionPlanEntrustController>();
  planModel_->requestSigning(
      *this, code, company, TradeCollectionPlanModel::callbackMark(protocolData_),
      [weak] {
        if (auto page = weak.lock()) page->requestEntrust();
      },
      [weak](const std::string& text) {
        if (auto page = weak.lock()) page->failed(fnd::Value(text), true);
      });
}

// Leaves riskgrade_ alone; both callers set it back to 1 themselves.
void WTCollectionPlanEntrustController::dropSaved() {
  productCode_.clear();
  entrustAmount_.clear();
}

void WTCollectionPlanEntrustController::requestEntrust() {
  const std::string code = productCodeField() ? productCodeField()->text() : std::string();
  const std::string amount = entrustAmountField() ? entrustAmountField()->text() : std::string();
  // A kept level belongs to the saved order only: a form that now holds another order starts over.
  if (riskgrade_ > 1 && !code.empty() && (code != productCode_ || amount != entrustAmount_)) riskgrade_ = 1;
  // Only level 1 takes code and amount from the form. If 5000 was saved and the form still says
  // 5000 at level 2, the saved order goes out at "2"; if it now says 6000, the level has just
  // dropped to 1 and 6000 is saved. An emptied code field keeps the level and re-sends the saved
  // order.
  if (riskgrade_ == 1) {
    productCode_ = code;
    entrustAmount_ = amount;
  }
  const Kind& k = kind();
  // Only a redemption sends the mark, which comes from the holding picked in the grid.
  const std::string callbackMark = isRedemption() ? callback() : std::string();
  std::weak_ptr<WTCollectionPlanEntrustController> weak = sharedAs<WTCollectionPlanEntrustController>();
  planModel_->submitOrder(
      *this,
      CollectionPlanOrder{k.sentKind, productCode_, fundcode_, entrustAmount_, k.amountType, k.amountType,
                          std::to_string(riskgrade_), callbackMark},
      [weak](const std::shared_ptr<TRDSimplyResult>& result) {
        auto page = weak.lock();
        if (!page) return;
        const std::string message = result->resultMessage().value_or("");
        // A non-empty message means the order needs another confirmation. The level is raised
        // before the alert is shown, so "确定" only has to call requestEntrust again, now with "2"
        // after "1".
        if (!message.empty()) {
          ++page->riskgrade_;
          page->showTagged(4, "提示信息", message, "返回", {"确定"});
          return;
        }
        page->riskgrade_ = 1;
        page->dropSaved();
        page->clearView(true);
        // The contract number is read from the result, not from the page, so the form can already
        // be empty at this point.
        page->showTagged(2, "提示信息", "委托请求提交成功。合同号为：" + result->entrustNumber().value_or(""), "返回", {});
      },
      [weak](const std::string& text) {
        // The form and the level stay, so the same order can be sent again.
        if (auto page = weak.lock()) page->failed(fnd::Value(text), false);
      });
}

void WTCollectionPlanEntrustController::AlertOpenFuanAccount() {
  showTagged(3, WTFundOpenAgreement::kTitle, WTFundOpenAgreement::message(WTFundOpenAgreement::brokerName()),
             WTFundOpenAgreement::kCancel, {WTFundOpenAgreement::kAgree});
}

void WTCollectionPlanEntrustController::requestPageDataNum(int32_t position, int32_t count) {
  std::weak_ptr<WTCollectionPlanEntrustController> weak = sharedAs<WTCollectionPlanEntrustController>();
  // One callback serves both lists: redemption shows the user's holdings, the other kinds the
  // products that match their option. It checks the grid as well as the page before filling.
  auto fill = [weak](const TradeRows& rows) {
    if (auto page = weak.lock(); page && page->stockGridView_) page->stockGridView_->showRows(rows.records, rows.totalCount);
  };
  if (isRedemption()) planModel_->requestHoldings(*this, position, count, fill, nullptr);
  else planModel_->requestProducts(*this, position, count, kind().productOption, fill, nullptr);
}

void WTCollectionPlanEntrustController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) {
  const fnd::Value& records = grid.responseData();
  if (row < 0 || size_t(row) >= records.count()) return;
  const fnd::Value record = records[size_t(row)];
  // The order matters: clearing wipes the callback mark, so the new mark follows it, and the code
  // must be in the field before requestProductInfo reads it from there.
  clearView(true);
  setCallback(TradeCollectionPlanModel::callbackMark(record));
  setTextQuietly(*productCodeField(), TradeCollectionPlanModel::productCode(record));
  requestProductInfo();
}

void WTCollectionPlanEntrustController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  // Checked before the tags, and it returns at once, which is why tag 3 has no case below. Index 0
  // is the cancel button and 1 the first of the others.
  if (newalert_ && &alert == newalert_.get()) {
    if (index == 1) {
      auto form = WTMenuBases::page("FundOpenForm", fnd::Value::dictionary({{openerFlag(), true}}));
      // Keeps the code in the page while the account form is on top of it.
      setStockCode(productCodeField() ? productCodeField()->text() : std::string());
      if (auto nav = WTMenuBases::navigationOf(*this); nav && form) nav->pushViewController(form, true);
    } else {
      clearView(true);
    }
    return;
  }
  switch (alert.tag()) {
    case 1:
      if (index == 1) {
        // Redemption never signs. Other kinds skip signing only if the product has no protocol and
        // signsWithoutProtocol() is false; otherwise the order follows a successful signing.
        if (isRedemption() || (noNeedToProtocol_ && !signsWithoutProtocol())) requestEntrust();
        else requestSigning();
      }
      break;
    case 2:
      // This alert has a single button, so index 0 closes the page after a placed order.
      if (index == 0)
        if (auto nav = navigationController()) nav->popViewController(true);
      break;
    case 4:
      if (index == 1) {
        requestEntrust();
      } else {
        // Giving up ends the saved order; the next submission starts at level 1 with what the form
        // then holds.
        riskgrade_ = 1;
        dropSaved();
      }
      break;
    case 5:
      if (index == 1) AlertOpenFuanAccount();
      else clearView(true);
      break;
    default:
      break;
  }
}

}  // namespace yrk
