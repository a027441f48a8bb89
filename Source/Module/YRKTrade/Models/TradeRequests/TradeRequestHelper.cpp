#include "TradeRequestHelper.h"

#include "UIViewController+HUD.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace trade_request_helper {

namespace HUD = UIViewController_HUD;

}  // namespace trade_request_helper

namespace trh = trade_request_helper;

TradeRequestHelper::TradeRequestHelper() : sender_(YRKTradeDataRequest::create()) {}

TradeRequestHelper::TradeRequestHelper(std::shared_ptr<YRKTradeDataRequest> sender) : sender_(std::move(sender)) {}

std::shared_ptr<ui::AlertView> TradeRequestHelper::showAlert(const std::string& text) {
  if (text.empty()) return nullptr;
  auto alert = std::make_shared<ui::AlertView>(kAlertTitle, text, nullptr, kAlertOkTitle);
  alert->show();
  return alert;
}

TradeRequestHelper::FailureHandler TradeRequestHelper::alertOnFailure() {
  return [](const std::string& text) { showAlert(text); };
}

std::string TradeRequestHelper::failureText(const fnd::Value& failure) {
  return failure.isString() ? failure.stringValue() : std::string();
}

TradeRows TradeRequestHelper::rowsOf(const fnd::Value& reply) {
  TradeRows rows;
  if (auto list = reply.objectAs<TRDPackageListData>()) {
    rows.records = list->listData();
    rows.totalCount = list->totalCount();
  }
  return rows;
}

void TradeRequestHelper::send(ui::ViewController& page, const fnd::Value& request, TradeProgress progress,
                              ReplyHandler onReply, FailureHandler onFailure) const {
  if (request.isNil() || !sender_) return;
  std::weak_ptr<ui::ViewController> weak = page.sharedAs<ui::ViewController>();
  YRKRequestCompletion completion;
  if (progress != TradeProgress::None) {
    completion = [weak](const fnd::Value&) {
      if (auto p = weak.lock()) trh::HUD::hideHudDefault(*p);
    };
  }
  YRKRequestSuccess success;
  if (onReply) {
    success = [weak, onReply = std::move(onReply)](const fnd::Value& reply) {
      if (weak.lock()) onReply(reply);
    };
  }
  YRKRequestFailure failure;
  if (onFailure) {
    failure = [weak, onFailure = std::move(onFailure)](const fnd::Value& value) {
      if (weak.lock()) onFailure(failureText(value));
    };
  }
  if (progress == TradeProgress::Shown) trh::HUD::showHudWithAnimation(page, true);
  sender_->sendTradeRequest(request, std::move(completion), std::move(success), std::move(failure));
}

void TradeRequestHelper::requestRows(ui::ViewController& page, const fnd::Value& request, TradeProgress progress,
                                     RowsHandler onRows, FailureHandler onFailure) const {
  send(page, request, progress,
       [onRows = std::move(onRows)](const fnd::Value& reply) {
         if (reply.objectAs<TRDPackageListData>() && onRows) onRows(rowsOf(reply));
       },
       std::move(onFailure));
}

}  // namespace yrk
