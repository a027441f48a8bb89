#pragma once
// JzyGateway: the loopback broker HTTP gateway. It takes signed JSON calls on POST "/kesb_req"
// and answers them from the trade gateway's model (accounts and passwords) and a book of its own
// (TradeGatewayBook: money, positions, orders and deals), so the client's replies can be checked
// against the model.
//
// Request body:
//   {"REQUESTS": [{"REQ_MSG_HDR": {"SERVICE_ID", "TIME_STAMP", "SIGN"}, "REQ_COMM_DATA": {...}}]}
// Checks, in order, each answered as an error header (MSG_CODE, MSG_TEXT) with no records:
//   -10 "请求格式错误"      not that shape, or a leaf of "REQ_COMM_DATA" that is not a text
//   -11 "时间戳不正确"      "TIME_STAMP" is not yyyyMMddHHmmss of a real time (24-hour clock)
//   -12 "签名校验失败"      "SIGN" is not the upper-case hex MD5 of the "REQ_COMM_DATA" keys in
//                           byte order, "k=v" joined by "&" (non-empty texts only), followed by
//                           "&key=" and kSignKey
//   -13 "不支持的服务"      an unknown "SERVICE_ID"
//   -20 "公司代码不正确"    "COMPANY_ID" names no company of the gateway (kCompanyId: the
//                           broker kJzyBroker of the model)
//   -2  "SESSION"           an account service whose "SESSION" is not the one the login of
//                           "USER_ID" handed out
// Services (answer header MSG_CODE "0" and the records of ANS_COMM_DATA):
//   600010 login: "USER_ID" and "USER_PWD" of an account of the company, else -21 "账号或密码错误";
//          the header carries a new "SESSION" (32 hexadecimal digits), which replaces the last one
//          of that account. 600001 (protocol signing, "TRD_PWD" checked the same way), 600003
//          (protocol information) and 600002 (break-off: drops the session) carry their own sets.
//   600120 capital of "CURRENCY": ASSERT_VAL, AVAILABLE, MKT_VAL, OUTSTANDING (profit),
//          DRAW_AMT, BALANCE, CURRENCY.
//   600130 maximum quantity (TRD_QTY), 600140 order (ORDER_ID; "EXT_SERIAL_NO" must be new,
//          else -30 "外部流水号重复"): "TRD_ID" "0B" buy or "0S" sell (else -31 "买卖方向不正确"),
//          "MARKET" the code's exchange (Shanghai "1" or "3", Shenzhen "0" or "2"; else -32
//          "市场代码不正确"). 600150 cancellation (ORDER_ID), 600160/600170 today's and earlier
//          orders (ORDER_DATE, ORDER_TIME, ORDER_ID, SECU_CODE, SECU_NAME, TRD_ID, PRICE, QTY,
//          MATCHED_QTY, MATCHED_PRICE, DCL_FLAG "1" sent / "3" filled / "5" cancelled, MARKET),
//          600180/600190 deals (MATCHED_DATE, MATCHED_TIME, MATCHED_PRICE, MATCHED_QTY,
//          MATCHED_AMT, TRD_ID, ...), 600200 positions (SECU_CODE, SECU_NAME, MARKET, SHARE_QTY,
//          SHARE_AVL, CURRENT_COST, MKT_PRICE, MKT_VAL, INCOME_AMT), 600330 allotment numbers
//          (ASSIGN_DATE, SECU_CODE, SECU_NAME, ASSIGN_SN the first number, ASSIGN_COUNT),
//          600340 winning lots of the new-share desk (ASSIGN_DATE, SECU_CODE, SECU_NAME,
//          MATCHED_QTY): the book's answers in the gateway's keys (TRD_ID "0B" /
//          "0S"; MARKET "1" Shanghai, "0" Shenzhen). A refusal of the book is the header's code
//          and text.
//   600360 bank information: one record a currency (EXT_INST kBankId, CURRENCY, BANK_NAME).
//   600310 bank balance, 600210 bank to securities, 600220 securities to bank, 600230 transfer
//          query, 600402 withdrawable funds: the header says "0"; the record carries the
//          transfer's own MSG_CODE and MSG_TEXT (-51 "银行密码错误", -52 "资金密码错误", -53
//          "转账金额不正确", -54 "余额不足", -55 "币种不正确", -56 "银行代码不正确", -57 "外部流水号重复"),
//          SERIAL_NO, CURRENCY, BALANCE / DRAW_AMT. A transfer moves money between the bank
//          account and the book's cash account of its "CURRENCY". Its password ("EXT_ACC_PWD" of
//          600210, "ACC_PWD" of 600220) is taken only as the encoding kit's level-6 text:
//          "KD6", then each byte plus the key's digit at its place (kEncodingKey, modulo 256) as
//          two upper-case hexadecimal digits; a plain password is a wrong one. A repeated
//          "EXT_SERIAL_NO" of the same service, amount and currency is answered with the first
//          transfer's SERIAL_NO and books nothing. 600230 lists SERIAL_NO, OCCUR_DATE,
//          OCCUR_TIME, CURRENCY, EXT_INST, CPTL_AMT, BIZ_CODE ("1000" in, "1001" out), STATUS
//          ("2" done).
//   600300 company query: SECU_CODE, MARKET, COMPANY_ID.
// Faults a test can ask for (setFault): an error header on every request, a body that is not
// JSON, an empty "ANSWERS" list, a header without "MSG_CODE". setNumericCodes(true) writes the
// codes as JSON numbers instead of texts.
//
// Every request is recorded (its parsed body); passwords are compared and never logged. Wrong
// tries of the login's and the funds' password count with the trade port's, the bank's on their own:
// after five in a row the password takes none ("密码错误次数过多，请稍后再试").
// Thread-safe (one lock). Binds to 127.0.0.1 only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "HttpServer.h"
#include "KeptRecords.h"
#include "TradeGatewayBook.h"
#include "TradeGatewayModel.h"
#include "TradeGatewayNewShares.h"

namespace quillon::peers {

class JzyGateway {
 public:
  // The test signing constant; the program's setting "JZYSignKey" holds the same value.
  static constexpr char kSignKey[] = "5f0c2a9e71d43b68a0e9c4d27b16f835";
  static constexpr char kPath[] = "/kesb_req";
  // The broker's web hall (its link "objc://callIOSQuit/" closes the hall) and pledge page.
  static constexpr char kWebHallPath[] = "/index";
  static constexpr char kPledgePath[] = "/xdtIndex";
  static constexpr char kCompanyId[] = "9001";
  static constexpr char kBroker[] = "回环金证云证券";
  static constexpr char kAccount[] = "jzy8001";
  static constexpr char kPassword[] = "666888";
  static constexpr char kBankId[] = "1001";
  static constexpr char kBankPassword[] = "135246";
  // The key of the encoding kit's level-6 passwords; the program's setting
  // "JZYPasswordEncodingKey" holds the same value.
  static constexpr char kEncodingKey[] = "736158";
  // `password` as the kit's level-6 text under kEncodingKey (for tests that send transfers).
  static std::string encodedPassword(const std::string& password);

  enum class Fault { None, Error, NotJson, EmptyAnswers, NoCode };

  // The demonstration model with the gateway's own account (kAccount on kBroker, money and a
  // position in its book).
  JzyGateway();
  explicit JzyGateway(tradegateway::TradeGatewayModel model);
  ~JzyGateway();
  JzyGateway(const JzyGateway&) = delete;
  JzyGateway& operator=(const JzyGateway&) = delete;

  bool start(uint16_t port = 0);
  void stop();
  uint16_t port() const { return http_.port(); }
  // "http://127.0.0.1:<port>".
  std::string base() const;

  // The prices the book trades at (unset: the book knows no security) and its clock.
  void setPriceSource(tradegateway::BookPriceSource source);
  void setClock(std::function<int64_t()> now);

  void setFault(Fault fault);
  void setNumericCodes(bool numeric);

  // The settings that point the program at the gateway listening on `port`.
  static void addSettings(fnd::Value& into, uint16_t port);

  // ---- what arrived ----
  // The newest requests (KeptRecords' bounds).
  std::vector<fnd::Value> requests() const;
  size_t signatureFailures() const;
  // The web hall and pledge pages served.
  size_t webPagesServed() const;
  // The session the last login of `account` handed out ("" when none).
  std::string sessionOf(const std::string& account) const;
  // Money of the book's cash account and of the bank account in `currency`, in cents.
  int64_t cashCents(const std::string& account, const std::string& currency) const;
  int64_t bankCents(const std::string& account, const std::string& currency) const;
  // The bank account of `account`: its money in cents by currency (a currency not named is not
  // held; 600360 lists one record a currency held, in code order).
  void setBankCents(const std::string& account, std::map<std::string, int64_t> cents);

 private:
  HttpResponse handle(const HttpRequest& request);
  HttpResponse webPage(const HttpRequest& request, const std::string& path);
  fnd::Value answer(const fnd::Value& body);
  fnd::Value serve(const std::string& service, const fnd::Value& data);
  fnd::Value bank(const std::string& service, const fnd::Value& data, const tradegateway::GatewayAccount& account);
  fnd::Value book(const std::string& service, const fnd::Value& data, const tradegateway::GatewayAccount& account);
  fnd::Value header(const std::string& code, const std::string& text) const;
  fnd::Value reply(const fnd::Value& header, const fnd::Value& records) const;
  int64_t& cashOf(tradegateway::BookAccount& book, const std::string& currency);
  std::map<std::string, int64_t>& bankOf(const std::string& account);

  tradegateway::TradeGatewayModel model_;
  tradegateway::TradeGatewayBook book_;
  tradegateway::TradeGatewayNewShares newShares_;
  tradegateway::BookPriceSource prices_;
  HttpServer http_;
  mutable std::mutex mutex_;
  Fault fault_ = Fault::None;
  bool numericCodes_ = false;
  std::map<std::string, std::string> sessions_;  // account -> session
  std::set<std::string> serials_;
  std::map<std::string, std::map<std::string, int64_t>> bankCents_;  // account -> currency -> cents
  std::vector<fnd::Value> transfers_;
  // account|service|EXT_SERIAL_NO -> its transfer in transfers_.
  std::map<std::string, size_t> transferSerials_;
  KeptRecords<fnd::Value> requests_;
  size_t webPagesServed_ = 0;
  size_t signatureFailures_ = 0;
  uint64_t nextSerial_ = 700001;
  bool seeded_ = false;
};

}  // namespace quillon::peers
