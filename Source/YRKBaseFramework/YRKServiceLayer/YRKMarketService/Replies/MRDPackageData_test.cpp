// Reply classes parsed from hand-made packets: the parse contract, the container reply and the
// server, code-table and system packets.
#include "MRDNormalDataResult1.h"
#include "MRDPackageData1000.h"
#include "MRDPackageData1003.h"
#include "MRDPackageData2947.h"
#include "MRDPackageData2954.h"
#include "MRDPackageData2956.h"
#include "MRDPackageData2963.h"
#include "MRDPackageData2965.h"
#include "MRDPackageData2972.h"
#include "MRDPackageData2986.h"
#include "MRDSimplyResult.h"
#include "YRKMarketReplyClasses.h"
#include "ReplyTestSupport.h"

#include "CMLogMessage.h"
#include "DLCommonFunc.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace MRDPackageData_test {

using fnd::Bytes;
using fnd::Value;
using yrk::DLCommonFunc;
using namespace yrk;

using yrk::test::packet;

// Builds a reply of type T and parses the packet into it. The request parameters are set before
// the parse because some replies, such as 2956, depend on them. The header length is taken from
// the packet itself, so packets with a longer header need no other helper. A wrong result is
// reported with EXPECT, and the reply is still returned for further checks.
template <class T>
std::shared_ptr<T> parsed(const Bytes& pkt, uint32_t expectResult = 1, Value params = Value()) {
  auto reply = std::make_shared<T>();
  reply->setRequestParams(std::move(params));
  EXPECT_EQ(reply->parseFromData(pkt, static_cast<uint32_t>(DLCommonFunc::getPackageHeaderLengthByData(pkt))),
            expectResult);
  return reply;
}

// Captures the console logger for one test.
class LogCapture {
 public:
  LogCapture() {
    // The sink holds a pointer to this object, so the capture has to stay in place, unmoved, until
    // its destructor runs.
    CMLogSetSink([this](std::string_view block) { text_ += block; });
  }
  // Replaces the sink with an empty one, so that a later log line does not write into a destroyed
  // string.
  ~LogCapture() { CMLogSetSink({}); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// The message must name the class the object really has, which tells a maintainer which subclass
// lacks its override. Another exception type would not be caught here and would fail the test.
TEST(MRDReplyContract, BaseParseFailsLoudlyNamingTheClass) {
  MRDNormalDataResult1 list;
  try {
    list.parseFromData(packet(2955, {1}), 7);
    FAIL() << "no exception";
  } catch (const std::logic_error& e) {
    EXPECT_EQ(std::string(e.what()), "在MRDNormalDataResult1的子类中必须override:parseFromData:headerLen:方法");
  }
}

// Asking a subclass for its empty instance without naming it must not compile.
template <class C>
concept MakesUnnamedDefault = requires { C::defaultResponseData(); };
static_assert(!MakesUnnamedDefault<MRDPackageData2947>);

TEST(MRDReplyContract, DefaultResponseDataIsAnEmptyInstanceOfTheClassAsked) {
  // The class is named as a template argument, and className confirms that the instance is of that
  // class and not of the base.
  auto container = YRKMarketResponseDataBase::defaultResponseData<MRDPackageData3001>();
  ASSERT_TRUE(container);
  EXPECT_EQ(std::string(container->className()), "MRDPackageData3001");
  EXPECT_EQ(container->reqTag(), 0);
  EXPECT_TRUE(container->requestParams().isNil());
  EXPECT_FALSE(container->retData().has_value());
  // A new instance each time.
  EXPECT_NE(YRKMarketResponseDataBase::defaultResponseData<MRDSimplyResult>(),
            YRKMarketResponseDataBase::defaultResponseData<MRDSimplyResult>());
}

// The first body byte is the result: 0 accepts the reply and the bytes after it become retData,
// any other value tried here refuses it.
TEST(MRDReplyContract, ContainerReplyByResultByte) {
  LogCapture log;
  auto ok = parsed<MRDPackageData3001>(packet(3001, {0}));
  EXPECT_EQ(ok->resultVal(), 0);
  // With nothing after the result byte, retData is without a value, not an empty buffer.
  EXPECT_FALSE(ok->retData().has_value());

  auto withData = parsed<MRDPackageData2972>(packet(2972, {0, 0x0A, 0x0B}));
  ASSERT_TRUE(withData->retData().has_value());
  EXPECT_EQ(*withData->retData(), (Bytes{0x0A, 0x0B}));

  // Checked before the refused packet is parsed, since this shows that the two accepted replies
  // logged nothing.
  EXPECT_TRUE(log.text().empty());
  // The parse returns 0, yet resultVal keeps the byte 1, and the same number ends the logged error
  // text.
  auto refused = parsed<MRDPackageData3005>(packet(3005, {1, 9}), 0);
  EXPECT_EQ(refused->resultVal(), 1);
  EXPECT_NE(log.text().find("服务器数据异常：ResponsePackageParserFailed,1"), std::string::npos);
  EXPECT_NE(log.text().find("[ERROR]"), std::string::npos);
}

TEST(MRDReplyContract, ShortBodiesReadAsZeroAndStillSucceed) {
  EXPECT_EQ(parsed<MRDSimplyResult>(packet(2903, {}))->resultCode(), 0);
  // The single byte is read as signed: 0xFE is 254, and 254 - 256 = -2.
  EXPECT_EQ(parsed<MRDPackageData2908>(packet(2908, {0xFE}))->resultCode(), -2);
  // Three bytes cannot fill the 32-bit info code. It reads as 0, not as the 1 that the bytes
  // present would suggest, and so does the session id after it.
  auto session = parsed<MRDPackageData2986>(packet(2986, {1, 0, 0}));
  EXPECT_EQ(session->infoCode(), 0);
  EXPECT_EQ(session->sessionId(), 0u);
  // The year is little-endian: 0x07E9 = 7 x 256 + 233 = 2025. The month is there, the day is
  // missing and reads 0.
  auto time = parsed<MRDPackageData2963>(packet(2963, {0xE9, 0x07, 12}));
  EXPECT_EQ(time->year(), 2025);
  EXPECT_EQ(time->month(), 12);
  EXPECT_EQ(time->day(), 0);
}

TEST(MRDReplyClasses, EveryDataTypeIsFoundByNameWithItsBase) {
  fnd::ClassRegistry registry;
  registerMarketReplyClasses(registry);
  registerMarketReplyClasses(registry);  // twice is harmless
  // A class missing from the registration, or registered under another name, fails here with its
  // name in the trace.
  for (int type : {1000, 1003, 2903, 2907, 2908, 2947, 2954, 2956, 2957, 2963, 2965,
                   2972, 2986, 3000, 3001, 3003, 3004, 3005, 3007, 3008, 3009}) {
    const std::string name = "MRDPackageData" + std::to_string(type);
    SCOPED_TRACE(name);
    auto reply = registry.createAs<YRKMarketResponseDataBase>(name);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->className(), name);
  }
  EXPECT_TRUE(registry.isSubclassOf("MRDPackageData3004", "MRDCommonInterfaceDataInfo"));
  EXPECT_TRUE(registry.isSubclassOf("MRDPackageData3008", "MRDPackageData2972"));
  // 3008 descends from 2972, and that line does not lead to MRDCommonInterfaceDataInfo, unlike the
  // line of 3004.
  EXPECT_FALSE(registry.isSubclassOf("MRDPackageData3008", "MRDCommonInterfaceDataInfo"));
  EXPECT_TRUE(registry.isSubclassOf("MRDPackageData2965", "MRDNormalDataResult1"));
  EXPECT_FALSE(registry.contains("MRDPackageData2999"));
}

// Encodes a string with the project's own writer, so the packets do not spell out the string
// format by hand.
Bytes stringField(const std::string& s) {
  Bytes b;
  DLCommonFunc::writeString(b, s);
  return b;
}

void append(Bytes& to, const Bytes& more) { to.insert(to.end(), more.begin(), more.end()); }

TEST(MRDPackageData1000, DispatchAnswerFieldsAndEmptyLists) {
  // The writes below follow the body order exactly; there are no field marks, so a field added or
  // dropped shifts everything after it. Each list starts with its 16-bit count.
  Bytes body;
  DLCommonFunc::writeShort(body, 2);
  append(body, stringField("127.0.0.1:9100"));
  append(body, stringField("127.0.0.1:9101"));
  DLCommonFunc::writeShort(body, 0);  // no trade servers
  append(body, stringField("通知"));
  append(body, stringField("2.0"));
  append(body, stringField("http://127.0.0.1/d"));
  append(body, {0, 5, 1, 0xFD});  // alert update, force update (any non-zero), alert login, operators IP
  DLCommonFunc::writeShort(body, 30);
  append(body, stringField("更新"));
  DLCommonFunc::writeShort(body, -3);
  DLCommonFunc::writeByte(body, 4);
  DLCommonFunc::writeShort(body, 1);
  append(body, stringField("127.0.0.1:9200"));
  DLCommonFunc::writeShort(body, 2);  // two server groups, the second empty
  DLCommonFunc::writeIntNum(body, 1);
  DLCommonFunc::writeShort(body, 1);
  append(body, stringField("127.0.0.1:9300"));
  DLCommonFunc::writeIntNum(body, 2);
  DLCommonFunc::writeShort(body, 0);

  auto r = parsed<MRDPackageData1000>(packet(1000, body));
  ASSERT_TRUE(r->hqserverAddrlist().has_value());
  EXPECT_EQ(*r->hqserverAddrlist(), (std::vector<std::string>{"127.0.0.1:9100", "127.0.0.1:9101"}));
  EXPECT_FALSE(r->wtserverAddrlist().has_value());  // none, not empty
  EXPECT_EQ(r->noticeText(), "通知");
  EXPECT_EQ(r->freshVersionNum(), "2.0");
  EXPECT_EQ(r->downloadAddrs(), "http://127.0.0.1/d");
  EXPECT_FALSE(r->isAlertUpdate());
  EXPECT_TRUE(r->isForceUpdate());
  EXPECT_TRUE(r->isAlertLogin());
  // The last of the four bytes above is read as signed: 0xFD is 253, and 253 - 256 = -3.
  EXPECT_EQ(r->operatorsIP(), -3);
  EXPECT_EQ(r->statInfoInterval(), 30);
  EXPECT_EQ(r->updateNotice(), "更新");
  EXPECT_EQ(r->crc(), -3);
  EXPECT_EQ(r->tipType(), 4);
  ASSERT_TRUE(r->scheduleAddrList().has_value());
  EXPECT_EQ(r->scheduleAddrList()->at(0), "127.0.0.1:9200");
  // Two groups were sent, but group 2 has no address and is left out, so only the key 1 remains.
  EXPECT_EQ(r->serverDict().count(), 1u);
  EXPECT_EQ(r->serverDict().get(1)[0].str(), "127.0.0.1:9300");

  // A six-byte answer: nothing at all, still taken.
  auto empty = parsed<MRDPackageData1000>(Bytes{0x7B, 0xE8, 0x03, 0, 0, 0});
  EXPECT_FALSE(empty->hqserverAddrlist().has_value());
  // Without any group data the dictionary is absent, not an empty one.
  EXPECT_TRUE(empty->serverDict().isAbsent());
}

TEST(MRDPackageData1003, BrokerNamesIdsAndAddressTypes) {
  Bytes body;
  DLCommonFunc::writeShort(body, 12);  // crc
  DLCommonFunc::writeShort(body, 2);
  // Name and id travel in one string. The part before '#' is the name, and of "1234X" the last
  // character is dropped, giving the id "1234".
  append(body, stringField("甲证券#1234X"));
  append(body, {'J'});
  DLCommonFunc::writeShort(body, 2);
  // Two properties of two bytes each, (3, 1) and (7, 44). The 44 of the second one is what
  // securityIdDic holds for this name.
  append(body, {3, 1, 7, 44});
  DLCommonFunc::writeShort(body, 3);
  for (auto [host, type] :
       std::vector<std::pair<std::string, int>>{{"127.0.0.21", 1}, {"127.0.0.22", 3}, {"127.0.0.23", 2}}) {
    append(body, stringField(host));
    DLCommonFunc::writeShort(body, 8000);
    // The last byte is the address type: 1 goes to the wt list, 2 to the hq list, and 3 to
    // neither. The type-3 entry stands in the middle so that a wrong skip would spoil the third
    // address.
    append(body, {1, static_cast<uint8_t>(type)});
  }
  // The second entry has no '#', so its id is empty, and no properties, so it gets no entry in
  // securityIdDic.
  append(body, stringField("乙证券"));
  append(body, {'Y'});
  DLCommonFunc::writeShort(body, 0);
  DLCommonFunc::writeShort(body, 0);

  auto r = parsed<MRDPackageData1003>(packet(1003, body));
  EXPECT_EQ(r->crc(), 12);
  ASSERT_EQ(r->securityList().size(), 2u);
  const auto& first = *r->securityList()[0];
  EXPECT_EQ(first.name(), "甲证券");
  EXPECT_EQ(first.targetcomp_id(), "1234");
  EXPECT_EQ(first.firstLetter(), 'J');
  ASSERT_EQ(first.extendPropertyData().size(), 2u);
  // The type-3 address is read and dropped; the one after it is read correctly.
  ASSERT_EQ(first.wtAddressList().size(), 1u);
  EXPECT_EQ(first.wtAddressList()[0]->address(), "127.0.0.21");
  ASSERT_EQ(first.hqAddressList().size(), 1u);
  EXPECT_EQ(first.hqAddressList()[0]->address(), "127.0.0.23");
  EXPECT_EQ(first.hqAddressList()[0]->port(), 8000);
  const auto& second = *r->securityList()[1];
  EXPECT_EQ(second.name(), "乙证券");
  EXPECT_EQ(second.targetcomp_id(), "");
  EXPECT_EQ(r->securityIdDic().count(), 1u);
  EXPECT_EQ(r->securityIdDic()["甲证券"].intValue(), 44);
}

TEST(MRDPackageData2947, PromptIdKeptAsItsLowByte) {
  Bytes body;
  DLCommonFunc::writeUnsignedShort(body, 2);
  // 300 is 0x012C; the low byte 0x2C is 44.
  DLCommonFunc::writeShort(body, 300);
  append(body, stringField("一"));
  // 0x80 is the smallest value whose low byte turns negative as a signed 8-bit number: 128 - 256 =
  // -128.
  DLCommonFunc::writeShort(body, 0x80);
  append(body, stringField("二"));
  auto r = parsed<MRDPackageData2947>(packet(2947, body));
  auto prompts = r->prompts();
  ASSERT_EQ(prompts.size(), 2u);
  EXPECT_EQ(prompts[0]->prmpt_infoid(), 44);
  EXPECT_EQ(prompts[0]->prmpt_data(), "一");
  EXPECT_EQ(prompts[1]->prmpt_infoid(), -128);
}

TEST(MRDPackageData2965, ValuesBoxedInOrder) {
  // The bytes 3, 0 are the 16-bit count; the three values after it are signed bytes, so 0xFF
  // becomes -1.
  auto r = parsed<MRDPackageData2965>(packet(2965, {3, 0, 1, 0xFF, 7}));
  ASSERT_EQ(r->resultData().count(), 3u);
  EXPECT_EQ(r->resultData()[1].intValue(), -1);
  EXPECT_EQ(r->resultData()[2].intValue(), 7);
}

// The body of a code list reply: high half of the packed size, unpacked size, version, count,
// then the list (packed with zlib when asked).
Bytes codeListBody(int32_t version, const std::vector<std::vector<std::string>>& rows, bool compress) {
  // The strings follow each other without row marks, so the reader has to know that three make one
  // row.
  Bytes list;
  for (const auto& row : rows)
    for (const auto& f : row) DLCommonFunc::writeString(list, f);
  Bytes packed = list;
  if (compress) {
    // compressBound gives the largest size the packed list can need. compress2 then writes the
    // real size back, and the second resize cuts the buffer to it.
    uLongf size = compressBound(static_cast<uLong>(list.size()));
    packed.resize(size);
    compress2(packed.data(), &size, list.data(), static_cast<uLong>(list.size()), 9);
    packed.resize(size);
  }
  Bytes body;
  DLCommonFunc::writeUnsignedShort(body, 0);
  // The size before packing, also for a packed list, as the reader needs it to inflate the data.
  DLCommonFunc::writeIntNum(body, static_cast<int32_t>(list.size()));
  DLCommonFunc::writeIntNum(body, version);
  DLCommonFunc::writeShort(body, static_cast<int16_t>(rows.size()));
  append(body, packed);
  return body;
}

TEST(MRDPackageData2956, CodeListPlainAndPacked) {
  const std::vector<std::vector<std::string>> rows = {{"600001", "测试一号", "CSYH"}, {"600002", "测试二号", "CSEH"}};
  // The version held by the client is 0 and the reply brings 77, so the list counts as new and is
  // delivered.
  const Value params = Value::dictionary({{"kMarketCode", 1}, {"kCrc", 0}});
  for (bool compress : {false, true}) {
    SCOPED_TRACE(compress ? "packed" : "plain");
    // The flag 4 goes with the packed body and 0 with the plain one; both must give the same
    // dictionary.
    auto r = parsed<MRDPackageData2956>(packet(2956, codeListBody(77, rows, compress), compress ? 4 : 0), 1, params);
    ASSERT_TRUE(r->codeDic().isDictionary());
    EXPECT_EQ(r->codeDic()["kCrc"].intValue(), 77);
    const Value list = r->codeDic()["kMarketCodeList"];
    ASSERT_EQ(list.count(), 2u);
    EXPECT_EQ(list[1]["kSCode"].str(), "600002");
    EXPECT_EQ(list[1]["kSName"].str(), "测试二号");
    EXPECT_EQ(list[1]["kSPinY"].str(), "CSEH");
  }
}

TEST(MRDPackageData2956, CurrentVersionMissingMarketAndBadStream) {
  const std::vector<std::vector<std::string>> rows = {{"1", "a", "b"}};
  // The client already holds version 77: no list, still taken.
  auto current = parsed<MRDPackageData2956>(packet(2956, codeListBody(77, rows, false)), 1,
                                            Value::dictionary({{"kMarketCode", 1}, {"kCrc", 77}}));
  // An absent codeDic with a result of 1 is how a caller tells "nothing new" from a refused reply.
  EXPECT_TRUE(current->codeDic().isAbsent());
  // Without a positive market code the reply is refused.
  parsed<MRDPackageData2956>(packet(2956, codeListBody(77, rows, false)), 0, Value());
  // Market code 0 is refused although the versions 1 and 77 differ, so the market check does not
  // depend on the version.
  parsed<MRDPackageData2956>(packet(2956, codeListBody(77, rows, false)), 0,
                             Value::dictionary({{"kMarketCode", 0}, {"kCrc", 1}}));
  // A packed list that does not inflate reads as empty entries.
  Bytes broken = codeListBody(78, rows, true);
  // The head before the list takes 2 + 4 + 4 + 2 = 12 bytes and the zlib header 2 more, so offset
  // 14 is the first byte of the compressed data.
  broken[14] ^= 0xFF;
  // Cuts into the four-byte checksum that ends a zlib stream, so the stream is incomplete as well
  // as altered.
  broken.resize(broken.size() - 3);
  auto bad = parsed<MRDPackageData2956>(packet(2956, broken, 4), 1, Value::dictionary({{"kMarketCode", 1}}));
  // The entry count comes from the body's head, not from the list, so one entry is still made and
  // its texts are empty.
  ASSERT_EQ(bad->codeDic()["kMarketCodeList"].count(), 1u);
  EXPECT_EQ(bad->codeDic()["kMarketCodeList"][0]["kSCode"].str(), "");
}

TEST(MRDPackageData2954, TextAndVersion) {
  Bytes body;
  DLCommonFunc::writeShort(body, 9);
  append(body, stringField("风险提示"));
  // Only the packet changes: parsed asks it for its header length, so the same body is found two
  // bytes further on or wherever the header ends.
  auto r = parsed<MRDPackageData2954>(packet(2954, body, 0, true));  // a 9-byte header reads the same
  EXPECT_EQ(r->nCrcText(), 9);
  EXPECT_EQ(r->uiTextString(), "风险提示");
}

}  // namespace MRDPackageData_test
