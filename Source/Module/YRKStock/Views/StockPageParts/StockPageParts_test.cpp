// The stock page's parts: the comment topic's request text and reply record, and the keyed flag.
#include <gtest/gtest.h>

#include "Foundation/Json.h"
#include "KeyedArchiver.h"
#include "TransactionDataHandler.h"
#include "YRKArchivedFlag.h"
#include "YRKMarketSubInter3004Parser.h"
#include "YRKWebMarketJsonClasses.h"

namespace yrk {
namespace {

fnd::Bytes bytesOf(const std::string& s) { return fnd::Bytes(s.begin(), s.end()); }

TEST(TransactionDataHandler, TheCommentTopicCarriesTheCodeTextAndIdentity) {
  TransactionDataHandler::setIdentityProvider([] { return TransactionIdentity{"u1", "昵称", ""}; });
  const fnd::Value items = fnd::json::parse(TransactionDataHandler::commentTopicText("SH600000", "a\"b"));
  TransactionDataHandler::setIdentityProvider(nullptr);
  ASSERT_EQ(items.count(), 1u);
  EXPECT_EQ(items[0]["header"].stringFor("service"), "113");
  EXPECT_EQ(items[0]["header"].stringFor("client"), "1");
  const fnd::Value data = items[0]["data"];
  EXPECT_EQ(data.stringFor("type"), "2");
  EXPECT_EQ(data.stringFor("stock"), "SH600000");
  EXPECT_EQ(data.stringFor("content"), "a\"b") << "the text is JSON-escaped, not spliced";
  EXPECT_EQ(data.stringFor("opid"), "");
  EXPECT_EQ(data.stringFor("user"), "u1");
  EXPECT_EQ(data.stringFor("nick"), "昵称");
  EXPECT_EQ(data.stringFor("token"), "0") << "no token reads 0";
}

TEST(TransactionDataHandler, TheReplyRecordReadsItsErrorNumberTolerantly) {
  registerWebMarketJsonClasses();
  registerStockPagePartsClasses();
  const struct {
    const char* data;
    int64_t errorNum;
    const char* errmsg;
  } cases[] = {{R"({"errorNum":0,"errmsg":""})", 0, ""},
               {R"({"errorNum":"2"})", 2, ""},
               {R"({"errorNum":"1","errmsg":"满了"})", 1, "满了"},
               {R"({"errorNum":"x1","errmsg":7})", -1, ""},
               {R"([])", -1, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    const std::string text = std::string(R"([{"header":{"service":113,"type":2},"data":)") + c.data + "}]";
    const fnd::Value items = YRKMarketSubInter3005Parser::makeResponseDataSubInterParser(bytesOf(text), 3005);
    ASSERT_EQ(items.count(), 1u);
    auto reply = items[0].objectAs<YRKInterface113SubType2>();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->errorNum(), c.errorNum);
    EXPECT_EQ(reply->errmsg(), c.errmsg);
  }
}

TEST(YRKArchivedFlag, IsSetOnlyOnceStoredAsYes) {
  const std::string key = "stockPagePartsFlagTest";
  KeyedArchiver::removeArchiverFileWithKey(key);
  EXPECT_FALSE(YRKArchivedFlag::isSet(key));
  ASSERT_TRUE(YRKArchivedFlag::set(key, false));
  EXPECT_FALSE(YRKArchivedFlag::isSet(key));
  ASSERT_TRUE(YRKArchivedFlag::set(key));
  EXPECT_TRUE(YRKArchivedFlag::isSet(key));
  KeyedArchiver::removeArchiverFileWithKey(key);
}

}  // namespace
}  // namespace yrk
