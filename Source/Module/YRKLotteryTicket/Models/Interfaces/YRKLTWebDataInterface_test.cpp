// The request templates of the lottery bundle as the builders fill them: every template gives one
// JSON request object whose header and data hold the values in their places and kinds, and a
// text from outside stays one JSON text.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Foundation/Json.h"
#include "YRKAppContext.h"
#include "YRKLTWebDataInterface.h"

namespace yrk {
namespace YRKLTWebDataInterface_test {

using WD = YRKLTWebDataInterface;

TEST(LotteryRequestTemplates, EveryTemplateGivesOneRequestObject) {
  // Read once and compared with each header, so the test doesn't depend on the values the
  // application happens to have. `version` is also captured by reference in the last case, so it
  // must outlive the table.
  const std::string channel = YRKAppContext::sharedInstance().channelNo();
  const std::string version = YRKAppContext::sharedInstance().currentVersionNum();
  // One row per template: `build` makes the request object, the texts are what its header must
  // hold, and checkData looks into its data. A row with longHeader set must also give apiVersion,
  // because the loop then compares with it; the short rows leave it null.
  struct Case {
    const char* what;
    std::function<std::string()> build;
    const char* service;
    const char* isSecret;
    bool longHeader;  // client, clientVersion and apiVersion too
    const char* apiVersion;
    const char* clientVersion;  // nullptr: the application's
    std::function<void(const fnd::Value& data)> checkData;
  };
  const Case cases[] = {
      {"3004 with parameters",
       [] { return WD::makeRequestDataWithMarketInterfaceIsSecretBsTypeOperationTypeParameters(200, 0, 128, 100, fnd::Value("a\"},{")); },
       "200", "0", true, "1.0", nullptr,
       [](const fnd::Value& d) {
         // The type is game × 1000 + operation: 128 × 1000 + 100 = 128100.
         EXPECT_EQ(d["type"].intValue(), 128100);
         // Pasted in without escaping, this value would end its own text, close the object and
         // open another one. Getting it back unchanged shows that it stayed a single JSON text.
         EXPECT_EQ(d["parameters"].str(), "a\"},{");
         EXPECT_TRUE(d["pageNumber"].isNil());
       }},
      {"3004 paged and sorted",
       [] {
         // Nil parameters come first here, then page 3, size 20, column 2 and sort type 1, each
         // checked under its own key below so that swapped arguments show up.
         return WD::makeRequestDataWithMarketInterfaceIsSecretBsTypeOperationTypeParametersPageNumberPageSizeSortColumnSortType(
             208, 0, 0, 118, fnd::Value(), fnd::Value(int64_t{3}), fnd::Value(int64_t{20}), fnd::Value(int64_t{2}),
             fnd::Value(int64_t{1}));
       },
       "208", "0", true, "1.0", nullptr,
       [](const fnd::Value& d) {
         EXPECT_EQ(d["type"].intValue(), 118) << "no game: the operation alone";
         EXPECT_EQ(d["pageNumber"].intValue(), 3);
         EXPECT_EQ(d["pageSize"].intValue(), 20);
         EXPECT_EQ(d["sortColumn"].intValue(), 2);
         EXPECT_EQ(d["sortType"].intValue(), 1);
         EXPECT_TRUE(d["parameters"].isNil());
       }},
      {"3004ToBuyDetail",
       [] {
         // The user id is the largest unsigned 64-bit number. A signed integer can't hold it and a
         // double would round it to 2^64, so it has to stay an unsigned integer from the builder
         // to the parsed value.
         return WD::makeRequestDataWithMarketInterfaceIsSecretBsTypeOperationTypeProjectidUserid(
             208, 0, 2, 101, fnd::Value("P-7"), 18446744073709551615ull);
       },
       "208", "0", false, nullptr, nullptr,
       [](const fnd::Value& d) {
         EXPECT_EQ(d["type"].intValue(), 2101);
         EXPECT_EQ(d["projectid"].str(), "P-7");
         EXPECT_EQ(d["userid"].uintValue(), 18446744073709551615ull);
       }},
      {"3004Normal",
       [] { return WD::markeRequestDataWithMarketInterface(207, 1, R"("c2VjcmV0")"); },
       "207", "1", false, nullptr, nullptr, [](const fnd::Value& d) { EXPECT_EQ(d.str(), "c2VjcmV0"); }},
      {"3004Base",
       [] { return WD::makeRequestDataWithMarketInterfaceIsSecretBsTypeOperationTypeData(209, 0, 0, 131, R"("type":131,"NewsId":"9")"); },
       "209", "0", false, nullptr, nullptr,
       [](const fnd::Value& d) {
         // For this template the last argument is the inside of the data object without its
         // braces, so the caller's text brings the "type" member itself.
         EXPECT_EQ(d["type"].intValue(), 131);
         EXPECT_EQ(d["NewsId"].str(), "9");
       }},
      {"3004Base2",
       [] {
         // Client, client version and API version are given by the caller here, so the header must
         // show 9.1.0 and 1.2 instead of the application's version and 1.0.
         return WD::makeRequestDataWithMarketInterfaceIsSecretBsTypeOperationTypeClientClientVersionApiVersionData(
             200, 0, 121, 105, 54, "9.1.0", "1.2", R"("type":121105,"dMatchId":"77")");
       },
       "200", "0", true, "1.2", "9.1.0",
       [](const fnd::Value& d) {
         EXPECT_EQ(d["type"].intValue(), 121105);
         EXPECT_EQ(d["dMatchId"].str(), "77");
       }},
      {"3004Home",
       [&] { return WD::makeRequestSub100DataWithMarketInterface(204, 0, 5, 100, "", 54, version, "1.0"); },
       "204", "0", true, "1.0", nullptr,
       [](const fnd::Value& d) {
         EXPECT_EQ(d["type"].intValue(), 5100);
         EXPECT_EQ(d["gameId"].str(), "");
         // An empty game id must still be sent as a JSON text, neither left out nor null.
         EXPECT_TRUE(d["gameId"].isString());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string object = c.build();
    // A builder returns a bare object; this call puts it into the array that is sent. Text that
    // broke out of its place would make the parse fail or the count differ from one.
    const fnd::Value group = fnd::json::parse(WD::makeVirudRequestDataWithMarketInterface({object}));
    ASSERT_TRUE(group.isArray()) << object;
    ASSERT_EQ(group.count(), 1);
    const fnd::Value header = group[0]["header"];
    EXPECT_EQ(header["service"].str(), c.service);
    EXPECT_EQ(header["channelNum"].str(), channel);
    EXPECT_EQ(header["isSecret"].str(), c.isSecret);
    if (c.longHeader) {
      EXPECT_EQ(header["client"].str(), "54");
      EXPECT_EQ(header["clientVersion"].str(), c.clientVersion ? std::string(c.clientVersion) : version);
      EXPECT_EQ(header["apiVersion"].str(), c.apiVersion);
    } else {
      // Short headers carry no client member at all, not even an empty one.
      EXPECT_FALSE(header.hasKey("client"));
    }
    c.checkData(group[0]["data"]);
  }
}

}  // namespace YRKLTWebDataInterface_test
}  // namespace yrk
