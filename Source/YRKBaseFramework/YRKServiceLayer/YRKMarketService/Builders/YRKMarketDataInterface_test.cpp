// Request records and their body bytes, against hand-made fixtures.
#include "YRKMarketDataInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace YRKMarketDataInterface_test {

using fnd::Bytes;
using fnd::Value;
using yrk::YRKMarketDataInterface;

Bytes bytesOf(std::initializer_list<int> v) {
  Bytes b;
  for (int x : v) b.push_back(static_cast<uint8_t>(x));
  return b;
}

Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A string field: 16-bit length and UTF-8 bytes.
Bytes str(const std::string& s) {
  Bytes b = bytesOf({static_cast<int>(s.size() & 0xFF), static_cast<int>(s.size() >> 8)});
  b.insert(b.end(), s.begin(), s.end());
  return b;
}

std::vector<std::string> keysOf(const Value& record) {
  std::vector<std::string> keys;
  for (const Value& k : record.keys()) keys.push_back(k.str());
  std::sort(keys.begin(), keys.end());
  return keys;
}

TEST(YRKMarketDataInterface, DispatchRequestBodyWithAndWithoutServerKinds) {
  Value withKinds = YRKMarketDataInterface::
      makeRequestSchedulingInfoDeviceIDDeviceTypePaymentUserFlagOperatorsFlagSvrlistIsParserRspData(
          "1.2", "ch", "26", 0, 1, {1, 258}, true);
  EXPECT_EQ(withKinds["reqType"].intValue(), 1000);
  EXPECT_TRUE(withKinds["NeedParserRspData"].boolValue());
  EXPECT_EQ(withKinds["ReqNSData"].bytes(), cat({str("1.2"), str("ch"), str("26"), bytesOf({0, 1}), bytesOf({2, 0}),
                                                 bytesOf({1, 0, 0, 0}), bytesOf({2, 1, 0, 0})}));

  // An empty list ends the body after the two flag bytes, without a count.
  Value noKinds = YRKMarketDataInterface::
      makeRequestSchedulingInfoDeviceIDDeviceTypePaymentUserFlagOperatorsFlagSvrlistIsParserRspData("1.2", "", "26", 0,
                                                                                                    0, {}, false);
  EXPECT_EQ(noKinds["ReqNSData"].bytes(), cat({str("1.2"), str(""), str("26"), bytesOf({0, 0})}));

  Value analysis = YRKMarketDataInterface::
      makeRequestSchedulingInfoDeviceIDDeviceTypeQsNameStr1005Str1016PaymentUserFlagOperatorsFlagSvrlistIsParserRspData(
          "1.2", "ch", "26", "券商", "a", "b", 0, 0, {1}, true);
  EXPECT_EQ(analysis["reqType"].intValue(), 10000);
  EXPECT_EQ(analysis["ReqNSData"].bytes(), cat({str("1.2"), str("ch"), str("26"), str("券商"), str("a"), str("b"),
                                                bytesOf({0, 0, 1, 0, 1, 0, 0, 0})}));
}

TEST(YRKMarketDataInterface, SystemPacketBodiesAndKeys) {
  struct Case {
    const char* name;
    Value record;
    int64_t type;
    Bytes body;
  };
  const std::vector<Case> cases = {
      {"1003", YRKMarketDataInterface::makeRequestSecurityInfo(25, 0x0102, 9, true), 1003, bytesOf({25, 0, 2, 1})},
      {"2954", YRKMarketDataInterface::makeRequestUITextInfo(0, 7, 1, true), 2954, bytesOf({0, 0, 7, 0})},
      {"2956", YRKMarketDataInterface::makeRequestMarketCodeList(2, 0x01020304, 4, true), 2956,
       bytesOf({2, 0, 4, 3, 2, 1})},
      {"2957", YRKMarketDataInterface::makeRequestInfoMinTime("SH600000", 930, 1, true), 2957,
       cat({str("SH600000"), bytesOf({0xA2, 3, 0, 0})})},
      {"2965", YRKMarketDataInterface::makeRequestIndexZDJS("SH000001", -1, 1, true), 2965,
       cat({str("SH000001"), bytesOf({0xFF, 0xFF})})},
      {"2986", YRKMarketDataInterface::makeRequestServerSpecialInfo(1, true), 2986, bytesOf({1, 0, 0, 0})},
      {"2925", YRKMarketDataInterface::makeRequestConnectHeart(0x0807060504030201ull), 2925,
       bytesOf({1, 2, 3, 4, 5, 6, 7, 8})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.record["reqType"].intValue(), c.type);
    EXPECT_EQ(c.record["ReqNSData"].bytes(), c.body);
  }
  // Keys beyond the body.
  EXPECT_EQ(cases[0].record["ReqTag"].intValue(), 9);
  EXPECT_EQ(cases[1].record["ReqParam"].intValue(), 1);
  EXPECT_EQ(cases[2].record["ReqHeaderAttrs"].intValue(), 4);
  EXPECT_EQ(cases[2].record["ReqParam"]["kMarketCode"].intValue(), 2);
  EXPECT_EQ(cases[2].record["ReqParam"]["kCrc"].intValue(), 0x01020304);
  // The heartbeat awaits no answer and is never parsed.
  EXPECT_TRUE(cases[6].record["isNoResponse"].boolValue());
  EXPECT_FALSE(cases[6].record.hasKey("NeedParserRspData"));
}

TEST(YRKMarketDataInterface, NoParamAndPromptRecordsHaveNoBody) {
  EXPECT_EQ(keysOf(YRKMarketDataInterface::makeRequestNoParam(2963, false)),
            (std::vector<std::string>{"NeedParserRspData", "reqType"}));
  Value prompt = YRKMarketDataInterface::makeRequestPromptText(true);
  EXPECT_EQ(prompt["reqType"].intValue(), 2947);
  EXPECT_FALSE(prompt.hasKey("ReqNSData"));
}

TEST(YRKMarketDataInterface, CommonInterfaceResultTagAndParam) {
  const Bytes data = bytesOf({0xAA, 0xBB});
  Value noAnswer = YRKMarketDataInterface::makeRequestCommonInterfaceResultTagHeaderAttrsSendDataReqTagIsParserRspdata(
      3001, 0, 2, data, 5, true);
  EXPECT_TRUE(noAnswer["isNoResponse"].boolValue());
  EXPECT_EQ(noAnswer["ReqNSData"].bytes(), bytesOf({0, 0xAA, 0xBB}));
  EXPECT_EQ(noAnswer["ReqHeaderAttrs"].intValue(), 2);
  // A missing parameter object leaves "ReqParam" out and every other key in.
  EXPECT_EQ(keysOf(noAnswer), (std::vector<std::string>{"NeedParserRspData", "ReqHeaderAttrs", "ReqNSData", "ReqTag",
                                                        "isNoResponse", "reqType"}));

  Value account = YRKMarketDataInterface::makeRequestAccountDataHeaderAttrsSendDataParamReqTagIsParserRspData(
      1, 0, data, Value::dictionary({{"k", 1}}), 7, true);
  EXPECT_EQ(account["reqType"].intValue(), 2972);
  EXPECT_FALSE(account["isNoResponse"].boolValue());
  EXPECT_EQ(account["ReqParam"]["k"].intValue(), 1);
  EXPECT_EQ(account["ReqNSData"].bytes(), bytesOf({1, 0xAA, 0xBB}));
}

TEST(YRKMarketDataInterface, CallerTypedFormsAndStringLengthInBytes) {
  // Three Chinese characters are 9 bytes of UTF-8.
  EXPECT_EQ(YRKMarketDataInterface::requestStkInfoByCode(2940, 3, "浦东金", true)["ReqNSData"].bytes(),
            cat({bytesOf({9, 0}), bytesOf({0xE6, 0xB5, 0xA6, 0xE4, 0xB8, 0x9C, 0xE9, 0x87, 0x91})}));
  EXPECT_EQ(YRKMarketDataInterface::requestLevel2Index(2918, 0, "A", 20250102, 5, true)["ReqNSData"].bytes(),
            cat({str("A"), bytesOf({0xF6, 0xFD, 0x34, 0x01, 5, 0})}));
  EXPECT_EQ(YRKMarketDataInterface::requestMinuteLineLevelIndex(2922, 0, "", 7, true)["ReqNSData"].bytes(),
            bytesOf({0, 0, 7, 0, 0, 0}));
  Value normal = YRKMarketDataInterface::requestNormalStkInfo(2932, 11, "B", 2, 300, false);
  EXPECT_EQ(normal["ReqNSData"].bytes(), cat({str("B"), bytesOf({2, 0, 0x2C, 1, 0, 0})}));
  EXPECT_EQ(normal["reqType"].intValue(), 2932);
  EXPECT_EQ(normal["ReqTag"].intValue(), 11);

  Value items = Value::dictionary({{"1a", normal}});
  Value group = YRKMarketDataInterface::makeVirudRequestData(items, 4, true);
  EXPECT_EQ(group["reqType"].intValue(), 0);
  EXPECT_TRUE(group["virudReqData"].sameAs(items));
}

}  // namespace YRKMarketDataInterface_test
