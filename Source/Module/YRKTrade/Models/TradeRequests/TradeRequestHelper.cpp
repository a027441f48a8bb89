#include "TradeRequestHelper.h"

#include "UIViewController+HUD.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace trade_request_helper {

namespace HUD = UIViewController_HUD;

// Hides the display of `page` on the answer as `progress` says.
void hideOnAnswer(ui::ViewController& page, TradeProgress progress) {
  if (progress == TradeProgress::HiddenAtOnceOnAnswer) HUD::hideHudAtMainThreadWithoutAnmiation(page);
  else if (progress != TradeProgress::None) HUD::hideHudDefault(page);
}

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
  sendAnswering(page, request, progress, nullptr, std::move(onReply), std::move(onFailure));
}

void TradeRequestHelper::sendAnswering(ui::ViewController& page, const fnd::Value& request, TradeProgress progress,
                                       AnswerHandler onAnswer, ReplyHandler onReply, FailureHandler onFailure) const {
  if (request.isNil() || !sender_) return;
  std::weak_ptr<ui::ViewController> weak = page.sharedAs<ui::ViewController>();
  YRKRequestCompletion completion;
  if (progress != TradeProgress::None || onAnswer) {
    completion = [weak, progress, onAnswer = std::move(onAnswer)](const fnd::Value&) {
      auto p = weak.lock();
      if (!p) return;
      trh::hideOnAnswer(*p, progress);
      if (onAnswer) onAnswer();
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

void TradeRequestHelper::sendUnbound(const std::shared_ptr<ui::ViewController>& progressPage, const fnd::Value& request,
                                     TradeProgress progress, ReplyHandler onReply, FailureHandler onFailure) const {
  sendUnboundAnswering(progressPage, request, progress, nullptr, std::move(onReply), std::move(onFailure));
}

void TradeRequestHelper::sendUnboundAnswering(const std::shared_ptr<ui::ViewController>& progressPage,
                                              const fnd::Value& request, TradeProgress progress,
                                              AnswerHandler onAnswer, ReplyHandler onReply,
                                              FailureHandler onFailure) const {
  if (request.isNil() || !sender_) return;
  std::weak_ptr<ui::ViewController> weak = progressPage;
  YRKRequestCompletion completion;
  if ((progressPage && progress != TradeProgress::None) || onAnswer) {
    completion = [weak, progress, onAnswer = std::move(onAnswer)](const fnd::Value&) {
      if (auto p = weak.lock()) trh::hideOnAnswer(*p, progress);
      if (onAnswer) onAnswer();
    };
  }
  YRKRequestSuccess success;
  if (onReply) success = [onReply = std::move(onReply)](const fnd::Value& reply) { onReply(reply); };
  YRKRequestFailure failure;
  if (onFailure) failure = [onFailure = std::move(onFailure)](const fnd::Value& value) { onFailure(failureText(value)); };
  if (progressPage && progress == TradeProgress::Shown) trh::HUD::showHudWithAnimation(*progressPage, true);
  sender_->sendTradeRequest(request, std::move(completion), std::move(success), std::move(failure));
}

void TradeRequestHelper::sendForMessage(ui::ViewController& page, const fnd::Value& request, TradeProgress progress,
                                        ResultMessage which, std::function<void(const std::string&)> onMessage,
                                        FailureHandler onFailure) const {
  sendFor<TRDSimplyResult>(
      page, request, progress,
      [which, onMessage = std::move(onMessage)](const std::shared_ptr<TRDSimplyResult>& result) {
        const auto message = result->resultMessage();
        if (!message || (which == ResultMessage::NonEmpty && message->empty()) || !onMessage) return;
        onMessage(*message);
      },
      std::move(onFailure));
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
