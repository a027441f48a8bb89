// The web JSON side: the envelope of the JSON sub-interface items (header fields and the
// decoding of the data part), the parser base with its shared reading rules, and the request
// descriptor.

#include "TestSupport/SourcePath.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "Base64.h"
#include "DLUserManagement.h"
#include "Foundation/FileSystem.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "SubInterfacePeerJson.h"
#include "YRKWebMarketDataInterface.h"
#include "YRKWebMarketResponseDataBase.h"
#include "YRKWebMarketSubInterfaceResponseData.h"

namespace yrk {
namespace YRKWebMarketEnvelope_test {

using quillon::peers::SubInterfacePeerJson;

// The fixture's key provider, the encrypting helper and the user management test share this one
// key. The encrypted items in testdata must decode with it too, so a new value here needs matching
// fixture data.
constexpr char kKey[] = "k3Y9aZ0bQ7xW2mN5pR8sT1uV4wX6yZ0a";

// An item class that keeps what the envelope handed it.
class CapturingItem : public YRKWebMarketSubInterfaceResponseData {
  FND_CLASS(CapturingItem)
 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override {
    // Counted so a test can tell one call without data from no call at all, which would leave
    // data_ absent as well.
    calls++;
    data_ = data;
    header_ = header;
  }
  int calls = 0;
  fnd::Value data_;
  fnd::Value header_;
};

fnd::Value parse(const std::string& json) { return JSONFormatFunc::jsonObjectFromString(json); }

std::shared_ptr<CapturingItem> read(const fnd::Value& element) {
  auto item = std::make_shared<CapturingItem>();
  // The item hands data and header to its own parserFromData before this call returns, so the
  // tests can check the captured values at once.
  item->parseFromResponseDic(element);
  return item;
}

class WebEnvelopeTest : public ::testing::Test {
 protected:
  // The provider is set on the class, not on an item, so it serves each item read while a test of
  // this fixture runs.
  void SetUp() override { YRKWebMarketSubInterfaceResponseData::setSharedKeyProvider([] { return std::string(kKey); }); }
  // Without this reset the key would stay in place for later tests, and
  // WithoutAProviderTheUserManagementsKeyDecrypts is about having no provider.
  void TearDown() override { YRKWebMarketSubInterfaceResponseData::setSharedKeyProvider(nullptr); }
};

TEST_F(WebEnvelopeTest, HeaderFieldsAndTheSplitOfTheCompositeType) {
  struct Case {
    fnd::Value type;
    uint16_t bsType, optType;
  };
  // A type above 1000 splits into thousands and rest: 2016 gives 2016 / 1000 = 2 and 2016 % 1000 =
  // 16. The edge is 1000 itself, which gives 0 and 0, while 1001 gives 1 and 1. Below that the
  // whole number is the optType, as with 999. A numeric text such as "3005" splits like the
  // number.
  const Case cases[] = {{2016, 2, 16}, {121118, 121, 118}, {999, 0, 999}, {1000, 0, 0}, {1001, 1, 1}, {"3005", 3, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type.description());
    auto item = read(fnd::Value::dictionary({{"header", fnd::Value::dictionary({{"type", c.type}})}}));
    EXPECT_EQ(item->bsType(), c.bsType);
    EXPECT_EQ(item->optType(), c.optType);
  }

  // Numbers and numeric texts are mixed on purpose: service and nextPage come as text, pageNumber
  // and upPage as numbers, and both kinds must read alike. isSecret and iszip are 0, so the data
  // needs no decoding.
  auto item = read(parse(R"({"header":{"service":"110","type":110001,"error":0,"pageNumber":3,"upPage":2,
      "nextPage":"4","serverTime":20260101,"isSecret":"0","iszip":0},"data":{"a":1}})"));
  EXPECT_EQ(item->service(), 110);
  EXPECT_EQ(item->error(), "0");    // a number is stored as its text
  EXPECT_EQ(item->errmsg(), "");    // a missing "msg" is the empty text
  EXPECT_EQ(item->pageNumber(), 3u);
  EXPECT_EQ(item->upPage(), 2u);
  EXPECT_EQ(item->nextPage(), 4u);
  EXPECT_EQ(item->serverTime(), "20260101");
  // sortColumn and pageSize are not in the header above, so these two lines pin 0 as the value of
  // a missing number.
  EXPECT_EQ(item->sortColumn(), 0);
  EXPECT_EQ(item->pageSize(), 0u);
  EXPECT_EQ(item->calls, 1);
  // The item also gets the header dictionary itself, so it can read fields for which the envelope
  // has no accessor.
  EXPECT_EQ(item->header_.intFor("pageNumber"), 3);
}

TEST_F(WebEnvelopeTest, PlainDataReachesTheItemUntouched) {
  const fnd::Value list = fnd::Value::array({1, "two"});
  auto a = read(fnd::Value::dictionary({{"header", fnd::Value::dictionary()}, {"data", list}}));
  // sameAs asks for the identical list, not an equal one (ReadingRules uses it to tell a copy), so
  // plain data must be passed on without being rebuilt.
  EXPECT_TRUE(a->data_.sameAs(list));
  auto b = read(fnd::Value::dictionary({{"header", fnd::Value::dictionary()}}));
  // A missing data part arrives as an absent value, and parserFromData has to cope with that.
  EXPECT_TRUE(b->data_.isAbsent());
  // No header object: every field reads 0 and the data part is handed over as it stands.
  auto c = read(fnd::Value::dictionary({{"header", "junk"}, {"data", "text"}}));
  EXPECT_EQ(c->data_, fnd::Value("text"));
  EXPECT_TRUE(c->header_.isAbsent());
  EXPECT_EQ(c->service(), 0);
  EXPECT_EQ(c->calls, 1);
  // An element that is no dictionary at all still ends in one call without data.
  auto d = read(fnd::Value(42));
  EXPECT_TRUE(d->data_.isAbsent());
  EXPECT_EQ(d->calls, 1);
}

// Fixtures made outside this code base (openssl and zlib), one per decoding order.
TEST_F(WebEnvelopeTest, EncodedDataIsUndoneInTheOrderTheFlagsSay) {
  // The path is built from the place of this source file, so the test does not depend on the
  // working directory.
  const std::string path = (quillon::test::sourceFolderOf(__FILE__) / "testdata/web_envelope_items.json").string();
  const fnd::Value items = JSONFormatFunc::jsonObjectFromFilePath(path);
  // Stops the test before the loop, which indexes both items and names up to 2. A fourth fixture
  // item needs a new name and a new loop bound.
  ASSERT_EQ(items.count(), 3u);
  const char* names[] = {"secret+zip", "secret as text \"1\"", "gzip only"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    auto item = read(items[i]);
    // The title is not ASCII, so a decoding step that damaged the UTF-8 bytes would show here even
    // if the JSON still parsed.
    EXPECT_EQ(item->data_["list"][0].stringFor("title"), "新闻");
    EXPECT_EQ(item->data_.intFor("total"), 1);
  }
}

TEST_F(WebEnvelopeTest, BrokenOrUndecryptableDataGivesNoDataButTheFullHeader) {
  // The type 2016 and the msg "ok" are what the loop below looks for: optType 16 and the errmsg
  // prove that the header was read although the data failed.
  const fnd::Value header = SubInterfacePeerJson::header(100, 2016, fnd::Value::dictionary({{"msg", "ok"}}));
  const fnd::Value data = fnd::Value::dictionary({{"x", 1}});
  struct Case {
    const char* name;
    fnd::Value element;
  };
  // The wrong key has 32 characters like kKey, so it differs in content only and the failure
  // cannot come from its length.
  fnd::Value wrongKey = SubInterfacePeerJson::secretItem(header, data, "another key of thirty-two chars!", true);
  fnd::Value notJson = SubInterfacePeerJson::zippedItem(header, data);
  // The text is proper Base64 around a proper compressed stream, so the first steps succeed and
  // only the last one, reading "nope" as JSON, can fail.
  notJson.set("data", Base64::encode(SubInterfacePeerJson::compress({'n', 'o', 'p', 'e'}, false), false));
  fnd::Value emptyZip = SubInterfacePeerJson::zippedItem(header, data);
  // Only the data part is replaced. The header still announces zipped data, so the decoder does
  // run on the new value.
  emptyZip.set("data", "");
  fnd::Value notBase64 = SubInterfacePeerJson::zippedItem(header, data);
  notBase64.set("data", "%%%% not base64 ****");
  fnd::Value truncated = SubInterfacePeerJson::zippedItem(header, data);
  // Twelve characters are three full Base64 groups, 12 / 4 * 3 = 9 bytes. The text therefore still
  // decodes, and it is the compressed stream that breaks off.
  truncated.set("data", truncated.stringFor("data").substr(0, 12));
  fnd::Value secretNumber = SubInterfacePeerJson::secretItem(header, data, kKey, false);
  // The header says the data is encrypted, yet the data is a number and not a text that could be
  // decoded.
  secretNumber.set("data", 12345);
  const Case cases[] = {{"wrong key", wrongKey},   {"inflates to no JSON", notJson}, {"empty text", emptyZip},
                        {"not Base64", notBase64}, {"truncated stream", truncated}, {"number as data", secretNumber}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto item = read(c.element);
    // A failed decode must still end in exactly one call, so an item class learns of the reply
    // even when there is nothing to read.
    EXPECT_EQ(item->calls, 1);
    EXPECT_TRUE(item->data_.isAbsent());
    EXPECT_EQ(item->errmsg(), "ok");
    EXPECT_EQ(item->optType(), 16);
  }

  // The same encrypted element decodes with the key and gives nothing without one.
  const fnd::Value good = SubInterfacePeerJson::secretItem(header, data, kKey, false);
  // Compared by value and not with sameAs, because decrypted data is a new dictionary parsed from
  // the decoded text.
  EXPECT_EQ(read(good)->data_, data);
  // With the provider gone the user management's key is the next source, as the test below shows.
  // The expectation that follows therefore needs that key to differ from kKey at this point.
  YRKWebMarketSubInterfaceResponseData::setSharedKeyProvider(nullptr);
  auto keyless = read(good);
  EXPECT_TRUE(keyless->data_.isAbsent());
  EXPECT_EQ(keyless->isSecret(), 1);
  EXPECT_EQ(keyless->header_.stringFor("msg"), "ok");
}

// With no key source installed (no lottery page opened yet), a protected news reply is
// decrypted with the user management's key; without that key it has no data.
TEST(WebEnvelopeKey, WithoutAProviderTheUserManagementsKeyDecrypts) {
  // This test does not use the WebEnvelopeTest fixture, so it clears the provider itself. An
  // installed one would hide where the key came from.
  YRKWebMarketSubInterfaceResponseData::setSharedKeyProvider(nullptr);
  auto users = DLUserManagement::sharedPointer();
  // The user management object is shared and outlives the test, so its key is kept here and put
  // back at the end.
  const std::string savedKey = users->aes32BitKey();
  const fnd::Value header = SubInterfacePeerJson::header(3005, 2016, fnd::Value::dictionary({{"msg", "ok"}}));
  const fnd::Value data = fnd::Value::dictionary({{"x", 1}});
  const fnd::Value element = SubInterfacePeerJson::secretItem(header, data, kKey, true);
  users->setAes32BitKey(kKey);
  EXPECT_EQ(read(element)->data_, data);
  users->setAes32BitKey("");
  auto keyless = read(element);
  EXPECT_TRUE(keyless->data_.isAbsent());
  // The message sits in the header, which is not encrypted, so it can be read without a key.
  EXPECT_EQ(keyless->errmsg(), "ok");
  users->setAes32BitKey(savedKey);
}

TEST(WebParserBase, UnoverriddenParseRaisesNamingTheClassAndTheOperation) {
  class NoParse : public YRKWebMarketResponseDataBase {
    // The class name given here differs from the C++ name NoParse on purpose. The expected message
    // contains NoParseParser, which shows that it is built from className().
    FND_CLASS(NoParseParser)
  };
  NoParse parser;
  try {
    // The body is a valid empty JSON object, so the exception can only come from the missing
    // override and not from bad input.
    parser.parseFromData(fnd::Bytes{'{', '}'}, fnd::Value());
    FAIL() << "no exception";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "在NoParseParser的子类中必须override:parseFromData:rspData:方法");
  }
  const fnd::Value error("transport");
  EXPECT_EQ(parser.parseErrorData(error, fnd::Value()), error);
  EXPECT_FALSE(parser.isResponseDataErrorFromData({}));
}

TEST(WebParserBase, ReadingRules) {
  using B = YRKWebMarketResponseDataBase;
  // One key for each kind of value, so every reader can be tried on the kind it wants and on
  // others. "z" is present but null, which some readers tell apart from a missing key.
  const fnd::Value d = parse(R"({"s":"abc","n":12.5,"i":-7,"l":["a",1,2.5],"o":{"k":1},"z":null,
                                 "ns":" 42 ","bad":"x1"})");
  // text reads
  EXPECT_EQ(B::textFor(d, "s"), "abc");
  EXPECT_EQ(B::textFor(d, "n"), "12.5");
  EXPECT_EQ(B::textFor(d, "l"), "a,1,2.5");
  EXPECT_EQ(B::textFor(d, "z"), "");
  EXPECT_EQ(B::textFor(d, "o"), "");
  EXPECT_EQ(B::textFor(d, "missing"), "");
  // number reads
  EXPECT_EQ(B::intNumberFor(d, "i"), -7);
  EXPECT_EQ(B::doubleNumberFor(d, "n"), 12.5);
  // "x1" does not begin with a digit and is no number, so numberFor gives absent. The next line
  // shows intNumberFor turning that absent value into 0.
  EXPECT_TRUE(B::numberFor(d, "bad").isAbsent());
  EXPECT_EQ(B::intNumberFor(d, "bad"), 0);
  // containers
  EXPECT_EQ(B::listFor(d, "l").count(), 3u);
  EXPECT_FALSE(B::listFor(d, "l").sameAs(d["l"]));  // a copy
  EXPECT_TRUE(B::listFor(d, "o").isAbsent());
  EXPECT_TRUE(B::objectFor(d, "o").sameAs(d["o"]));
  EXPECT_TRUE(B::objectFor(d, "l").isAbsent());
  // rawFor keeps null as null, whereas textFor above gives "" for both the null and the missing
  // key.
  EXPECT_TRUE(B::rawFor(d, "z").isNull());
  // "%@" text
  EXPECT_EQ(B::formatText(d["s"]), "abc");
  EXPECT_EQ(B::formatText(d["i"]), "-7");
  EXPECT_EQ(B::formatText(d["missing"]), "(null)");
  // integer, floating value and boolean of a raw value
  struct Raw {
    fnd::Value v;
    int64_t i;
    double f;
    bool b;
  };
  // Each row holds a value with its integer, double and truth readings. "3.75e1x" reads as 3
  // because the integer stops at the point, as 37.5 because the double takes the exponent, and as
  // true because it starts with 3. "00y" is 0 as a number yet true, since the zeros are skipped
  // before the letter is looked at.
  const Raw raws[] = {
      {"  -12abc", -12, -12, true}, {"+0007", 7, 7, true},    {"00y", 0, 0, true},   {" Yes", 0, 0, true},
      {"true", 0, 0, true},         {"no", 0, 0, false},      {"0", 0, 0, false},    {"-0", 0, 0, false},
      {"3.75e1x", 3, 37.5, true},   {"abc", 0, 0, false},     {12.9, 12, 12.9, true}, {0.0, 0, 0, false},
      {true, 1, 1, true},           {fnd::Value(), 0, 0, false},
  };
  for (const auto& r : raws) {
    SCOPED_TRACE(r.v.description());
    EXPECT_EQ(B::integerOf(r.v), r.i);
    EXPECT_DOUBLE_EQ(B::doubleOf(r.v), r.f);
    EXPECT_EQ(B::boolOf(r.v), r.b);
  }
  EXPECT_TRUE(B::nonEmpty(d["l"]));
  EXPECT_FALSE(B::nonEmpty(fnd::Value::dictionary()));
  // A text is never nonEmpty, even one with characters in it: only lists and dictionaries are
  // counted.
  EXPECT_FALSE(B::nonEmpty(d["s"]));
  // roots of the wanted kind only
  EXPECT_TRUE(B::rootObject(fnd::Bytes{'{', '}'}).isDictionary());
  EXPECT_TRUE(B::rootObject(fnd::Bytes{'[', ']'}).isAbsent());
  EXPECT_TRUE(B::rootList(fnd::Bytes{'[', ']'}).isArray());
  EXPECT_TRUE(B::rootList(fnd::Bytes{'x'}).isAbsent());
  // the done mark
  fnd::Value rsp = fnd::Value::dictionary();
  // The dictionary is passed by const reference, yet the mark must be visible in rsp afterwards.
  // Values share their dictionary, and the requester relies on that.
  B::markDone(rsp);
  EXPECT_EQ(rsp.intFor("responseFlag"), 1);
  B::markDone(fnd::Value());  // nothing to mark: no effect, no failure
}

// The descriptor is filled in the order urlString, reqMethod, RspClass, body. The first absent
// value ends the filling, so what comes after it is left out even when it was given.
TEST(WebRequestDescriptor, KeysStopAtTheFirstAbsentValue) {
  using D = YRKWebMarketDataInterface;
  const fnd::Value body = fnd::Value::dictionary({{"a", 1}});
  EXPECT_EQ(D::makeRequestNormalDataRequestMethodPostDictRspClass("", 1, body, "P")["ReqParam"].count(), 0u);

  const fnd::Value noBody = D::makeRequestNormalDataRequestMethodPostDictRspClass("http://127.0.0.1/x", 0, {}, "P");
  ASSERT_EQ(noBody.count(), 1u);
  std::vector<std::string> keys;
  for (const auto& k : noBody["ReqParam"].keys()) keys.push_back(k.str());
  // The list is compared in order, so this pins the sequence of the keys as well as the missing
  // body key.
  EXPECT_EQ(keys, (std::vector<std::string>{"urlString", "reqMethod", "RspClass"}));

  const fnd::Value noClass = D::makeRequestNormalDataRequestMethodPostDictRspClass("http://127.0.0.1/x", 1, body, "");
  EXPECT_EQ(noClass["ReqParam"].count(), 2u);  // no class: no body either

  const fnd::Value dict = D::makeRequestNormalDataRequestMethodPostDictRspClass("http://127.0.0.1/x", 3, body, "P");
  EXPECT_EQ(dict["ReqParam"].intFor("reqMethod"), 3);
  // The body dictionary is stored as it is, not copied, so a later change to it by the caller
  // shows in the descriptor.
  EXPECT_TRUE(dict["ReqParam"]["postDataInfo"].sameAs(body));
  const fnd::Value data =
      D::makeRequestNormalDataRequestMethodPostDataRspClass("http://127.0.0.1/x", 1, fnd::Bytes{1, 2}, "P");
  EXPECT_EQ(data["ReqParam"]["postNSData"].bytes(), (fnd::Bytes{1, 2}));
  // A body of bytes has its own key, postNSData, and a descriptor made from bytes must not carry
  // the dictionary key too.
  EXPECT_FALSE(data["ReqParam"].hasKey("postDataInfo"));
}

}  // namespace YRKWebMarketEnvelope_test
}  // namespace yrk
