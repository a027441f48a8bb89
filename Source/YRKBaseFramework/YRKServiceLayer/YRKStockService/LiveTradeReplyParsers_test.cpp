// The live-room service parsers (people search, room creation and stop) and the trade-side
// activity parsers (plain text, and the encrypted status reply).

#include "AESCrypt.h"
#include "Base64.h"
#include "MRDTradeAcitvtyParse.h"
#include "MRDTradeJZYAcitvtyParse.h"
#include "MRDWeDodEdarCreatRoomResult.h"
#include "MRDWeDodEdarSearchResult.h"
#include "MRDWeDodEdarStopRoomResult.h"
#include "WebReplyParsersTestSupport.h"

#include "Foundation/UserDefaults.h"

#include <algorithm>

namespace LiveTradeReplyParsers_test {

using namespace yrk;
using namespace yrk::webtest;
using fnd::Value;

// Copies by iterator range, so the length comes from the buffer and a zero byte inside a fixture
// would not cut the text short.
std::string text(const fnd::Bytes& b) { return std::string(b.begin(), b.end()); }

TEST(MRDWeDodEdarSearchResultTest, ReadsWordAndBothTables) {
  MRDWeDodEdarSearchResult p;
  p.parseFromString(text(fixture("people_search.json")));
  EXPECT_EQ(p.GuanJianZi(), Value("张三"));
  EXPECT_EQ(p.header(), Value::array({"昵称", "粉丝"}));
  EXPECT_EQ(p.data(), Value::array({Value::array({"张三", "12"})}));
  EXPECT_EQ(p.headerEx(), Value::array({"房间"}));
  EXPECT_EQ(p.dataEx(), Value::array());  // an empty table list is not taken
}

// One malformed or partial search reply. The four tables are expected empty in every row, so
// wordSet, whether the search word must still be present, is the only expectation that varies.
struct SearchCase {
  const char* name;
  const char* reply;
  bool wordSet;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SearchCase. Without it a failing row is shown as the raw bytes of the struct.
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class MRDWeDodEdarSearchShapeTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(MRDWeDodEdarSearchShapeTest, TablesStayEmpty) {
  MRDWeDodEdarSearchResult p;
  p.parseFromString(GetParam().reply);
  EXPECT_EQ(p.header(), Value::array());
  EXPECT_EQ(p.data(), Value::array());
  EXPECT_EQ(p.headerEx(), Value::array());
  EXPECT_EQ(p.dataEx(), Value::array());
  // Presence is checked, not content: the EmptyWord row sends "" and still expects an absent
  // value, so an empty word counts as no word.
  EXPECT_EQ(p.GuanJianZi().isAbsent(), !GetParam().wordSet);
}

// The first three rows break only JieGuo and still expect the word, so a bad table must not
// discard GuanJianZi. The lambda's names become part of the test names and must be unique and free
// of punctuation.
INSTANTIATE_TEST_SUITE_P(
    Replies, MRDWeDodEdarSearchShapeTest,
    ::testing::Values(SearchCase{"EmptyResultText", R"({"Data":{"RepDataRichSearchResult":[{"GuanJianZi":"李","JieGuo":""}]}})", true},
                      SearchCase{"ResultNotJson", R"({"Data":{"RepDataRichSearchResult":[{"GuanJianZi":"李","JieGuo":"{bad"}]}})", true},
                      SearchCase{"ResultOfOtherKind", R"({"Data":{"RepDataRichSearchResult":[{"GuanJianZi":"李","JieGuo":[1],"Kuozhan":7}]}})", true},
                      SearchCase{"EmptyResultList", R"({"Data":{"RepDataRichSearchResult":[]}})", false},
                      SearchCase{"DataNotObject", R"({"Data":[1]})", false},
                      SearchCase{"NotJson", "<html>", false},
                      SearchCase{"EmptyWord", R"({"Data":{"RepDataRichSearchResult":[{"GuanJianZi":""}]}})", false}),
    [](const auto& info) { return std::string(info.param.name); });

// JieGuo is a nested object here, where the rows above send it as JSON text. The missing word must
// not stop the table from being read.
TEST(MRDWeDodEdarSearchResultTest, TableMayArriveAsObject) {
  MRDWeDodEdarSearchResult p;
  p.parseFromString(R"({"Data":{"RepDataRichSearchResult":[{"JieGuo":{"head":["a"],"data":[[1]]}}]}})");
  EXPECT_EQ(p.header(), Value::array({"a"}));
  EXPECT_TRUE(p.GuanJianZi().isAbsent());
}

TEST(MRDWeDodEdarRoomResultTest, CreationGivesRoomAndErrorCode) {
  MRDWeDodEdarCreatRoomResult created;
  created.parseFromString(R"({"Err":0,"Data":{"RepDataRoomInfo":[{"RoomId":1234}]}})");
  EXPECT_EQ(created.roomId(), 1234);
  EXPECT_EQ(created.errorCode(), 0);

  MRDWeDodEdarCreatRoomResult refused;
  // Err arrives as text and must still become the number 17. Data without a room list leaves the
  // room id at 0.
  refused.parseFromString(R"({"Err":"17","Data":{}})");
  EXPECT_EQ(refused.errorCode(), 17);
  EXPECT_EQ(refused.roomId(), 0);

  MRDWeDodEdarCreatRoomResult odd;
  // The room list holds a string in place of an object: the room id falls back to 0 while Err,
  // which sits outside Data, is still read.
  odd.parseFromString(R"({"Err":5,"Data":{"RepDataRoomInfo":["x"]}})");
  EXPECT_EQ(odd.errorCode(), 5);
  EXPECT_EQ(odd.roomId(), 0);

  MRDWeDodEdarStopRoomResult stopped;
  stopped.parseFromString(R"({"Err":3})");
  EXPECT_EQ(stopped.errorCode(), 3);
  MRDWeDodEdarStopRoomResult garbage;
  // An array at the root has no Err to read, so the error code stays 0, the same value an explicit
  // Err of 0 gives.
  garbage.parseFromString("[3]");
  EXPECT_EQ(garbage.errorCode(), 0);
}

// ---- trade activities ----

TEST(MRDTradeAcitvtyParseTest, KeepsTheBodyAsText) {
  MRDTradeAcitvtyParse p;
  Value rsp = responseDictionary();
  p.parseFromData(body(R"({"code":0,"msg":"活动"})"), rsp);
  EXPECT_EQ(p.returnJson(), R"({"code":0,"msg":"活动"})");
  EXPECT_FALSE(doneMarked(rsp));
  // 0xff never occurs in UTF-8, so these bytes are no text. Reusing the same parser also shows
  // that a failed parse replaces the earlier text with an empty one.
  p.parseFromData(fnd::Bytes{0xff, 0xfe, 0x41}, Value());
  EXPECT_EQ(p.returnJson(), "");
}

// The service's encoding: AES-128 (CBC, key as IV, zero padding), Base64, URL-safe alphabet.
std::string encryptedReply(const std::string& json, const std::string& key) {
  const auto cipher = AESCrypt::AES128Encrypt(fnd::Bytes(json.begin(), json.end()), key);
  EXPECT_TRUE(cipher);
  std::string b64 = Base64::encode(*cipher, false);
  // None of the three substitutes occurs in standard Base64, so the mapping can be reversed and
  // the order of the replacements does not matter. encbase64Repl, tested at the end, is the
  // inverse.
  std::replace(b64.begin(), b64.end(), '=', '.');
  std::replace(b64.begin(), b64.end(), '/', '-');
  std::replace(b64.begin(), b64.end(), '+', '*');
  return b64;
}

struct StatusCase {
  const char* name;
  const char* json;
  const char* expected;
};

class MRDTradeJZYAcitvtyParseTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(MRDTradeJZYAcitvtyParseTest, ReducesReplyToStatusMessage) {
  MRDTradeJZYAcitvtyParse p;
  // The key is asked from the parser, so these rows hold for whichever key is in force.
  p.parseFromData(body(encryptedReply(GetParam().json, MRDTradeJZYAcitvtyParse::activityKey())), Value());
  EXPECT_EQ(p.returnJson(), GetParam().expected);
}

// Status 0, as number or text, gives the fixed success text and ignores Message; status 3 passes
// Message through. Without a Status even a filled Message is dropped, and an array at the root
// gives empty text.
INSTANTIATE_TEST_SUITE_P(Replies, MRDTradeJZYAcitvtyParseTest,
                         ::testing::Values(StatusCase{"StatusZero", R"({"Status":0,"Message":"ignored"})", "成功"},
                                           StatusCase{"StatusTextZero", R"({"Status":"0"})", "成功"},
                                           StatusCase{"OtherStatus", R"({"Status":3,"Message":"手机号已参加"})", "手机号已参加"},
                                           StatusCase{"NoStatus", R"({"Message":"x"})", ""},
                                           StatusCase{"NotAnObject", R"([{"Status":0}])", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MRDTradeJZYAcitvtyParseHostileTest, UndecodableRepliesGiveEmptyText) {
  // The replies fail at different points: no input, characters outside Base64, three decoded bytes
  // where AES needs blocks of 16, invalid UTF-8, and an embedded zero byte. The last one needs its
  // explicit length of 9, since a view made from the bare literal would end at the zero.
  for (const fnd::Bytes& reply : {body(""), body("!!!!"), body("AAAA"), fnd::Bytes{0xc3, 0x28}, body(std::string_view("YWJj\0ZGVm", 9))}) {
    MRDTradeJZYAcitvtyParse p;
    // Seeding a value tells a parser that clears its result from one that merely never set it.
    p.setReturnJson("stale");
    p.parseFromData(reply, Value());
    EXPECT_EQ(p.returnJson(), "");
  }
}

TEST(MRDTradeJZYAcitvtyParseKeyTest, KeyIsASetting) {
  const std::string key = MRDTradeJZYAcitvtyParse::activityKey();
  EXPECT_EQ(key.size(), 16u);
  auto& defaults = fnd::UserDefaults::standard();
  // The new key must show in the next activityKey() call, so the key may not be cached from the
  // first one.
  defaults.setString("0123456789abcdef", "YRKTradeActivityKey");
  EXPECT_EQ(MRDTradeJZYAcitvtyParse::activityKey(), "0123456789abcdef");

  MRDTradeJZYAcitvtyParse p;
  p.parseFromData(body(encryptedReply(R"({"Status":0})", "0123456789abcdef")), Value());
  EXPECT_EQ(p.returnJson(), "成功");
  MRDTradeJZYAcitvtyParse wrongKey;
  // This reply is sealed with the former key while the override is active, so it cannot decrypt to
  // the JSON and must end as empty text, not as garbage.
  wrongKey.parseFromData(body(encryptedReply(R"({"Status":0})", key)), Value());
  EXPECT_EQ(wrongKey.returnJson(), "");
  // The defaults outlive this test, so a key left behind would change what later tests in the
  // process encrypt and decrypt with.
  defaults.removeObjectForKey("YRKTradeActivityKey");
  EXPECT_EQ(MRDTradeJZYAcitvtyParse::activityKey(), key);
}

TEST(MRDTradeJZYAcitvtyParseReplTest, RestoresStandardAlphabetInPlace) {
  // The function writes into its argument, so the input has to be a mutable array. The first check
  // compares pointers, proving the same buffer comes back; only EXPECT_STREQ compares the
  // characters.
  char buffer[] = "a.b-c*d";
  EXPECT_EQ(MRDTradeJZYAcitvtyParse::encbase64Repl(buffer), buffer);
  EXPECT_STREQ(buffer, "a=b/c+d");
  EXPECT_EQ(MRDTradeJZYAcitvtyParse::encbase64Repl(nullptr), nullptr);
}

}  // namespace LiveTradeReplyParsers_test
