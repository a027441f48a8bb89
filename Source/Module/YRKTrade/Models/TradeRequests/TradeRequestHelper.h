#pragma once
// TradeRequestHelper: how a trade page sends a request. It sends through the page's trade sender
// (YRKTradeDataRequest) and, for the page it is given:
// - progress: with TradeProgress::Shown the page's progress display (UIViewController_HUD) shows
//   as the request goes, and its hiding is asked when the answer comes, before the reply or the
//   failure is handled (both go through the main queue, so the display is down once they ran);
//   with HiddenOnAnswer only the hiding is done (for a display the page showed itself), with
//   HiddenAtOnceOnAnswer the same without the fade; with None the display is left alone;
// - the answer itself: sendAnswering's answer handler runs when the answer comes, after the
//   hiding and before the reply or failure handler, whichever it is (a page's time-out watch and
//   the flags it resets on any answer);
// - the answer: the reply object goes to the reply handler; a typed send hands over the reply only
//   when it is of the expected class; a list send turns a list reply (TRDPackageListData) into
//   TradeRows, its records (dictionaries by reply tag) and the total the server holds;
// - failure: the failure text goes to the failure handler; the default handler shows it in the
//   trade alert ("提示信息" / text / "确定", nothing for an empty text); an empty handler ignores it.
// Every handler runs on the main queue and only while the page lives; a nil request does nothing.
// A sender that is no page (the phone verification, a login view) uses sendUnbound: the display
// of the page it names (if any) shows and hides the same way, and its handlers run whenever the
// answer comes (what they hold decides what is still there).
//
// The family models (TradeEntrustModel, TradeQueryModel, ...) build their requests and read
// their tags on top of this helper; pages talk to their model.

#include <functional>
#include <memory>
#include <string>

#include "Foundation/Value.h"
#include "UIKit/AlertView.h"
#include "UIKit/ViewController.h"
#include "YRKTradeDataRequest.h"

namespace yrk {

enum class TradeProgress { None, Shown, HiddenOnAnswer, HiddenAtOnceOnAnswer };

// The records of a list answer and the number of records the server holds.
struct TradeRows {
  fnd::Value records = fnd::Value::array();
  int32_t totalCount = 0;
};

class TradeRequestHelper {
 public:
  using ReplyHandler = std::function<void(const fnd::Value& reply)>;
  using RowsHandler = std::function<void(const TradeRows& rows)>;
  using FailureHandler = std::function<void(const std::string& text)>;
  using AnswerHandler = std::function<void()>;
  template <class Reply>
  using TypedHandler = std::function<void(const std::shared_ptr<Reply>& reply)>;

  static constexpr char kAlertTitle[] = "提示信息";
  static constexpr char kAlertOkTitle[] = "确定";

  // A helper with a fresh trade sender of its own, or with `sender`.
  TradeRequestHelper();
  explicit TradeRequestHelper(std::shared_ptr<YRKTradeDataRequest> sender);

  const std::shared_ptr<YRKTradeDataRequest>& sender() const { return sender_; }

  // The trade alert with `text`, shown; none for an empty text.
  static std::shared_ptr<ui::AlertView> showAlert(const std::string& text);
  // The failure handler that shows the failure text in the trade alert.
  static FailureHandler alertOnFailure();
  // The text of a failure value ("" when it is not a text).
  static std::string failureText(const fnd::Value& failure);
  // The rows of a list reply, or empty rows for another reply.
  static TradeRows rowsOf(const fnd::Value& reply);

  void send(ui::ViewController& page, const fnd::Value& request, TradeProgress progress, ReplyHandler onReply,
            FailureHandler onFailure = alertOnFailure()) const;
  void sendAnswering(ui::ViewController& page, const fnd::Value& request, TradeProgress progress,
                     AnswerHandler onAnswer, ReplyHandler onReply, FailureHandler onFailure) const;

  void sendUnbound(const std::shared_ptr<ui::ViewController>& progressPage, const fnd::Value& request,
                   TradeProgress progress, ReplyHandler onReply, FailureHandler onFailure) const;
  // As sendUnbound, `onAnswer` running first on any answer (as with sendAnswering).
  void sendUnboundAnswering(const std::shared_ptr<ui::ViewController>& progressPage, const fnd::Value& request,
                            TradeProgress progress, AnswerHandler onAnswer, ReplyHandler onReply,
                            FailureHandler onFailure) const;
  template <class Reply>
  void sendUnboundFor(const std::shared_ptr<ui::ViewController>& progressPage, const fnd::Value& request,
                      TradeProgress progress, TypedHandler<Reply> onReply, FailureHandler onFailure) const {
    sendUnbound(progressPage, request, progress, typed<Reply>(std::move(onReply)), std::move(onFailure));
  }

  // The reply as `Reply` (a reply of another class is dropped).
  template <class Reply>
  void sendFor(ui::ViewController& page, const fnd::Value& request, TradeProgress progress,
               TypedHandler<Reply> onReply, FailureHandler onFailure = alertOnFailure()) const {
    send(page, request, progress, typed<Reply>(std::move(onReply)), std::move(onFailure));
  }

  // A request answered by a result (TRDSimplyResult): its message when it has one (with
  // NonEmpty only a message that is not empty).
  enum class ResultMessage { Any, NonEmpty };
  void sendForMessage(ui::ViewController& page, const fnd::Value& request, TradeProgress progress,
                      ResultMessage which, std::function<void(const std::string& message)> onMessage,
                      FailureHandler onFailure) const;

  // A list request: the rows of its list reply (a reply of another class is dropped).
  void requestRows(ui::ViewController& page, const fnd::Value& request, TradeProgress progress, RowsHandler onRows,
                   FailureHandler onFailure = alertOnFailure()) const;

 private:
  template <class Reply>
  static ReplyHandler typed(TypedHandler<Reply> onReply) {
    return [onReply = std::move(onReply)](const fnd::Value& reply) {
      if (auto typed = reply.objectAs<Reply>(); typed && onReply) onReply(typed);
    };
  }

  std::shared_ptr<YRKTradeDataRequest> sender_;
};

}  // namespace yrk
