// The lottery's shared state: the match entity of a match item, date texts between formats, the
// mobile number check, the game-type tests, and the issue-data store across a restart.
#include <gtest/gtest.h>

#include <string>

#include "Foundation/FileSystem.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Text.h"
#include "Foundation/Uuid.h"
#include "Foundation/ClassRegistry.h"
#include "YRKAdvertiseItem.h"
#include "YRKLTSharedState.h"

namespace yrk {
namespace YRKLTSharedState_test {

// Builds odds as texts, "1.5", "2.5" and so on up to n, so entry i reads as i + 1.5 and a shifted
// position shows up in the value. Texts also exercise the string branch of the odds reading.
fnd::Value odds(size_t n) {
  fnd::Value list = fnd::Value::array();
  for (size_t i = 0; i < n; ++i) list.append(fnd::format("%d.5", static_cast<int>(i + 1)));
  return list;
}

// Mixes lists of the right and the wrong length in one item, to show that each play is judged
// alone and a refused list does not hold back the others.
TEST(LotteryContext, TheMatchEntityOfAMatchItem) {
  YRKLTMMatchItem item;
  item.endTime = "2025-03-01 19:35:00";
  item.homeTeamName = "曼联";
  item.awayTeamName = "切尔西";
  item.color = "#C8102E";
  item.rqs = -1;
  item.game128 = odds(3);
  // Two entries where three are needed, so the whole handicap play must stay unset.
  item.game121 = odds(2);
  item.game122 = odds(31);
  item.game123 = odds(8);
  // One entry more than the nine half/full-time keys; a list that is too long is refused just like
  // a short one.
  item.game124 = odds(10);
  const auto e = YRKLotteryContext::lotteryEntityWithMatchItem(
      item, {YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(1.5f, 128),
             YRKLTSportsLotteryCathecticItem::cathecticItemWithKey("1 : 0", 6.5f, 122)});
  EXPECT_EQ(e->gameName, "2025-03-01");
  EXPECT_EQ(e->closeTime, "19:35");
  EXPECT_EQ(e->hostTeam, "曼联");
  EXPECT_EQ(e->guestTeam, "切尔西");
  EXPECT_EQ(e->concedePoints, -1);
  EXPECT_EQ(e->eventsColor, gfx::Color::fromRGB(0xC8, 0x10, 0x2E));
  // Counts only the two options passed as chosen; the odds items built from the lists do not enter
  // the record.
  EXPECT_EQ(e->cathectic->count(), 2u);
  ASSERT_TRUE(e->victoryOdds);
  // The loss is the third entry, and odds(3) puts "3.5" there.
  EXPECT_FLOAT_EQ(e->lossOdds->odds, 3.5f);
  // Tags of play 128 start at 100 and the tie is second, hence 101.
  EXPECT_EQ(e->tieOdds->tag, 101);
  EXPECT_FALSE(e->concedeVictoryOdds) << "a handicap list of two is not taken";
  ASSERT_TRUE(e->scoreData);
  // The size is asserted before the indexed checks below, because reading index 30 of a shorter
  // list would be undefined.
  ASSERT_EQ(e->scoreData->size(), 31u);
  EXPECT_EQ((*e->scoreData)[0]->key, "胜其它");
  // Indexes 0, 13 and 18 are the three catch-all entries, which sit in front of their groups of
  // wins, draws and losses.
  EXPECT_EQ((*e->scoreData)[13]->key, "平其它");
  EXPECT_EQ((*e->scoreData)[18]->key, "负其它");
  EXPECT_EQ((*e->scoreData)[30]->key, "2 : 5");
  EXPECT_EQ((*e->scoreData)[30]->itemType, 122);
  EXPECT_FLOAT_EQ((*e->scoreData)[30]->odds, 31.5f);
  ASSERT_TRUE(e->totalGoalData);
  EXPECT_EQ((*e->totalGoalData)[7]->key, "7+球");
  EXPECT_FALSE(e->halfAndWholeData) << "ten half/full-time odds instead of nine";

  // One score too few, and the call leaves out the chosen options to use the default empty list.
  item.game122 = odds(30);
  EXPECT_FALSE(YRKLotteryContext::lotteryEntityWithMatchItem(item)->scoreData);
}

// The date rows cover a rewrite without separators, an English month name, a text without a year,
// a separator that does not match, and an empty text.
TEST(LotteryContext, DatesBetweenFormatsAndThePhoneRule) {
  struct DateCase {
    const char* text;
    const char* src;
    const char* dest;
    std::optional<std::string> out;
  } dates[] = {
      {"20250301", "yyyyMMdd", "MM-dd", "03-01"},
      {"2025-03-01 19:35:00", "yyyy-MM-dd HH:mm:ss", "MMM d, HH:mm", "Mar 1, 19:35"},
      {"Sat 01 Mar", "EEE dd MMM", "MM/dd", "03/01"},
      {"2025/03/01", "yyyy-MM-dd", "MM-dd", std::nullopt},
      {"", "yyyyMMdd", "MM-dd", std::nullopt},
  };
  for (const auto& c : dates) EXPECT_EQ(YRKLotteryContext::formatDate(c.text, c.src, c.dest), c.out) << c.text;
  // Each refused number breaks the rule in its own way: first digit, too short, too long, a space,
  // a plus sign, a letter, nothing at all. The ones with a space, plus or letter have eleven
  // characters, so the length test alone cannot catch them.
  struct PhoneCase {
    const char* text;
    bool ok;
  } phones[] = {{"13812345678", true}, {"23812345678", false}, {"1381234567", false}, {"138123456789", false},
                {"138 1234567", false}, {"+1381234567", false}, {"1381234567a", false}, {"", false}};
  for (const auto& c : phones) EXPECT_EQ(YRKLotteryContext::CheckPhoneNumInput(c.text), c.ok) << c.text;
}

// The types sit on and just beside the edges of the ranges: 7 is digital and 207 is not, while
// 125, 126, 129 and 130 fall in the gaps between sports ranges.
TEST(LotteryGameTypes, DigitalSportsAndTheCellPanels) {
  struct Case {
    int64_t type;
    bool digital, sports;
    const char* panel;
  } cases[] = {{1, true, false, ""},      {7, true, false, ""},   {205, true, false, ""},
               {207, false, false, ""},   {204, true, false, ""}, {101, false, true, ""},
               {113, false, true, "YRKLTSportsLotteryBJDCCellView"},
               {125, false, false, ""},   {126, false, false, ""}, {129, false, false, ""},
               {127, false, true, "YRKLTSportsLotteryJCZQCellView"},
               {130, false, false, ""},   {131, false, true, "YRKLTSportsLotteryJCLQCellView"}};
  for (const auto& c : cases) {
    EXPECT_EQ(YRKLTUtil::isDigitalLotteryBig(c.type), c.digital) << c.type;
    EXPECT_EQ(YRKLTUtil::isSportsLotteryBig(c.type), c.sports) << c.type;
    EXPECT_EQ(YRKLTUtil::mappingViewClassForCommonTableCell(c.type), c.panel) << c.type;
  }
  // A centre of its own shows the starting values, which other code in the same process may have
  // changed in the shared one.
  YRKLTDataCenter center;
  EXPECT_EQ(center.gameIdInBuy(), 0);
  EXPECT_EQ(center.quick3CounterNumberType(), 1);
  EXPECT_EQ(&YRKLTDataCenter::sharedInstance(), &YRKLTDataCenter::sharedInstance());
}

TEST(LotteryContext, TheBuyHallAdvertisementIsKeptInItsArchive) {
  // Reading the archive back needs the class in the registry; the check keeps a class already
  // registered from being added twice.
  if (!fnd::ClassRegistry::shared().contains("YRKAdvertiseItem")) fnd::ClassRegistry::shared().add<YRKAdvertiseItem>();
  // The unique name keeps files of an earlier run from being read as this run's advertisement.
  const std::string caches = fnd::fs::joinPath(fnd::Sandbox::tmp(), "lottery-caches-" + fnd::uuidString());
  {
    YRKLotteryContext context(caches);
    // This first read also creates the folder and the empty file, which the next check relies on.
    EXPECT_FALSE(context.buyHallAdsImageData()) << "nothing kept yet: an empty archive";
    EXPECT_TRUE(fnd::fs::exists(caches + "/BuyHallView/BuyHallAdvertise.plist"));
    auto item = std::make_shared<YRKAdvertiseItem>();
    item->setItemId(27);
    context.setBuyHallAdsImageData(item);
  }
  // The second context starts with nothing in memory, so the item it returns can only come from
  // the file.
  YRKLotteryContext again(caches);
  auto read = again.buyHallAdsImageData();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->itemId(), 27);
  fnd::fs::remove(caches);
}

// Gives each store test a fresh folder holding nothing but the store's file, so a test can count
// what a write leaves behind.
class IssueDataStore : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fnd::fs::joinPath(fnd::Sandbox::tmp(), "issue-data-" + fnd::uuidString());
    ASSERT_TRUE(fnd::fs::createDirectories(folder));
    path = fnd::fs::joinPath(folder, "issuData.plist");
  }
  void TearDown() override { fnd::fs::remove(folder); }
  std::string folder, path;
};

// Closing the first store and opening another on the same path stands for the restart.
TEST_F(IssueDataStore, SavedLinesSurviveARestart) {
  {
    YRKLTUserDataSave store(path);
    EXPECT_TRUE(fnd::fs::exists(path)) << "a first start writes the empty store";
    store.setAttribute("205", fnd::Value::array({"1,2,3", "4,5,6"}));
    store.setAttribute("2", fnd::Value::array({"01 02 03 04 05 06|07"}));
    ASSERT_TRUE(store.saveConfigerData());
    // Removal alone changes memory; the second save is what takes "2" out of the file.
    store.removeAttribute("2");
    ASSERT_TRUE(store.saveConfigerData());
  }
  YRKLTUserDataSave again(path);
  EXPECT_EQ(again.getAttribute("205"), fnd::Value::array({"1,2,3", "4,5,6"}));
  EXPECT_TRUE(again.getAttribute("2").isNil());
  again.removeFile();
  EXPECT_FALSE(fnd::fs::exists(path));
  // The data in memory goes together with the file, so the same store answers nil at once.
  EXPECT_TRUE(again.getAttribute("205").isNil());
}

// Covers both kinds of loss: a write that fails, then a file whose content cannot be parsed.
TEST_F(IssueDataStore, AFailedWriteKeepsTheLastFileAndADamagedFileReadsEmpty) {
  YRKLTUserDataSave store(path);
  store.setAttribute("205", fnd::Value::array({"1,2,3"}));
  ASSERT_TRUE(store.saveConfigerData());
  store.setAttribute("205", fnd::Value::array({"6,6,6"}));
  // The fault is armed after the good save, so it hits only the write of "6,6,6"; it is cleared
  // before the file is read again.
  fnd::fs::testing::failNextWriteAfter(8);
  EXPECT_FALSE(store.saveConfigerData());
  fnd::fs::testing::clearFaults();
  // A new store reads the disk, whereas the old one still holds "6,6,6" in memory.
  EXPECT_EQ(YRKLTUserDataSave(path).getAttribute("205"), fnd::Value::array({"1,2,3"})) << "the previous lines";
  EXPECT_EQ(fnd::fs::list(folder).size(), 1u) << "no half-written file left";

  // Cut off in the middle of a key, so the text is no complete property list.
  ASSERT_TRUE(fnd::fs::writeAtomically(path, std::string_view("<plist><dict><key>205")));
  YRKLTUserDataSave damaged(path);
  EXPECT_TRUE(damaged.getAttribute("205").isNil());
}

// Lines an older build kept in "YRKLTUserData.json" are read when Documents has no
// "issuData.plist" yet, and the first start writes them there; once it exists, it is the one read.
TEST(IssueDataStoreInDocuments, OlderLinesMoveToTheStoresOwnFile) {
  const std::string plistPath = YRKLTUserDataSave::getConfigFile();
  const std::string legacyPath = YRKLTUserDataSave::legacyConfigFile();
  ASSERT_NE(plistPath, legacyPath);
  // A file left in Documents would be preferred to the older one and hide the path under test.
  fnd::fs::remove(plistPath);
  ASSERT_TRUE(fnd::fs::createDirectories(fnd::fs::parentPath(legacyPath)));
  ASSERT_TRUE(fnd::fs::writeAtomically(legacyPath, std::string_view(R"({"205":["1,2,3"]})")));
  {
    // Made without a path, since the older file is considered only for a store on the Documents
    // file.
    YRKLTUserDataSave store;
    EXPECT_EQ(store.getAttribute("205"), fnd::Value::array({"1,2,3"}));
    store.setAttribute("205", fnd::Value::array({"4,5,6"}));
    ASSERT_TRUE(store.saveConfigerData());
  }
  EXPECT_EQ(fnd::plist::readFile(plistPath)["205"], fnd::Value::array({"4,5,6"}));
  // The older file still holds "1,2,3" at this point, so "4,5,6" proves which one is read.
  EXPECT_EQ(YRKLTUserDataSave().getAttribute("205"), fnd::Value::array({"4,5,6"})) << "the new file wins";
  // Both files are in the shared Documents folder, so they are removed for the tests that follow.
  fnd::fs::remove(legacyPath);
  fnd::fs::remove(plistPath);
}

}  // namespace YRKLTSharedState_test
}  // namespace yrk
