#pragma once
// TradeGatewayTransfers: the bank accounts linked to the loopback gateway's cash accounts, the
// bank-securities transfers between them, and the statements kept on the cash book. It answers,
// for a logged-in ordinary account:
//
// - 11130 the linked bank accounts: 1186 bank code, 1187 bank name, 1028 currency ("0"
//   renminbi, "1" US dollar, "2" Hong Kong dollar), and which passwords each direction asks for
//   (1303 bank to securities, 1339 securities to bank, 1340 the bank balance): "0" none, "1" the
//   bank password, "2" the fund password, "3" both. The demonstration accounts link 工商银行
//   (1001, renminbi, modes 1, 2, 1) and 招商银行 (1006, US dollars, modes 3, 0, 3).
// - 11122 a transfer: 1193 "0" bank to securities, "1" securities to bank; 1186 a linked bank
//   whose currency is 1028; 1192 a positive amount to the fen; the passwords the bank's mode
//   for the direction asks for: 1189 the bank password (held as a salted hash, "135790" for the
//   demonstration banks), 1031 the trade account's password. The money moves at once between
//   the bank balance and the cash book's balance of the currency (securities to bank: at most
//   the available money of the currency). The answer: 1042 the serial number and 1208
//   "转账成功，流水号为<serial>". Refusals, in this order: "-70" 银行账户不存在, "-71" 币种与银行账户不符, "-72"
//   转账金额不正确, "-73" 银行密码错误, "-74" 资金密码错误, "-75" 银行余额不足, "-76" 可转资金不足,
//   "-77" 转账方向不正确.
// - 11126 the bank balance of a linked bank (passwords by mode 1340, as 11122): 1194.
// - 11124 the transfers of a bank (1186 and its currency 1028) dated 1022..1023 (yyyyMMdd),
//   paged by 1206 / 1277 with the total in 1289, oldest first: 1038 date, 1039 time, 1042
//   serial, 1083 "银行转证券" / "证券转银行", 1192 amount, 1274 "成功", 1043 "已成", 1186, 1187,
//   1028. A range whose begin lies after its end is refused as in the cash book.
// - 11152 the delivery orders (交割单) of the cash book's deals dated 1022..1023 in currency 1028
//   ("9" every one; the book's securities all trade in renminbi): 1045 date, 1036, 1037, 1026,
//   1048 price, 1047 quantity, 1049 amount, 1050 commission (0.03 %, at least 5.00), 1051 stamp
//   duty (0.1 % of a sale), 1052 settled amount, 1028 "0", 1042; paged.
// - 12024 the winning subscriptions (中签) dated 1022..1023: one for each allotment of the book
//   whose first number ends in an odd digit, 1045 date, 1036, 1037, 1059 won quantity (500),
//   1041 price "10.00"; paged.
//
// Each transfer is booked once, when its request is taken; nothing resends it. Thread-safe
// (one lock; the cash book's money is changed in place under the book's own lock).

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "TradeGatewayBook.h"
#include "TradeGatewayRoutes.h"

namespace quillon::tradegateway {

struct LinkedBank {
  std::string code, name, currency;
  std::string toSecuritiesMode = "1", toBankMode = "2", balanceMode = "1";
  std::string salt, passwordHash;  // the bank password
  int64_t balanceCents = 0;
};

struct BankTransferRecord {
  std::string date, time, serial, bankCode, bankName, currency;
  int direction = 0;  // 0 bank to securities, 1 securities to bank
  int64_t cents = 0;
};

class TradeGatewayTransfers {
 public:
  static constexpr char kDemoBankPassword[] = "135790";

  explicit TradeGatewayTransfers(TradeGatewayBook& book) : book_(book) {}

  void install(GatewayRoutes& routes);
  static bool answers(int function);

  // The banks linked to an account (the demonstration banks when first asked).
  std::vector<LinkedBank> banks(const std::string& account);
  void setBanks(const std::string& account, std::vector<LinkedBank> banks);
  std::vector<BankTransferRecord> transfers(const std::string& account);
  // A bank password stored as a fresh salted hash.
  static LinkedBank withPassword(LinkedBank bank, const std::string& password);

  Fields answer(int function, const GatewayRequest& request, const GatewayAccount& account);

 private:
  std::vector<LinkedBank>& banksOf(const std::string& account);
  Fields answerBanks(const GatewayRequest& r, const GatewayAccount& a);
  Fields answerTransfer(const GatewayRequest& r, const GatewayAccount& a);
  Fields answerBalance(const GatewayRequest& r, const GatewayAccount& a);
  Fields answerRecords(const GatewayRequest& r, const GatewayAccount& a);
  Fields answerDeliveries(const GatewayRequest& r, const GatewayAccount& a);
  Fields answerWinnings(const GatewayRequest& r, const GatewayAccount& a);

  TradeGatewayBook& book_;
  std::mutex mutex_;
  std::map<std::string, std::vector<LinkedBank>> banks_;
  std::map<std::string, std::vector<BankTransferRecord>> transfers_;
  uint64_t nextSerial_ = 70000001;
};

}  // namespace quillon::tradegateway
