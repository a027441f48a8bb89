// The community's shared state: praise ids and vote records surviving a restart in their files
// (written whole and atomically, the praise ids outside the caches), votes kept apart per user,
// the post-time text around midnight in UTC+8, the floor attributes following the theme, and the
// image shrinking steps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonFileFunc.h"
#include "DLUserManagementTestSupport.h"
#include "Foundation/Clock.h"
#include "Foundation/FileSystem.h"
#include "Foundation/PropertyList.h"
#include "TransactionContext.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"

namespace yrk {
namespace TransactionContext_test {

// Each test starts and ends without the stored files. The tests build contexts directly instead of
// using the shared instance, so a new context stands for a restart of the program.
class TransactionContextTest : public ::testing::Test {
 protected:
  void SetUp() override { removeFiles(); }
  void TearDown() override { removeFiles(); }
  // Clears both places of the praise list, because a leftover in Caches would be moved into the
  // next context that finds none in Documents.
  static void removeFiles() {
    CommonFileFunc::removeFilePath(CommonFileFunc::getDocumentFilePath(TransactionContext::kBullishFile));
    CommonFileFunc::removeFilePath(CommonFileFunc::getDocumentFilePath(TransactionContext::kPraiseFile));
    CommonFileFunc::removeFilePath(CommonFileFunc::getLibraryCachesFilePath(TransactionContext::kPraiseFile));
  }
  // Leaves the message unset on purpose; the per-user test checks that it is still written, as an
  // empty text.
  static std::shared_ptr<YRKBullishItem> vote(const std::string& code, int32_t bullish) {
    auto item = std::make_shared<YRKBullishItem>();
    item->setCode(code);
    item->setName("名" + code);
    item->setDate("2016-06-25");
    item->setPrice("10.50");
    item->setBullish(bullish);
    item->setBullishNum(3);
    item->setBearishNum(1);
    return item;
  }
  test::ScopedUserManagement user;
};

TEST_F(TransactionContextTest, PraisedIdsSurviveARestartAndStayOutOfTheCaches) {
  {
    // Lives only in this block, so the context built further down can know the ids from the file
    // alone.
    TransactionContext ctx;
    EXPECT_FALSE(ctx.optionStringIsExist("7"));
    ctx.addTransactPraiseWithOptionString("7");
    ctx.addTransactPraiseWithOptionString("7");  // no duplicate check: the caller asks first
    ctx.addTransactPraiseWithOptionString("9");
    EXPECT_TRUE(ctx.optionStringIsExist("7"));
  }
  EXPECT_FALSE(fnd::fs::exists(CommonFileFunc::getLibraryCachesFilePath(TransactionContext::kPraiseFile)));
  const fnd::Value stored = fnd::plist::readFile(CommonFileFunc::getDocumentFilePath(TransactionContext::kPraiseFile));
  ASSERT_TRUE(stored.isArray());
  // "7", "7", "9" makes three entries: the repeat is stored, and index 2 shows that the order is
  // kept.
  ASSERT_EQ(stored.count(), 3u);
  EXPECT_EQ(stored.at(2).stringValue(), "9");

  // Emptying the caches forgets nothing.
  CommonFileFunc::removeDirectory(CommonFileFunc::getLibraryCachesFolderPath());
  TransactionContext again;
  EXPECT_TRUE(again.optionStringIsExist("7"));
  EXPECT_TRUE(again.optionStringIsExist("9"));
  EXPECT_FALSE(again.optionStringIsExist("8"));
}

TEST_F(TransactionContextTest, AnOlderListInTheCachesIsMovedOnce) {
  CommonFileFunc::checkDir(CommonFileFunc::getLibraryCachesFolderPath());
  fnd::plist::writeFile(CommonFileFunc::getLibraryCachesFilePath(TransactionContext::kPraiseFile),
                        fnd::Value::array({fnd::Value("41"), fnd::Value("42")}));
  TransactionContext ctx;
  EXPECT_TRUE(ctx.optionStringIsExist("42"));
  EXPECT_FALSE(fnd::fs::exists(CommonFileFunc::getLibraryCachesFilePath(TransactionContext::kPraiseFile)));
  // The Caches copy is gone by now, so "41" can only come from the list written to Documents.
  TransactionContext later;
  EXPECT_TRUE(later.optionStringIsExist("41"));
}

TEST_F(TransactionContextTest, AFailedWriteKeepsTheRecordsAlreadySaved) {
  {
    // This first save succeeds and puts 600000 in the file.
    TransactionContext ctx;
    ctx.addStockBullishDataWithItem(vote("600000", 1));
  }
  {
    TransactionContext ctx;
    // Makes the next save break off partway. The file must still hold the earlier table, which the
    // third context then reads.
    fnd::fs::testing::failNextWriteAfter(10);
    ctx.addStockBullishDataWithItem(vote("000001", -1));
  }
  TransactionContext after;
  auto kept = after.stockBullishDataWithCode("600000");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->bullish(), 1);
}

TEST_F(TransactionContextTest, VotesAreKeptPerUserAndComeBackAfterARestart) {
  {
    TransactionContext ctx;
    ctx.addStockBullishDataWithItem(vote("600000", 1));  // logged out: "defaultusername"
    user.logIn("ann");
    // The key is now "ann", who has no list yet; the vote above is still there, under the default
    // key.
    EXPECT_FALSE(ctx.stockBullishDataWithCode("600000"));
    auto mine = vote("600000", -1);
    mine->setName("");
    ctx.addStockBullishDataWithItem(mine);
    EXPECT_EQ(ctx.stockBullishDataWithCode("600000")->bullish(), -1);
    user.user->clearUserInfo();
    // Logging out switches back to the default key in the same context, without a reload.
    EXPECT_EQ(ctx.stockBullishDataWithCode("600000")->bullish(), 1);
    EXPECT_TRUE(ctx.hasBullishDataWithCode("600000"));
    ctx.deleteStockBullishDataWithCode("600000", 1);
    EXPECT_FALSE(ctx.hasBullishDataWithCode("600000"));
    EXPECT_TRUE(ctx.stockBullishDataWithCode("600000"));  // the record stays, its mark is 0
  }
  const fnd::Value stored = fnd::plist::readFile(CommonFileFunc::getDocumentFilePath(TransactionContext::kBullishFile));
  ASSERT_TRUE(stored.isDictionary());
  const fnd::Value ann = stored.get("ann");
  ASSERT_TRUE(ann.isArray());
  // Only the vote added while "ann" was logged in is under her key, and the later withdrawal by
  // the default user did not touch it.
  ASSERT_EQ(ann.count(), 1u);
  // Every key is written; the empty name and the missing message as the empty text.
  EXPECT_EQ(ann.at(0).get("message").kind(), fnd::Value::Kind::String);
  EXPECT_EQ(ann.at(0).get("name").kind(), fnd::Value::Kind::String);
  EXPECT_EQ(ann.at(0).get("message").stringValue(), "");
  EXPECT_EQ(ann.at(0).get("bullish").intValue(), -1);
  EXPECT_EQ(ann.at(0).get("bearishNum").intValue(), 1);

  // Loading reads every user's list, but the lookup goes by the current user, so her vote of -1
  // shows only after this log-in.
  user.logIn("ann");
  TransactionContext again;
  auto record = again.stockBullishDataWithCode("600000");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->bullish(), -1);
  EXPECT_EQ(record->price(), "10.50");
}

TEST_F(TransactionContextTest, DamagedFilesLoadAsEmpty) {
  CommonFileFunc::checkDir(CommonFileFunc::getDocumentFolderPath());
  // A property list that breaks off before its closing tags, and below it bytes that are no
  // property list at all.
  fnd::fs::writeAtomically(CommonFileFunc::getDocumentFilePath(TransactionContext::kBullishFile),
                           std::string_view("<plist><dict>"));
  fnd::fs::writeAtomically(CommonFileFunc::getDocumentFilePath(TransactionContext::kPraiseFile),
                           std::string_view("\x01\x02garbage"));
  TransactionContext ctx;
  EXPECT_FALSE(ctx.stockBullishDataWithCode("600000"));
  EXPECT_TRUE(ctx.praiseArray().empty());
  // Adding after a damaged load must replace the bad file; the fresh context on the next line
  // reads the id back from it.
  ctx.addTransactPraiseWithOptionString("5");
  EXPECT_TRUE(TransactionContext().optionStringIsExist("5"));
}

TEST(TransactionContextTime, TodayIsTheDateInUtcPlus8) {
  // 2016-06-25 00:00:00 in UTC+8.
  constexpr double midnight = 1466784000;
  struct Case {
    double wall;
    std::string input, expected;
  };
  // The base time is 16:00:00 UTC on 24 June, eight hours before midnight UTC, so one second less
  // is still 24 June in UTC+8 and 86400 more is the 26th. "2016年06月25日 09:05" has 17 characters
  // but 23 bytes in UTF-8, so a byte count would pass the limit of 19. The year in wide digits
  // fails the match with today's date even on that day.
  const Case cases[] = {
      {midnight - 1, "2016-06-25 09:05:00", "6月25日 09:05"},  // 24 June, 23:59:59 in UTC+8
      {midnight, "2016-06-25 09:05:00", "今日 09:05"},
      {midnight + 86399, "2016-06-25 23:59:59", "今日 23:59"},
      {midnight + 86400, "2016-06-25 09:05:00", "6月25日 09:05"},
      {midnight, "2016-01-05 00:00:00", "1月5日 00:00"},
      {midnight, "2016-06-25", ""},
      {midnight, "2016-06-25 09:05:0", ""},
      {midnight, "", ""},
      // Lengths and positions count characters, not bytes.
      {midnight, "2016年06月25日 09:05", ""},
      {midnight, "２０１６-06-25 09:05:00", "6月25日 09:05"},
      {midnight, "2016-06-25 ０９:０５:00", "今日 ０９:０５"},
  };
  for (const auto& c : cases) {
    // The clock is replaced for this case only, so the result depends on the table and not on the
    // machine's time.
    fnd::ScopedVirtualClock clock(1000, c.wall);
    EXPECT_EQ(TransactionContext::getTimeWithSpecialFormat(c.input), c.expected) << c.input << " at " << c.wall;
  }
}

TEST(TransactionContextTheme, FloorAttributesFollowTheTheme) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // The theme manager is shared with other tests, so its index is remembered here and put back at
  // the end.
  const uint64_t start = themes.themeIndex();
  TransactionContext ctx;
  // Going through two indexes makes sure that at least one step really changes the theme,
  // whichever was set at the start.
  for (uint64_t index : {uint64_t(0), uint64_t(1)}) {
    themes.changeThemeWithIndex(index);
    auto theme = YRKProjectContext::sharedInstance().currentTheme();
    ASSERT_TRUE(theme);
    // Nothing here calls attributeDicChange; the colour can follow only through the theme
    // notification the context observes.
    ASSERT_TRUE(ctx.attributeDic().foregroundColor);
    EXPECT_EQ(*ctx.attributeDic().foregroundColor, theme->colorWithID(337).value_or(gfx::Color::black()));
  }
  EXPECT_DOUBLE_EQ(ctx.attributeDic().font->pointSize(), 15);
  EXPECT_DOUBLE_EQ(ctx.attributeDic().paragraphStyle->lineSpacing, 6);
  EXPECT_EQ(ctx.attributeDic().paragraphStyle->lineBreakMode, gfx::LineBreakMode::CharWrap);
  themes.changeThemeWithIndex(start);
}

TEST(TransactionContextImage, ShrinksByJpegQualityDownTo0Point1) {
  // A noisy picture: never under 64 bytes, whatever the quality.
  std::vector<uint32_t> pixels(200 * 200);
  // A fixed seed gives the same noise on every run, so the encoded sizes don't vary from run to
  // run.
  uint32_t seed = 7;
  for (auto& p : pixels) {
    seed = seed * 1103515245u + 12345u;
    // Full alpha, with the upper 24 bits of the generator as the colour.
    p = 0xFF000000u | (seed >> 8);
  }
  const gfx::Image noisy = gfx::Image::fromARGB32(200, 200, pixels.data(), 200 * 4);
  const gfx::Image out = TransactionContext::compressImageWithImage(noisy, 64);
  EXPECT_FALSE(out.isNull());
  const auto steps = TransactionContext::lastCompressionSteps();
  // One PNG and nine JPEGs from 0.9 down to 0.1. The limit of 64 bytes is never met, yet an image
  // still comes back.
  ASSERT_EQ(steps.size(), 10u);
  EXPECT_EQ(steps[1], "jpeg 0.9");
  EXPECT_EQ(steps.back(), "jpeg 0.1");

  const gfx::Image small = gfx::Image::solidColor(gfx::Color::white(), {4, 4});
  TransactionContext::compressImageWithImage(small, 32 * 1024);
  // The PNG of 16 equal pixels is well below 32768 bytes, so no JPEG is tried. The list holding a
  // single entry also shows that the ten earlier steps were cleared.
  EXPECT_EQ(TransactionContext::lastCompressionSteps(), std::vector<std::string>{"png"});
  // A negative limit means no limit: the noisy picture that needed every step above now stops at
  // its PNG.
  TransactionContext::compressImageWithImage(noisy, -1);
  EXPECT_EQ(TransactionContext::lastCompressionSteps(), std::vector<std::string>{"png"});
}

}  // namespace TransactionContext_test
}  // namespace yrk
