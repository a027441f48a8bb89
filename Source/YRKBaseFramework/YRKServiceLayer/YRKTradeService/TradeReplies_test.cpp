// Trade replies read from their tag=value bodies: the list cases, single and simple results, the
// registration and login replies, and the table-header store the login fills.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DLCoreDataCommon.h"
#include "Foundation/FileSystem.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Text.h"
#include "Foundation/Uuid.h"
#include "testing/TradeGatewayTestSupport.h"

namespace yrk {
namespace TradeReplies_test {

// A body from its fields, each closed by 0x01.
fnd::Bytes body(std::initializer_list<const char*> fields) {
  // Each field is closed, the last one included: "a=1" and "b=2" give a=1, 0x01, b=2, 0x01. A
  // field with nothing after its "=" still counts as a field, which the list and record markers
  // depend on.
  std::string text;
  for (const char* f : fields) {
    text += f;
    // Appended as a char of its own: in one literal, \x01 followed by the digits of the next tag
    // would be read as one longer hex escape.
    text += '\x01';
  }
  return fnd::Bytes(text.begin(), text.end());
}

// Reads a body in two passes over the same bytes, first the error fields, then the records. The
// charset flag has to be set before both. The 1 expected from parseFromData also holds for
// refusals and undecodable bodies, so callers judge a reply by its fields and not by that return
// value.
template <class T>
std::shared_ptr<T> parse(const fnd::Bytes& data, bool gb18030 = false) {
  auto reply = std::make_shared<T>();
  reply->setIsNewMasterStationTag(gb18030);
  reply->parseErrorDictFromData(data, 29);
  EXPECT_EQ(reply->parseFromData(data, 29), 1u);
  return reply;
}

// Flattens a list to text so that one comparison covers the number, order and content of its
// records: two records give "{a:1,b:2,}{c:3,}", an empty list gives "".
std::string records(const fnd::Value& list) {
  std::string out;
  for (const fnd::Value& r : list.items()) {
    out += "{";
    for (const auto& [k, v] : r.entries()) out += k.stringValue() + ":" + v.stringValue() + ",";
    out += "}";
  }
  return out;
}

TEST(TradeRepliesTest, ListCases) {
  struct Case {
    const char* what;
    fnd::Bytes data;
    const char* expected;  // type/total/records/error code/error text
  };
  // In the expected text "-" stands for an optional that is not set, and no records leave two
  // slashes side by side, as in "11100/0//-2/...". With another version the type stays 0, yet the
  // error text is still reported. In "fields between records", b=2 comes after the end marker of
  // the first record and is still counted to it.
  const Case cases[] = {
      {"one record with a total", body({"8=YRK1.0", "21004=11101", "21000=", "1289=57", "21002=", "1036=600000", "1037=浦发银行", "21003=", "21001="}),
       "11101/57/{1036:600000,1037:浦发银行,}/-/-"},
      {"no total: the records read", body({"8=YRK1.0", "21004=11101", "21000=", "21002=", "1036=1", "21003=", "21001="}),
       "11101/1/{1036:1,}/-/-"},
      {"refusal", body({"8=YRK1.0", "21004=11100", "21008=-2", "21009=交易密码错误"}), "11100/0//-2/交易密码错误"},
      {"another version", body({"8=YRK2.0", "21004=11101", "21009=版本"}), "0/0//-/版本"},
      {"only the marker", body({"8=YRK1.0"}), "0/0//-/-"},
      {"fields between records", body({"8=YRK1.0", "21004=1", "21002=", "a=1", "21003=", "b=2", "21002=", "c=3", "21003="}),
       "1/2/{a:1,b:2,}{c:3,}/-/-"},
      {"a value with =", body({"8=YRK1.0", "21004=1", "21002=", "9030=abc==", "21003="}), "1/1/{9030:abc==,}/-/-"},
      {"not UTF-8", fnd::Bytes{0xFF, 0xFE, 0x01}, "0/0//-/-"},
      {"a record end without its start: the record twice", body({"8=YRK1.0", "21004=1", "21002=", "a=1", "21003=", "21003=", "21001="}),
       "1/2/{a:1,}{a:1,}/-/-"},
      {"a refusal without text", body({"8=YRK1.0", "21004=2", "21008=-9", "21009"}), "2/0//-9/-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = parse<TRDPackageListData>(c.data);
    EXPECT_EQ(std::to_string(r->requestType()) + "/" + std::to_string(r->totalCount()) + "/" + records(r->listData()) + "/" +
                  r->error21008().value_or("-") + "/" + r->errorMessage().value_or("-"),
              c.expected);
  }
  // Records share their tags' keys, never their values; beyond a few dozen distinct tags every
  // record still gets its own.
  std::vector<std::string> fields = {"8=YRK1.0", "21004=11147", "21000="};
  for (int r = 0; r < 3; ++r) {
    fields.push_back("21002=");
    // The values differ by record as well as by tag: tag 1059 is 59, 159 and 259 in turn, so a
    // value carried over from a neighbouring record would show.
    for (int t = 0; t < 60; ++t) fields.push_back(std::to_string(1000 + t) + "=" + std::to_string(r * 100 + t));
    fields.push_back("21003=");
  }
  fields.push_back("21001=");
  std::string text;
  for (const auto& f : fields) text += f + '\x01';
  auto wide = parse<TRDPackageListData>(fnd::Bytes(text.begin(), text.end()));
  // Fatal, because the loop below indexes three records.
  ASSERT_EQ(wide->listData().count(), 3u);
  for (int r = 0; r < 3; ++r) {
    const fnd::Value record = wide->listData()[r];
    ASSERT_EQ(record.count(), 60u);
    EXPECT_EQ(record.stringFor("1000"), std::to_string(r * 100));
    EXPECT_EQ(record.stringFor("1059"), std::to_string(r * 100 + 59));
  }
  // Two lists: each reading takes the next one; loose fields stay for the loose readers.
  auto preset = parse<TRDPackageData13008>(body({"8=YRK1.0", "21004=13009", "21000=", "21002=", "1016=1", "32003=9", "21003=",
                                                 "21001=", "32003=0", "32002=0101"}));
  EXPECT_EQ(records(preset->listData), "{1016:1,32003:9,}");
  // The flag is "0" from the loose 32003 and the code is "0101", joined to "00101". The 32003=9
  // inside the record must not reach the flag, or the text would begin with 9.
  EXPECT_EQ(preset->concentratedTradeFlag.value_or("?") + preset->departmentCode.value_or("?"), "00101");
}

TEST(TradeRepliesTest, SingleAndSimpleResults) {
  const fnd::Bytes data = body({"8=YRK1.0", "21004=11107", "21000=", "21002=", "1042=E1", "1208=ok", "21003=", "21001="});
  auto simple = parse<TRDSimplyResult>(data);
  EXPECT_EQ(simple->entrustNumber().value_or("-") + "/" + simple->resultMessage().value_or("-"), "E1/ok");
  auto single = parse<TRDPackageSingleResultData>(data);
  EXPECT_EQ(single->dictionaryData().stringFor("1042"), "E1");
  EXPECT_EQ(single->dictionaryData().stringFor("21002"), "");
  // Without a record both optionals stay unset; the check below fails if either one holds a value.
  auto none = parse<TRDSimplyResult>(body({"8=YRK1.0", "21004=11107"}));
  EXPECT_FALSE(none->entrustNumber() || none->resultMessage());
  // Every reader of this family takes GB18030 on the account-analysis connection.
  const std::string gb = *fnd::text::utf8ToGb18030("8=YRK1.0\x01" "21004=11107\x01" "21000=\x01" "21002=\x01" "1208=成功\x01" "21003=\x01" "21001=\x01");
  const fnd::Bytes gbData(gb.begin(), gb.end());
  EXPECT_EQ(parse<TRDSimplyResult>(gbData, true)->resultMessage().value_or(""), "成功");
  EXPECT_EQ(parse<TRDPackageListData>(gbData, true)->listData()[0].stringFor("1208"), "成功");
  // The GB18030 bytes of the text are not valid UTF-8, so without the flag the same body is no
  // success.
  EXPECT_FALSE(parse<TRDSimplyResult>(gbData, false)->isSuccess());
}

// Feeds login replies to a connection made anew for each test, while the broker dictionary cache
// sits in shared data management and is therefore emptied before and after. The table-header store
// is not emptied here; tests that need it empty delete its rows themselves.
class LoginReplyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = &test::quietSharedDataManagement();
    registerTradeReplyClasses();
    data->setQSDictionaryInfo(fnd::Value::array());
    // The cached headers are filed under this name, as the reply bodies carry no broker name.
    // Tests change it to act as another broker.
    data->setLastLoginName("回环证券");
    connection->setTradeLoginInfo(std::make_shared<TradeLoginInfo>());
  }
  void TearDown() override {
    data->setQSDictionaryInfo(fnd::Value::array());
    data->setRequestDicType("");
    data->setLastLoginName("");
  }
  // The connection is set before parsing because reading the reply writes the session into it. The
  // result of parseFromData is not checked here.
  std::shared_ptr<TRDPackageData11100> login(std::initializer_list<const char*> fields) {
    auto reply = std::make_shared<TRDPackageData11100>();
    reply->setTradeDataManagement(connection);
    // This local hides the fixture's member of the same name.
    const fnd::Bytes data = body(fields);
    reply->parseErrorDictFromData(data, 29);
    reply->parseFromData(data, 29);
    return reply;
  }
  DLDataManagement* data = nullptr;
  std::shared_ptr<YRKTradeDataManagement> connection = YRKTradeDataManagement::create();
};

TEST_F(LoginReplyTest, HeaderRecordsTheirColumnsAndTheBrokerCache) {
  // The reply has three lists: the login record with session id 21010 and checksum 1329, an empty
  // list, and the header records. A header value is split at commas: the function, one more
  // element, then tag=title columns.
  login({"8=YRK1.0", "21004=11101", "21000=", "21002=", "21010=S", "1329=77", "21003=", "21001=", "21000=", "21001=", "21000=",
         "21002=", "1326=11146,0,1036=证券代码,1037=证券名称::", "21003=",
         "21002=", "1326=11142,0", "21003=",                      // fewer than three elements: skipped
         "21002=", "1326=11140,0,1036=a=b,1040=数量", "21003=",  // a column with two "=" is skipped
         "21001="});
  auto& store = DLCoreDataCommon::sharedDLCoreDataCommon();
  auto columns = store.tradeTableHeader("11146");
  ASSERT_EQ(columns.size(), 2u);
  // The "::" that ended this title in the reply is gone.
  EXPECT_EQ(columns[1]->columnFieldKey + "=" + columns[1]->columnFieldTitle, "1037=证券名称");
  EXPECT_TRUE(store.tradeTableHeader("11142").empty());
  ASSERT_EQ(store.tradeTableHeader("11140").size(), 1u);
  EXPECT_EQ(data->requestDicType(), "77");
  EXPECT_EQ(connection->tradeLoginInfo()->guid(), "S");
  ASSERT_EQ(data->QSDictionaryInfo().count(), 1u);

  // The same broker and checksum without headers: the cached ones are stored again.
  store.deleteEntityAllData(kTradeTableHeaderEntity);
  login({"8=YRK1.0", "21004=11101", "21000=", "21002=", "21010=T", "1329=77", "21003=", "21001="});
  EXPECT_EQ(store.tradeTableHeader("11146").size(), 2u);
  // A refusal changes nothing.
  login({"8=YRK1.0", "21004=11100", "21009=no"});
  EXPECT_EQ(connection->tradeLoginInfo()->guid(), "T");
}

TEST_F(LoginReplyTest, ChangedBrokerChecksumReplacesTheCachedEntry) {
  data->setQSDictionaryInfo(fnd::Value::array());
  data->setLastLoginName("回环证券");
  login({"8=YRK1.0", "21004=11101", "21000=", "21002=", "21010=S", "1329=77", "21003=", "21001=", "21000=", "21001=", "21000=",
         "21002=", "1326=11146,0,1036=证券代码", "21003=", "21001="});
  data->setLastLoginName("其他证券");
  login({"8=YRK1.0", "21004=11101", "21000=", "21002=", "21010=O", "1329=5", "21003=", "21001=", "21000=", "21001=", "21000=",
         "21002=", "1326=11146,0,1036=代码", "21003=", "21001="});
  data->setLastLoginName("回环证券");
  // The other broker's login sent headers for the same function 11146, but left this broker's
  // entry alone.
  ASSERT_EQ(TRDPackageData11100::cachedDictionaryChecksum("回环证券", 0), "77");

  // The broker's dictionary moved on to 78: the next login sends 78, and the old headers are gone.
  login({"8=YRK1.0", "21004=11101", "21000=", "21002=", "21010=S", "1329=78", "21003=", "21001=", "21000=", "21001=", "21000=",
         "21002=", "1326=11146,0,1036=证券代码,1037=证券名称", "21003=", "21001="});
  EXPECT_EQ(TRDPackageData11100::cachedDictionaryChecksum("回环证券", 0), "78");
  EXPECT_EQ(TRDPackageData11100::cachedDictionaryChecksum("其他证券", 0), "5");
  // Still two entries: the one under 78 took the place of the one under 77. Had it been added,
  // there would be three.
  ASSERT_EQ(data->QSDictionaryInfo().count(), 2u);

  // A login under 78 without headers finds the new ones.
  auto& store = DLCoreDataCommon::sharedDLCoreDataCommon();
  store.deleteEntityAllData(kTradeTableHeaderEntity);
  login({"8=YRK1.0", "21004=11101", "21000=", "21002=", "21010=S", "1329=78", "21003=", "21001="});
  // The store was just emptied, so these come from the cache. The entry under 77 had one column
  // and the one under 78 has two, so the count tells which was used.
  EXPECT_EQ(store.tradeTableHeader("11146").size(), 2u);
}

TEST_F(LoginReplyTest, HongKongLoginRecordAndBoundApplicationAccount) {
  auto reply = login({"8=YRK1.0", "21004=15001", "21000=", "21002=", "1207=9", "1016=hk1", "21010=H", "1215=20250102",
                      "6096=1", "6094=name", "6095=secret", "21003=", "21001="});
  const auto f = connection->tradeLoginInfo()->fields();
  // The text ends in a slash because the record has no department code.
  EXPECT_EQ(f.guid + "/" + f.checkNumber + "/" + f.accountID + "/" + f.departmentCode, "H/9/hk1/");
  EXPECT_EQ(connection->serverConfigData().stringFor("1215"), "20250102");
  EXPECT_TRUE(connection->shareholderAccountData().count() == 0);
  auto typed = std::make_shared<TRDPackageData15000>();
  const fnd::Bytes data = body({"8=YRK1.0", "21004=15001", "21000=", "21002=", "1018=王五", "21010=H", "21003=", "21001="});
  typed->parseFromData(data, 29);
  // The record has no 1215, so the date adds nothing to the joined text.
  EXPECT_EQ(typed->customerName + typed->usersUniqueIdentifier + typed->systemDate, "王五H");
}

TEST(TradeTableHeaderStoreTest, EachStoreReplacesTheLastAndReadsTheFirstOfAKey) {
  // A database file with a unique name keeps this test away from the shared store and from files
  // of earlier runs.
  DLCoreDataCommon store(fnd::fs::joinPath(fnd::Sandbox::tmp(), "headers-" + fnd::uuidString() + ".sqlite"));
  // A row holds its columns as an archived array; the title is what tells the rows apart later.
  auto entry = [](const char* key, const char* title) {
    fnd::Value columns = fnd::Value::array({fnd::Value(std::make_shared<TableHeaderInfo>("1036", title))});
    return fnd::Value::dictionary({{"requestType", key}, {"headerData", fnd::Value::data(fnd::archivedData(columns))}});
  };
  registerTradeAccountClasses();
  store.insertTradeTableHeader(fnd::Value::array({entry("1", "first"), entry("2", "other")}));
  store.insertTradeTableHeader(fnd::Value::array({entry("1", "second"), entry("1", "third")}));
  // Four rows went in, two in each call. The second call dropped the first two, and its own two
  // stay although they share a key.
  EXPECT_EQ(store.queryEntityData(kTradeTableHeaderEntity).count(), 2u);
  ASSERT_EQ(store.tradeTableHeader("1").size(), 1u);
  EXPECT_EQ(store.tradeTableHeader("1")[0]->columnFieldTitle, "second");
  EXPECT_TRUE(store.tradeTableHeader("2").empty());
  EXPECT_TRUE(store.tradeTableHeader("").empty());
  EXPECT_EQ(store.queryEntityData("").count(), 0u);
  EXPECT_EQ(store.queryEntityData("Other'; DROP TABLE TradeTableHeader; --").count(), 0u);
  // The quotes belong to the value, and no row has such a requestType. Read as a condition, the
  // text would match both rows.
  EXPECT_EQ(store.queryEntityData(kTradeTableHeaderEntity, std::make_pair(std::string("requestType"), std::string("1' OR '1'='1"))).count(), 0u);
}

}  // namespace TradeReplies_test
}  // namespace yrk
