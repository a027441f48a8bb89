// The account replies of service 207 and the order results read from 3004 bodies: empty data,
// numbers given as texts, lists with stray elements, dates and single-precision amounts; and
// the rules the payment and recharge pages share (amount, recent games, compressed order, pay
// page address and its markers, project address).
#include "YRKLTAccountReplies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Base64.h"
#include "DLCommonFunc.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/Json.h"
#include "YRKLTAccountRequests.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTReplyTestSupport.h"

namespace yrk {
namespace YRKLTAccountReplies_test {

fnd::Value parse(const std::string& body) { return test::parseLotteryReplies(body); }

// Wraps one header and one data text into an array of a single reply and gives it back as T. Null
// means that the number of replies was not 1 or that the registry made another class, so tests
// assert the pointer before reading it. Both texts are pasted in raw and have to be valid JSON.
template <class T>
std::shared_ptr<T> one(const std::string& header, const std::string& data) {
  // The typed zero picks the element by index; a bare 0 could also be taken for a null key
  // pointer.
  const fnd::Value list = parse(R"([{"header":)" + header + R"(,"data":)" + data + "}]");
  return list.count() == 1 ? list[int64_t{0}].objectAs<T>() : nullptr;
}

TEST(LotteryAccountReplies, AccountInfoFromMissingOddAndTextNumbers) {
  // An array where the object belongs: the reply still carries an account, filled with defaults.
  auto empty = one<YRKLTInterface207SubType100>(R"({"service":207,"type":100,"error":"0"})", "[1,2]");
  ASSERT_TRUE(empty && empty->accountInfo);
  EXPECT_EQ(empty->accountInfo->userName, "");
  EXPECT_EQ(empty->accountInfo->realAmt, 0);
  EXPECT_FALSE(empty->accountInfo->lotterId) << "no lottery id without a number";

  // The ids walk through the branches of decimalId. 9007199254740993 is 2^53 + 1, which a double
  // would round to ...992; 18446744073709551615 fits uint64_t only; 1e300 is a number no integer
  // type here can hold, and "abc" is no number at all. In the other columns a text that holds no
  // number counts 0 coins, and a flag of 2 is as true as 1.
  struct Row {
    const char* data;
    std::optional<std::string> lotterId;
    uint64_t coins;
    bool mobileBound;
  } rows[] = {
      {R"({"nlotterid":10086,"CoinAmt":"25","IsMbBound":1})", "10086", 25, true},
      {R"({"nlotterid":"10086","CoinAmt":25,"IsMbBound":2})", "10086", 25, true},
      {R"({"nlotterid":"abc","CoinAmt":"x","IsMbBound":0})", std::nullopt, 0, false},
      {R"({"nlotterid":9007199254740993})", "9007199254740993", 0, false},
      {R"({"nlotterid":18446744073709551615})", "18446744073709551615", 0, false},
      {R"({"nlotterid":1e300})", std::nullopt, 0, false},
  };
  for (const auto& row : rows) {
    auto r = one<YRKLTInterface207SubType100>(R"({"service":207,"type":100,"error":"0"})", row.data);
    // The message names the row's data, as the rows share one header.
    ASSERT_TRUE(r && r->accountInfo) << row.data;
    EXPECT_EQ(r->accountInfo->lotterId, row.lotterId) << row.data;
    EXPECT_EQ(r->accountInfo->coinAmt, row.coins) << row.data;
    EXPECT_EQ(r->accountInfo->isMbBound, row.mobileBound) << row.data;
  }
  auto full = one<YRKLTInterface207SubType100>(R"({"service":207,"type":100,"error":"0"})",
                                               R"({"RealAmt":12.5,"SafeLevel":3,"lotterid":"小彩","UserName":"u"})");
  EXPECT_EQ(full->accountInfo->realAmt, 12.5);
  EXPECT_EQ(full->accountInfo->safeLevel, 3);
  EXPECT_EQ(full->accountInfo->nickName, "小彩") << "\"lotterid\" is the nickname";
}

TEST(LotteryAccountReplies, RecordAndFundListsSkipStrayElementsAndKeepOrder) {
  // Four elements, one of them the stray 7, so three records remain in the order a, b, c. The
  // second date has no time and the last amount is beyond a float's range.
  auto records = one<YRKLTInterface207SubType112>(
      R"({"service":207,"type":112,"error":"0"})",
      R"({"account":{"RealAmt":3},"total":3,"list":[{"ProjectId":"a","CreateDate":"2016-05-01 12:30:00",
          "ProjectAmount":1234567.89},7,{"ProjectId":"b","CreateDate":"2016-05-01"},{"ProjectId":"c","BuyedAmount":1e300}]})");
  ASSERT_TRUE(records && records->recordList);
  ASSERT_EQ(records->recordList->size(), 3u);
  EXPECT_EQ(records->recordType, 0) << "the page sets the record type";
  EXPECT_EQ(records->accountInfo->realAmt, 3);
  // These refer into the list owned by records, so records has to outlive them.
  const auto& a = *records->recordList->at(0);
  const auto& b = *records->recordList->at(1);
  EXPECT_EQ(a.projectId, "a");
  EXPECT_EQ(b.projectId, "b");
  ASSERT_TRUE(a.buyDate);
  // Formatting back with the same pattern keeps the test independent of the machine's time zone;
  // comparing with a fixed moment would not.
  EXPECT_EQ(fnd::DateFormatter::format(*a.buyDate, "yyyy-MM-dd HH:mm:ss"), "2016-05-01 12:30:00")
      << "the moment the text names in the device's time zone";
  EXPECT_FALSE(b.buyDate) << "a date without its time is no buy date";
  EXPECT_EQ(b.createDate(), "2016-05-01");
  // The nearest float is 1234567.875. The next check makes sure that the rounding really took
  // place, as a plain double would still equal 1234567.89.
  EXPECT_EQ(a.projectAmount, static_cast<double>(1234567.89f)) << "amounts are kept at single precision";
  EXPECT_NE(a.projectAmount, 1234567.89);
  EXPECT_EQ(records->recordList->at(2)->buyedAmount, 0) << "an amount no float can hold is none";

  // This data has no "account" either, and the account is still expected to be there, with its
  // defaults.
  auto none = one<YRKLTInterface207SubType101>(R"({"service":207,"type":101,"error":"0"})", R"({"list":[]})");
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->amountDetailInfo) << "an empty list is none, not an empty list";
  ASSERT_TRUE(none->accountInfo);

  // The stray "x" is skipped and the amount given as the text "100" is read as a number.
  auto funds = one<YRKLTInterface207SubType101>(
      R"({"service":207,"type":101,"error":"0"})",
      R"({"total":2,"list":[{"Amount":-4,"InsertTime":"2026-12-28 10:00:00"},"x",{"Amount":"100"}]})");
  ASSERT_TRUE(funds && funds->amountDetailInfo);
  ASSERT_EQ(funds->amountDetailInfo->size(), 2u);
  EXPECT_EQ(funds->amountDetailInfo->at(1)->amount, 100);
  EXPECT_EQ(funds->amountDetailInfo->at(0)->ActualAmount, 0);
  // The total is the server's own figure, read from "total" and not counted from the list.
  EXPECT_EQ(funds->total, 2u);
}

// Tokens and order results arrive under many type numbers, and each has to come out as the one
// class that parses it. These cases fail when an alias is missing from
// registerAccountReplyClasses.
TEST(LotteryAccountReplies, TokenAndOrderResultsIncludingPerGameForms) {
  // The plain form, then game 1 and game 121: 1 * 1000 + 114 and 121 * 1000 + 114.
  for (const char* type : {"114", "1114", "121114"}) {
    auto token = one<YRKLTInterface207SubType114>(std::string(R"({"service":207,"error":"0","type":)") + type + "}",
                                                  R"({"buytoken":"T1","CoinAmt":"25","RealAmt":12.5})");
    ASSERT_TRUE(token) << type;
    EXPECT_EQ(token->buytoken, "T1");
    EXPECT_EQ(token->coinAmt, 25);
    EXPECT_EQ(token->realAmt, 12.5);
  }
  // One case for each way to the result class: the digital games' name 204/1102, the fixed names
  // 208/142, 200/125102 and 200/1127102, and 202/131102, which comes from the row {131, 202} of
  // the games table.
  for (const char* item : {R"({"service":204,"type":1102,"error":"0"})", R"({"service":208,"type":142,"error":"0"})",
                           R"({"service":202,"type":131102,"error":"0"})", R"({"service":200,"type":125102,"error":"0"})",
                           R"({"service":200,"type":1127102,"error":"0"})"}) {
    auto result = one<YRKLTInterface200SubType121102>(item, R"({"projectid":"P7","url":"https://h/p?id=P7"})");
    ASSERT_TRUE(result) << item;
    EXPECT_EQ(result->projectid, "P7");
    EXPECT_EQ(result->projectUrl, "https://h/p?id=P7");
  }
  // The server writes the id as a number: read as its decimal text.
  auto numbered = one<YRKLTInterface200SubType121102>(R"({"service":206,"type":204102,"error":"0"})",
                                                      R"({"projectid":100002,"url":"https://h/p?id=100002"})");
  ASSERT_TRUE(numbered);
  EXPECT_EQ(numbered->projectid, "100002");
}

// Amounts stay texts so that "98.50" keeps its last zero, while the number 100 becomes "100". The
// extra "ActualAmount" is there to show that a key in other letter case is not taken.
TEST(LotteryAccountReplies, WithdrawalCarriesItsAmountsAsTexts) {
  auto done = one<YRKLTInterface207SubType120>(R"({"service":207,"type":120,"error":"0"})",
                                               R"({"amount":100,"actualamount":"98.50","ActualAmount":1})");
  ASSERT_TRUE(done);
  EXPECT_EQ(done->amount, "100");
  EXPECT_EQ(done->actualAmount, "98.50") << "the key is all lower case";
  // A refusal has null data: the parser returns early and the amounts stay empty, while the
  // message comes from the header.
  auto refused = one<YRKLTInterface207SubType120>(R"({"service":207,"type":120,"error":"3","msg":"密码错误"})", "null");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->amount, "");
  EXPECT_EQ(refused->errmsg(), "密码错误");
}

TEST(LotteryAccountReplies, PayoutAccountsBanksAndProvinces) {
  // A single account sent as an object is not treated as a list of one.
  auto wrongKind = one<YRKLTInterface207SubType122>(R"({"service":207,"type":122,"error":"0"})",
                                                    R"({"BankId":"1","BankName":"b"})");
  ASSERT_TRUE(wrongKind);
  EXPECT_FALSE(wrongKind->accountList) << "the accounts come as an array";
  // A numeric id becomes text, the stray "x" is dropped, and the second account lacks a name and
  // number but is still listed.
  auto accounts = one<YRKLTInterface207SubType122>(
      R"({"service":207,"type":122,"error":"0"})",
      R"([{"BankId":7,"BankName":"工商银行","BankAccountNo":"6222****0001","IsBank":1},"x",{"BankId":"8","IsBank":0}])");
  ASSERT_TRUE(accounts && accounts->accountList);
  ASSERT_EQ(accounts->accountList->size(), 2u);
  EXPECT_EQ(accounts->accountList->at(0)->bankId, "7");
  EXPECT_EQ(accounts->accountList->at(0)->bankAccountNo, "6222****0001");
  EXPECT_TRUE(accounts->accountList->at(0)->isBank);
  EXPECT_FALSE(accounts->accountList->at(1)->isBank);

  // The provinces cover the shapes of "citys": a list with one object and a stray 3, no key, a
  // list without any object, and an object in place of the list. All four provinces are kept, but
  // only the first has cities.
  auto lists = one<YRKLTInterface207SubType129>(
      R"({"service":207,"type":129,"error":"0"})",
      R"({"banks":[{"BankCode":"ICBC","BankName":"工商银行"}],"provinces":[
          {"Id":"11","Name":"北京","citys":[{"Id":"1101","Name":"北京市"},3]},
          {"Id":"12","Name":"天津"},{"Id":"13","Name":"河北","citys":[1,2]},{"Id":"14","citys":{"Id":"1"}}]})");
  ASSERT_TRUE(lists && lists->bankList && lists->provinceList);
  EXPECT_EQ(lists->bankList->front()->bankCode, "ICBC");
  ASSERT_EQ(lists->provinceList->size(), 4u);
  const auto& beijing = *lists->provinceList->at(0);
  ASSERT_TRUE(beijing.citys);
  ASSERT_EQ(beijing.citys->size(), 1u);
  EXPECT_EQ(beijing.citys->front()->cityId, "1101");
  for (size_t i = 1; i < 4; ++i) EXPECT_FALSE(lists->provinceList->at(i)->citys) << "province " << i;

  namespace CF = YRKLTInterfaceCommonFunc;
  // Called directly, without a reply around them: a list with no object and a nil value both give
  // null.
  EXPECT_FALSE(CF::getBankStateList(fnd::json::parse("[1,2]")));
  EXPECT_FALSE(CF::getBankCityList(fnd::Value()));
  // A new struct on the stack, as the function writes only when it is given an object. The switch
  // arrives as the text "1" and is stored as a number.
  YRKLTPushSettingsInfo info;
  CF::setYRKLTPushSettingsInfo(fnd::json::parse(R"({"remind_game_over":"1","remind_lottery_result":{"1":0}})"), info);
  EXPECT_EQ(info.remind_game_over, 1);
  EXPECT_EQ(info.remind_lottery_result["1"].intValue(), 0);
  EXPECT_TRUE(info.remind_lottery_result.isDictionary());
}

namespace AR = YRKLTAccountRequests;

// The switches come as texts or numbers. The team table is an object and is kept as received; the
// user table is an array and is dropped.
TEST(LotteryAccountReplies, PushSettingsFromObjectTextsOrNothing) {
  auto on = one<YRKLTInterface207SubType139>(
      R"({"service":207,"type":139,"error":"0"})",
      R"({"remind_win":"1","remind_star":300,"remind_top_205":1,"remind_star_team":{"12":1},"remind_star_user":[1]})");
  ASSERT_TRUE(on && on->pushInfo);
  EXPECT_EQ(on->pushInfo->remind_win, 1);
  EXPECT_EQ(on->pushInfo->remind_top_205, 1);
  EXPECT_EQ(on->pushInfo->remind_star_team["12"].intValue(), 1);
  EXPECT_TRUE(on->pushInfo->remind_star_user.isNil()) << "a table that is no object is none";
  // With an array as the data the settings object still exists, and its switches read 0.
  auto none = one<YRKLTInterface207SubType139>(R"({"service":207,"type":139,"error":"0"})", "[]");
  ASSERT_TRUE(none && none->pushInfo);
  EXPECT_EQ(none->pushInfo->remind_top_205, 0);
}

// Follows an order from the amount to pay, through the list of recent games, to the packed
// request.
TEST(LotteryPaymentRules, AmountRecentGamesAndCompressedOrder) {
  YRKLTRequestOrderData order;
  // With the default buy type the total of 8 is due. Type 2 adds the two texts instead, 3.5 + 1.25
  // = 4.75, and leaves the total out.
  order.totalAmount = 8;
  order.firstBuyAmmount = "3.5";
  order.aInitFillAmount = "1.25";
  EXPECT_EQ(AR::amountToPay(order), 8);
  order.proejctBuyTypeId = 2;
  EXPECT_EQ(AR::amountToPay(order), 4.75) << "buy type 2 pays the first purchase and the initial fill";

  std::vector<std::string> recent;
  // Newest first. Three games leave two entries, as related games share one: 128 is listed as 127
  // and 133 as 135.
  for (const char* game : {"122", "133", "128"}) recent = AR::foldRecentLotteries(recent, game);
  EXPECT_EQ(recent, (std::vector<std::string>{"127", "135"}));
  // The list holds four. Starting from 127, 135, adding 1 and 2 fills it; 113, listed as 111, then
  // pushes out 135, and 4 pushes out 127.
  for (const char* game : {"1", "2", "113", "4"}) recent = AR::foldRecentLotteries(recent, game);
  EXPECT_EQ(recent, (std::vector<std::string>{"4", "111", "2", "1"})) << "a fifth game pushes the oldest out";
  // A game already in the list is not entered twice.
  EXPECT_EQ(AR::foldRecentLotteries({"4"}, "4"), std::vector<std::string>{"4"});

  YRKLTRequestOrderData bet;
  bet.type = 1102;
  bet.gameTypeId = "1";
  bet.totalAmount = 2;
  // The quote inside the token shows whether texts are escaped when the order is written as JSON;
  // unescaped, it would end the string early and the parse below would fail.
  bet.buytoken = "T\"1";
  const auto object = AR::compressedOrderObject(204, bet);
  ASSERT_TRUE(object);
  // The rest undoes the packing step by step: parse the outer object, decode its Base64 data,
  // inflate the gzip bytes and parse the order inside.
  const fnd::Value item = fnd::json::parse(*object);
  EXPECT_EQ(item["header"]["service"].str(), "204");
  EXPECT_EQ(item["header"]["iszip"].str(), "1");
  EXPECT_EQ(item["header"]["isSecret"].str(), "0");
  const std::string b64 = item["data"].str();
  // Some Base64 encoders break long output into lines; here it has to be a single line.
  EXPECT_EQ(b64.find('\n'), std::string::npos);
  const fnd::Bytes packed = Base64::dataFromBase64String(b64);
  // A gzip stream starts with the byte 0x1f. The size is tested first so that an empty result
  // fails the check and is not indexed.
  ASSERT_EQ(packed.size() > 2 ? packed[0] : 0, 0x1f) << "gzip";
  const auto inflated = DLCommonFunc::uncompressZippedData(packed);
  ASSERT_TRUE(inflated);
  const std::string text(inflated->begin(), inflated->end());
  const fnd::Value opened = fnd::json::parse(text);
  ASSERT_TRUE(opened.isDictionary()) << "the compressed text is one JSON object: " << text;
  EXPECT_EQ(opened["buytoken"].str(), "T\"1");
  EXPECT_EQ(opened["totalAmount"].intValue(), 2);
}

TEST(LotteryRechargeRules, PayPageMarkersAddressAndProjectHosts) {
  // Rows come in pairs that differ in little. "pay.success" counts only together with r=pay,
  // ltRechargeResult only with the value 0, not 1 or empty, and "success%20no" shows that result
  // is compared whole and not by its beginning.
  struct Row {
    const char* url;
    bool done;
  } rows[] = {
      {"quillon://x?depositId=9", true},
      {"quillon://x?a=1&result=success", true},
      {"quillon://x?r=pay&result=pay.success", true},
      {"quillon://x?result=pay.success", false},
      {"quillon://x?ltRechargeResult=0", true},
      {"quillon://x?ltRechargeResult=1", false},
      {"quillon://x?ltRechargeResult=", false},
      {"quillon://x", false},
      {"quillon://x?result=success%20no", false},
  };
  for (const auto& row : rows) EXPECT_EQ(AR::rechargeFinished(row.url), row.done) << row.url;

  // The account "a&b=c" has to arrive as one value: unescaped, the address would carry a separate
  // parameter b.
  const std::string address = AR::webPayAddress("https://h/lottery/index.php", "a&b=c", "100", 2, "quillon");
  EXPECT_EQ(address, "https://h/lottery/index.php?r=pay&yrkaccount=a%26b%3Dc&paymoney=100&paytype=2&callbackurl=quillon")
      << "values cannot add parameters of their own";

  // An address opens only with https and a host from this list; plain http, another host or an
  // empty text gives none. The accepted one already has a query, so the callback is joined with
  // "&".
  const std::vector<std::string> hosts{"127.0.0.1"};
  EXPECT_EQ(AR::projectOpenAddress("https://127.0.0.1/p?id=1", "quillon", hosts), "https://127.0.0.1/p?id=1&callbackurl=quillon");
  EXPECT_FALSE(AR::projectOpenAddress("http://127.0.0.1/p?id=1", "quillon", hosts));
  EXPECT_FALSE(AR::projectOpenAddress("https://evil.example/p?id=1", "quillon", hosts));
  EXPECT_FALSE(AR::projectOpenAddress("", "quillon", hosts));
}

}  // namespace YRKLTAccountReplies_test
}  // namespace yrk
