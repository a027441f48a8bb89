// The affiliated broker's order and positions pages over the open trading platform
// (YunLoginType 1): the quote by the platform's code wizard and real-time quote, the available
// quantity, the order, the positions and the capital. Each request goes through the page's HTTP
// trade sender with the page's progress display; the completion hides it. What the pages show is
// told in QVEntrustBaseController.h, QVEntrustPages.h and QVHoldStockViewController.h.
#include <cstdlib>
#include <functional>
#include <memory>

#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "QVEntrustBaseController.h"
#include "QVEntrustPages.h"
#include "QVHoldStockViewController.h"
#include "WTMenuViewController.h"
#include "DLDataManagement.h"
#include "OfflineDataUtil.h"
#include "UIViewController+HUD.h"
#include "WTDataHelper.h"
#include "WTEntrustPages.h"
#include "YRKHSYHTTPDataInterface.h"
#include "YRKTradeDataRequest.h"

namespace yrk {

namespace qv_platform_channel {

namespace HUD = UIViewController_HUD;

// "data" of a platform reply (the JSON object it kept), nil when there is none.
fnd::Value data(const fnd::Value& reply) {
  auto parsed = reply.objectAs<YRKHSYHTTPDataParse>();
  return parsed && parsed->responseData().isDictionary() ? parsed->responseData()["data"] : fnd::Value();
}

float number(const fnd::Value& value) { return std::strtof(WTDataHelper::recordText(value).c_str(), nullptr); }

// Sends `request` through the page's HTTP sender, the progress display up until the completion.
// The callbacks run only while the page lives.
template <class Page>
void send(Page& page, const fnd::Value& request, std::function<void(Page&, const fnd::Value&)> success,
          std::function<void(Page&, const fnd::Value&)> failure = {}) {
  std::weak_ptr<Page> weak = page.template sharedAs<Page>();
  page.httpTradeRequest()->sendTradeRequest(
      request,
      [weak](const fnd::Value&) {
        if (auto p = weak.lock()) HUD::hideHudDefault(*p);
      },
      [weak, success](const fnd::Value& reply) {
        if (auto p = weak.lock()) success(*p, reply);
      },
      [weak, failure](const fnd::Value& value) {
        if (auto p = weak.lock(); p && failure) failure(*p, value);
      });
  HUD::showHudWithAnimation(page, true);
}

}  // namespace qv_platform_channel

namespace qpc = qv_platform_channel;

// ---- the order form's quote ----

std::string QVEntrustBaseController::getExchange(const std::string& productCode) {
  const size_t dot = productCode.find('.');
  if (textLength(productCode) != 9 || dot == std::string::npos) return "";
  const std::string market = productCode.substr(dot + 1);
  return market == "SS" ? "SH" : market == "SZ" ? "SZ" : "";
}

void QVEntrustBaseController::requestPlatformQuote(const std::string& code) {
  qpc::send<QVEntrustBaseController>(
      *this, YRKHSYHTTPDataInterface::makeRequestHSYwizardEnfinancemic(code, "SS,SZ"),
      [](QVEntrustBaseController& page, const fnd::Value& reply) {
        const fnd::Value found = qpc::data(reply);
        if (!found.isArray() || found.count() == 0) return;
        const std::string product = WTDataHelper::recordText(found[size_t(0)]["prod_code"]);
        // A wizard answer for a code the form no longer holds changes nothing.
        if (product.empty() || product.rfind(page.codeField_->text(), 0) != 0) return;
        page.HSYStockCode_ = product;
        page.requestMarketPrice(product);
      });
}

void QVEntrustBaseController::requestMarketPrice(const std::string& productCode) {
  qpc::send<QVEntrustBaseController>(
      *this,
      YRKHSYHTTPDataInterface::makeRequestHSYwizardFields(productCode, "prod_name,up_px,down_px,last_px,preclose_px"),
      [productCode](QVEntrustBaseController& page, const fnd::Value& reply) {
        if (page.HSYStockCode_ != productCode) return;
        const fnd::Value snapshot = qpc::data(reply)["snapshot"];
        const fnd::Value names = snapshot["fields"];
        const fnd::Value values = snapshot[productCode];
        fnd::Value quote = fnd::Value::dictionary();
        if (names.isArray() && values.isArray())
          for (size_t i = 0; i < names.count() && i < values.count(); ++i)
            quote.set(fnd::Value(WTDataHelper::recordText(names[i])), values[i]);
        page.initHSYPriceData(quote);
        page.requestStaticData();
        page.requestMarketFormHQ();
      });
}

void QVEntrustBaseController::initHSYPriceData(const fnd::Value& quote) {
  nameField_->setText(WTDataHelper::recordText(quote["prod_name"]));
  const float last = qpc::number(quote["last_px"]);
  const float close = qpc::number(quote["preclose_px"]);
  if (priceField_->text().empty()) hsyCurrentPrice_ = last > 0 ? last : close > 0 ? close : 0;
  auto& shared = DLDataManagement::sharedDLDataManagement();
  if (!shared.wtfastPrice().empty()) {
    hsyCurrentPrice_ = std::strtof(shared.wtfastPrice().c_str(), nullptr);
    priceField_->setText(shared.wtfastPrice());
  }
  hsyLimitUp_ = qpc::number(quote["up_px"]);
  hsyLimitDown_ = qpc::number(quote["down_px"]);
  lastClosePrice_ = close;
  if (textLength(codeField_->text()) == 6) startRefreshInFront();
  requestAvailableAmount();
}

void QVEntrustBaseController::showPlatformPrices() {
  const int32_t digits = priceField_->digit();
  auto shown = [digits](float v) { return v > 0 ? WTDataHelper::formatNumberWithDigit(v, digits) : std::string(kNoLimit); };
  upLimitLabel()->setText(shown(hsyLimitUp_));
  downLimitLabel()->setText(shown(hsyLimitDown_));
  // A price the user typed (or a hand-over took) stays.
  if (priceField_->text().empty() && hsyCurrentPrice_ > 0)
    priceField_->setText(WTDataHelper::formatNumberWithDigit(hsyCurrentPrice_, digits));
  setRMBContent();
  if (availableAmountField_->text().empty()) requestAvailableAmount();
}

// ---- the order pages ----

std::string QVEntrustPositionsPage::getExchangeType(const std::string& productCode) {
  const std::string prefix = getExchange(productCode);
  return prefix == "SH" ? "1" : prefix == "SZ" ? "2" : "";
}

fnd::Value QVEntrustPositionsPage::hsyQueueData(const fnd::Value& records) {
  std::vector<fnd::Value> placed;
  if (records.isArray())
    for (const fnd::Value& r : records.items()) {
      const float value = qpc::number(r["market_value"]);
      auto at = placed.begin();
      while (at != placed.end() && qpc::number((*at)["market_value"]) > value) ++at;
      placed.insert(at, r);
    }
  fnd::Value out = fnd::Value::array();
  for (const fnd::Value& r : placed) out.append(r);
  return out;
}

void QVEntrustPositionsPage::requestPlatformPositions() {
  qpc::send<QVEntrustPositionsPage>(*this, YRKHSYHTTPDataInterface::makeRequestHSYHoldList(),
                                    [](QVEntrustPositionsPage& page, const fnd::Value& reply) {
                                      const fnd::Value records = qpc::data(reply);
                                      if (records.isNil()) return;
                                      page.stockGridView_->clearExpandCells();
                                      page.stockGridView_->setDatas(hsyQueueData(records));
                                      page.stockGridView_->reloadData();
                                    });
}

void QVEntrustPositionsPage::requestPlatformAvailable() {
  if (textLength(stockCodeField()->text()) != 6 || HSYStockCode().empty()) return;
  const std::string type = getExchangeType(HSYStockCode());
  const bool buy = isBuySide();
  if (buy && priceField()->text().empty()) return;
  const fnd::Value request =
      buy ? YRKHSYHTTPDataInterface::makeRequestHSYAlmostbuy("0", priceField()->text(), type, "", HSYStockCode())
          : YRKHSYHTTPDataInterface::makeRequestHSYAlmostSell("0", type, "", HSYStockCode());
  qpc::send<QVEntrustPositionsPage>(*this, request, [buy](QVEntrustPositionsPage& page, const fnd::Value& reply) {
    const fnd::Value records = qpc::data(reply);
    if (!records.isArray()) return;
    for (const fnd::Value& r : records.items()) {
      const bool has = r.isDictionary() && r.hasKey(fnd::Value("enable_amount"));
      page.showAvailable(buy ? "可买" : "可卖",
                         has ? std::optional<std::string>(WTDataHelper::recordText(r["enable_amount"])) : std::nullopt);
    }
  });
}

void QVEntrustPositionsPage::sendPlatformOrder(int64_t successTag) {
  const fnd::Value request = YRKHSYHTTPDataInterface::makeRequestHSYEntrust(
      isBuySide() ? "1" : "2", "0", priceField()->text(), getExchangeType(HSYStockCode()), "", stockCodeField()->text(),
      amountField()->text());
  // The platform's sender forgets an order whose answer does not come within its time-out and
  // calls nothing: the page says then that the outcome is unknown.
  auto answered = std::make_shared<bool>(false);
  std::weak_ptr<QVEntrustPositionsPage> weak = sharedAs<QVEntrustPositionsPage>();
  const double timeout = request["timeout"].doubleValue() > 0 ? request["timeout"].doubleValue()
                                                              : YRKTradeHttpRequest::kDefaultTimeOut;
  fnd::DispatchQueue::mainQueue().after(timeout + 0.5, [weak, answered] {
    auto page = weak.lock();
    if (!page || *answered) return;
    qpc::HUD::hideHudDefault(*page);
    page->showAlertMessage(WTEntrustPages::unknownOutcomeText("无应答"));
  });
  qpc::send<QVEntrustPositionsPage>(
      *this, request,
      [answered, successTag](QVEntrustPositionsPage& page, const fnd::Value& reply) {
        *answered = true;
        const fnd::Value records = qpc::data(reply);
        if (records.isArray() && records.count() > 0) {
          page.showDialog(WTViewBaseController::kTitle,
                          "委托请求提交成功。合同号为：" + WTDataHelper::recordText(records[size_t(0)]["entrust_no"]),
                          successTag, "确认");
          page.requestHoldList();
        }
        page.clearView(true);
      },
      [answered](QVEntrustPositionsPage& page, const fnd::Value& failure) {
        *answered = true;
        const std::optional<std::string> text = page.getHSYAlertMessage(failure);
        if (!text) return;  // an expired token: the page asks for a new login
        // No readable refusal (a transport failure, an answer that is no object): the order may
        // have been placed. The form stays, so nothing typed is lost.
        page.showAlertMessage(text->empty() ? WTEntrustPages::unknownOutcomeText("应答无法识别") : *text);
      });
}

// ---- the main menu's assets ----

fnd::Value WTMenuViewController::platformCapitalRecord(const fnd::Value& record) {
  fnd::Value out = fnd::Value::dictionary();
  const std::pair<const char*, const char*> keys[] = {{"asset_balance", "1087"}, {"market_value", "1065"},
                                                      {"enable_balance", "1078"}, {"fetch_balance", "1079"},
                                                      {"income_balance", "1064"}, {"money_type", "1028"}};
  for (const auto& [name, tag] : keys)
    if (record.isDictionary() && record.hasKey(fnd::Value(name))) out.set(tag, WTDataHelper::recordText(record[name]));
  return out;
}

void WTMenuViewController::requestPlatformCapital() {
  std::weak_ptr<WTMenuViewController> weak = sharedAs<WTMenuViewController>();
  httpTradeRequest()->sendTradeRequest(
      YRKHSYHTTPDataInterface::makeRequestHSYCapital(""), [](const fnd::Value&) {},
      [weak](const fnd::Value& reply) {
        auto page = weak.lock();
        const fnd::Value records = qpc::data(reply);
        if (!page || !records.isArray()) return;
        fnd::Value kept = fnd::Value::array();
        fnd::Value shown;
        for (const fnd::Value& r : records.items()) {
          const fnd::Value record = platformCapitalRecord(r);
          kept.append(record);
          if (shown.isNil() && record.stringFor("1028") == "0") shown = record;
        }
        auto& data = DLDataManagement::sharedDLDataManagement();
        data.setAssetsList(kept);
        if (shown.isNil()) return;
        // The renminbi record is the account's own, as the marked record is over the trade
        // protocol: it keeps the account's figures in the offline book up to date.
        if (auto account = data.tradeAccountInfo())
          OfflineDataUtil::sharedOfflineDataUtil().addOfflineAccount(
              OfflineDataUtil::itemFromCapital(shown, account->securityCompanyName(), account->tradeAccount()));
        page->setCapitalInfo(shown);
      },
      [weak](const fnd::Value& failure) {
        // An expired token asks for a new login; other failures keep the figures.
        if (auto page = weak.lock()) page->getHSYAlertMessage(failure);
      });
}

// ---- the positions page ----

std::string QVHoldStockViewController::platformProfitText(const fnd::Value& records) {
  float sum = 0;
  if (records.isArray())
    for (const fnd::Value& r : records.items()) sum += qpc::number(r["income_balance"]);
  return fnd::format("%0.3f", sum);
}

void QVHoldStockViewController::requestPlatformCapital() {
  qpc::send<QVHoldStockViewController>(
      *this, YRKHSYHTTPDataInterface::makeRequestHSYCapital(""),
      [](QVHoldStockViewController& page, const fnd::Value& reply) {
        fnd::Value byCurrency = fnd::Value::dictionary();
        const fnd::Value records = qpc::data(reply);
        if (records.isArray())
          for (const fnd::Value& r : records.items())
            if (r.isDictionary()) byCurrency.set(fnd::Value(WTDataHelper::recordText(r["money_type"])), r);
        page.capitalDict_ = byCurrency;
        page.loadCapitalData();
        page.requestPageDataNum(0, kPageSize);
      },
      [](QVHoldStockViewController& page, const fnd::Value& failure) {
        // Only an expired token is said; the positions are asked all the same.
        page.getHSYAlertMessage(failure);
        page.requestPageDataNum(0, kPageSize);
      });
}

void QVHoldStockViewController::requestPlatformPositions() {
  qpc::send<QVHoldStockViewController>(*this, YRKHSYHTTPDataInterface::makeRequestHSYHoldList(),
                                       [](QVHoldStockViewController& page, const fnd::Value& reply) {
                                         const fnd::Value records = qpc::data(reply);
                                         // The grid layout is a trade protocol login's only.
                                         if (records.isNil() || !page.stockGridView_) return;
                                         // The renminbi page's profit: the capital reply has none.
                                         if (page.holdInfoView_ && page.holdInfoView_->pageCount() > 0)
                                           page.holdInfoView_->pageLabels(0).profit->setText(platformProfitText(records));
                                         page.stockGridView_->clearExpandCells();
                                         page.stockGridView_->setDatas(QVEntrustPositionsPage::hsyQueueData(records));
                                         page.stockGridView_->reloadData();
                                       });
}

}  // namespace yrk
