#pragma once
// TransactionDataHandler: the community requests the stock page sends itself. Here only the
// comment topic of a security (the stock bar's input bar): one JSON text
//   [{"header":{"service":"113","client":"1","clientVersion":V},
//     "data":{"type":"2","stock":code,"content":text,"opid":"","mac":M,"user":U,"nick":N,"token":T}}]
// sent as market common interface 3005 with result tag 2 (reply parsed). The reply is a list
// whose first element must be a YRKInterface113SubType2; anything else calls completion only.
// errorNum 0 goes to success, any other value to failure (with the reply). A transport failure
// calls failure with absent reply and the error text.
//
// Identity: "mac" is the device token (the channel number when there is none), "user" and
// "nick" the logged-in user's (empty when nobody is logged in), "token" the user's fresh browser
// token ("0" when absent), all from user management (DLUserManagement). The server is expected
// to take the author from the token, never from "user".
//
// clearAllRequest drops the callbacks of the requests in flight (the page calls it when it ends).
// Main thread: callbacks arrive on the main queue.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "YRKWebMarketSubInterfaceResponseData.h"

namespace yrk {

class YRKSocketDataRequest;

// The reply of a comment topic (service 113, type 2): "errorNum" and "errmsg" of the data part
// (numbers or numeric texts; a missing or unreadable errorNum reads as -1).
class YRKInterface113SubType2 : public YRKWebMarketSubInterfaceResponseData {
  FND_CLASS(YRKInterface113SubType2)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  int64_t errorNum() const { return errorNum_; }
  void setErrorNum(int64_t v) { errorNum_ = v; }
  const std::string& errmsg() const { return msg_; }
  void setErrmsg(std::string v) { msg_ = std::move(v); }

 private:
  int64_t errorNum_ = -1;
  std::string msg_;
};

// The logged-in user as the community requests name it.
struct TransactionIdentity {
  std::string user;
  std::string nick;
  std::string token;
};

class TransactionDataHandler : public fnd::Object {
  FND_CLASS(TransactionDataHandler)

 public:
  using Completion = std::function<void()>;
  // The parsed reply (null on a transport failure or an unexpected reply) and the error text.
  using Reply = std::function<void(const std::shared_ptr<YRKInterface113SubType2>& reply, const std::string& error)>;

  TransactionDataHandler();
  ~TransactionDataHandler() override;

  static TransactionIdentity identity();

  // The request text of a comment topic (see the file comment).
  static std::string commentTopicText(const std::string& code, const std::string& content);

  void submit78TransactionCommentTopicWithCode(const std::string& code, const std::string& content,
                                               Completion completion, Reply success, Reply failure);
  void clearAllRequest();

 private:
  std::shared_ptr<YRKSocketDataRequest> request_;
};

// Registers the reply classes of this library (the 3005 parser finds them by name).
void registerStockPagePartsClasses();

}  // namespace yrk
