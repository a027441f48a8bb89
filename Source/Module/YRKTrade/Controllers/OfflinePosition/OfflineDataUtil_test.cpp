// The offline position book: its two files (first start, normalised writes, seeding from the saved
// logins, a restart, a crash mid-write), the account and manual-book operations with the manual
// totals, the display helpers, and the synchronisation arithmetic (market prefixes, D-values,
// today's deals, a new day, the divisions by zero).

#include "OfflineDataUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CommonFileFunc.h"
#include "DLDataManagement.h"
#include "Foundation/FileSystem.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/PropertyList.h"
#include "Foundation/RunLoop.h"
#include "Foundation/UserDefaults.h"
#include "OfflineBookFile.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataRequest.h"
#include "YRKTradeResponseDataBase.h"
#include "testing/OfflineBookTestSupport.h"
#include "testing/TradeAccountsTestSupport.h"

namespace yrk {
namespace offline_data_util_test {

using offline_book_test::ScopedOfflineBook;
using tradeaccounts_test::account;
using tradeaccounts_test::broker;

constexpr char kBroker[] = "江岳证券";
constexpr char kToday[] = "2027-01-04";

std::string filePath(const char* name) { return CommonFileFunc::getDocumentFilePath(name); }

std::shared_ptr<OfflineDataItemElement> holding(const std::string& code, const std::string& cost, const std::string& qty,
                                                const std::string& price, const std::string& close) {
  auto e = std::make_shared<OfflineDataItemElement>();
  e->name = "证券" + code;
  e->code = code;
  e->costPrice = cost;
  e->position = e->alivePosition = qty;
  e->currentPrice = price;
  e->lastClosePrice = close;
  return e;
}

OfflineItemPtr capital(const std::string& accountName, const std::string& assets, const std::string& market,
                       const std::string& cash, const std::string& date = "01-04 10:30") {
  auto item = std::make_shared<OfflineDataItem>();
  item->securityName = kBroker;
  item->accountName = accountName;
  item->date = date;
  item->totalAssert = assets;
  item->totalMarketPrice = market;
  item->avaliblePrice = cash;
  item->offlineType = "1";
  return item;
}

fnd::Value positionRow(const char* code, const char* cost, const char* qty, const char* price, const char* profit,
                       const char* marketValue) {
  return fnd::Value::dictionary({{"1037", fnd::Value(std::string("证券") + code)}, {"1036", code}, {"1021", "5"},
                                 {"1062", cost}, {"1060", qty}, {"1061", qty}, {"1181", price}, {"1064", profit},
                                 {"1065", marketValue}});
}

class OfflineBookTest : public tradeaccounts_test::TradeAccountsTest {
 protected:
  void SetUp() override {
    TradeAccountsTest::SetUp();
    offline = std::make_unique<ScopedOfflineBook>();
    (*offline)->setToday([] { return std::string(kToday); });
  }
  void TearDown() override {
    offline.reset();
    DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().setHkSecurityCompanyList(fnd::Value::array());
    TradeAccountsTest::TearDown();
  }
  OfflineDataUtil& book() { return **offline; }
  // A book made again from its files, as at the next start (the running book's writes done, as
  // when the program ends).
  std::shared_ptr<OfflineDataUtil> restarted() {
    book().flush();
    auto again = std::make_shared<OfflineDataUtil>();
    again->setToday([] { return std::string(kToday); });
    return again;
  }

  std::unique_ptr<ScopedOfflineBook> offline;
};

// ---- files ----

TEST_F(OfflineBookTest, TheFirstStartRemovesOldFilesAndWritesAreNormalised) {
  // Files left by an earlier installation go at the very first start.
  fnd::plist::writeFile(filePath(OfflineDataUtil::kAccountsFile),
                        fnd::Value::array({fnd::Value::dictionary({{"accountName", "1"}, {"securityName", kBroker}})}));
  fnd::plist::writeFile(filePath(OfflineDataUtil::kManualBookFile), fnd::Value::dictionary({{"accountName", "x"}}));
  fnd::UserDefaults::standard().removeObjectForKey(OfflineDataUtil::kFirstTimeRemoveKey);
  auto fresh = restarted();
  EXPECT_TRUE(fresh->listArray().empty());
  EXPECT_FALSE(fresh->doAccountInfoIsMenuBook());
  EXPECT_TRUE(fnd::UserDefaults::standard().boolForKey(OfflineDataUtil::kFirstTimeRemoveKey));

  // Later starts read what is stored: an empty rate is written back as "0%", a missing text as
  // "", a status of -1 as 0; an empty manual-book file means no manual book.
  fnd::plist::writeFile(filePath(OfflineDataUtil::kAccountsFile),
                        fnd::Value::array({fnd::Value::dictionary({{"accountName", "880001"},
                                                                   {"securityName", kBroker},
                                                                   {"currentProfitPer", ""},
                                                                   {"positionStatus", -1}})}));
  fnd::plist::writeFile(filePath(OfflineDataUtil::kManualBookFile), fnd::Value::dictionary());
  auto loaded = restarted();
  ASSERT_EQ(loaded->listArray().size(), 1u);
  EXPECT_FALSE(loaded->doAccountInfoIsMenuBook());
  loaded->save();
  loaded->flush();
  const fnd::Value written = fnd::plist::readFile(filePath(OfflineDataUtil::kAccountsFile))[0];
  EXPECT_EQ(written.stringFor("currentProfitPer"), "0%");
  EXPECT_EQ(written.intFor("positionStatus"), 0);
  EXPECT_TRUE(written["totalAssert"].isString());
  EXPECT_EQ(written.stringFor("totalAssert"), "");
}

TEST_F(OfflineBookTest, SavedLoginsSeedTheBookOnceAndABookSurvivesARestart) {
  // Two logins of one broker, one of another login type; a second load adds nothing.
  WTUserManagement::saveTradeLoginAccountOperationType(account(kBroker, "880001"), 0);
  WTUserManagement::saveTradeLoginAccountOperationType(account(kBroker, "880009", "0", 1), 0);
  book().loadLocalData();
  ASSERT_EQ(book().listArray().size(), 1u);
  EXPECT_EQ(book().listArray()[0]->accountName, "880001");
  EXPECT_EQ(book().listArray()[0]->offlineType, "1");
  EXPECT_FALSE(book().listArray()[0]->isSynchronised());
  book().loadLocalData();
  EXPECT_EQ(book().listArray().size(), 1u);

  // A synchronised account with a deal, and a manual book, read back whole after a restart.
  book().addOfflineAccount(capital("880002", "10000.00", "8000.00", "2000.00"));
  book().savePositToLocal(fnd::Value::array({positionRow("600000", "7.50", "1000", "8.00", "500.00", "8000.00")}),
                          "880002", kBroker);
  auto deal = std::make_shared<OfflineDataItemElementDeal>();
  deal->dealPrice = "8.00";
  deal->dealAmount = "100";
  deal->businessFlag = true;
  book().addOfflineDealDataWithAccountName("880002", kBroker, deal, "证券600000", kToday);
  book().setReminderCash("1000");
  book().addDataManual({holding("SZ000001", "10", "100", "11", "10.5")});

  auto again = restarted();
  auto kept = again->accountInfoWithAccountName("880002", kBroker);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->date, "01-04 10:30");
  EXPECT_EQ(kept->totalAssert, "10000.00");
  EXPECT_EQ(kept->totalAssertDValue, "0.00");
  ASSERT_EQ(kept->listArray.size(), 1u);
  EXPECT_EQ(kept->listArray[0]->code, "SH600000");
  EXPECT_EQ(kept->listArray[0]->currentPrice, "8.000");
  EXPECT_EQ(kept->listArray[0]->profitDValue, "0.00");
  EXPECT_TRUE(kept->calculatePofit);
  ASSERT_EQ(kept->listArray[0]->dealListArray.size(), 1u);
  EXPECT_TRUE(kept->listArray[0]->dealListArray[0]->businessFlag);
  EXPECT_EQ(kept->listArray[0]->dealListArray[0]->dealAmount, "100");
  auto manual = again->accountInfoWithAccountName(OfflineDataUtil::kManualAccount, "");
  ASSERT_TRUE(manual);
  EXPECT_EQ(manual->totalAssert, "2100.00");
  EXPECT_EQ(again->codeArrayWithOfflineWithAccountName(OfflineDataUtil::kManualAccount, ""),
            std::vector<std::string>{"SZ000001"});

  // The files hold no login secret: only the record fields are ever written.
  for (const char* name : {OfflineDataUtil::kAccountsFile, OfflineDataUtil::kManualBookFile}) {
    const std::string text = fnd::fs::readText(filePath(name)).value_or("");
    EXPECT_EQ(text.find("assword"), std::string::npos) << name;
  }
}

// Accounts of brokers that trade through an outside application are not kept: a stored one is
// dropped at the next start and leaves the file at the next write, and their logins seed nothing.
// In manual mode the logins seed nothing at all.
TEST_F(OfflineBookTest, OutsideApplicationBrokersLeaveTheBookAndManualModeSeedsNothing) {
  constexpr char kOutside[] = "外联证券";
  WTUserManagement::saveSecurityCompanyList({broker(kOutside, 'W', {{5, 10}}), broker(kBroker, 'J', {{5, 1}})});
  WTUserManagement::saveTradeLoginAccountOperationType(account(kOutside, "990001"), 0);
  WTUserManagement::saveTradeLoginAccountOperationType(account(kBroker, "880001"), 0);
  fnd::plist::writeFile(filePath(OfflineDataUtil::kAccountsFile),
                        fnd::Value::array({fnd::Value::dictionary({{"accountName", "990002"}, {"securityName", kOutside}}),
                                           fnd::Value::dictionary({{"accountName", "880005"}, {"securityName", kBroker},
                                                                   {"date", "01-03 15:00"}})}));
  auto again = restarted();
  std::vector<std::string> kept;
  for (const auto& item : again->listArray()) kept.push_back(item->securityName + "/" + item->accountName);
  EXPECT_EQ(kept, (std::vector<std::string>{std::string(kBroker) + "/880005", std::string(kBroker) + "/880001"}));
  again->flush();
  const std::string text = fnd::fs::readText(filePath(OfflineDataUtil::kAccountsFile)).value_or("");
  EXPECT_EQ(text.find(kOutside), std::string::npos);
  EXPECT_NE(text.find("880001"), std::string::npos);

  again->setEntranceType(true);
  EXPECT_TRUE(again->listArray().empty());
  EXPECT_TRUE(restarted()->listArray().empty());
}

TEST_F(OfflineBookTest, AWriteThatFailsMidwayKeepsTheLastBook) {
  book().addOfflineAccount(capital("880001", "5000.00", "0.00", "5000.00"));
  book().flush();
  fnd::fs::testing::failNextWriteAfter(40);
  book().addOfflineAccount(capital("880002", "7000.00", "0.00", "7000.00"));
  book().flush();
  fnd::fs::testing::clearFaults();
  auto again = restarted();
  ASSERT_EQ(again->listArray().size(), 1u);
  EXPECT_EQ(again->listArray()[0]->accountName, "880001");
  EXPECT_EQ(again->listArray()[0]->totalAssert, "5000.00");
}

// The files' text is the property list's layout, byte for byte, and reads back whole; a file of
// another layout is read the general way, and a record XML cannot hold is not written directly.
TEST_F(OfflineBookTest, TheFilesAreThePropertyListsLayoutAndOtherLayoutsStillRead) {
  auto a = capital("880001", "10000.00", "8000.00", "2000.00");
  a->securityName = "江岳 & <证券> \"甲\" '乙'";
  a->positionStatus = 2;
  a->showInMine = a->calculatePofit = true;
  auto h = holding("SH600000", "7.50", "1000", "8.000", "");
  auto deal = std::make_shared<OfflineDataItemElementDeal>();
  deal->dealPrice = "8.00";
  deal->dealAmount = "100";
  deal->businessFlag = true;
  h->dealListArray = {deal};
  a->listArray = {h, holding("SZ000001", "", "", "", "")};
  const std::vector<OfflineItemPtr> accounts = {a, capital("880002", "", "", "", "")};
  const auto text = OfflineBookFile::accountsText(accounts);
  ASSERT_TRUE(text);
  const fnd::Bytes bytes(text->begin(), text->end());
  EXPECT_EQ(fnd::plist::write(fnd::plist::read(bytes), fnd::plist::Format::Xml), bytes);
  EXPECT_EQ(fnd::plist::read(bytes)[0].stringFor("securityName"), a->securityName);
  const auto back = OfflineBookFile::readAccounts(*text);
  ASSERT_TRUE(back);
  EXPECT_EQ(OfflineBookFile::accountsText(*back), text);
  const auto manual = OfflineBookFile::manualText(*a);
  ASSERT_TRUE(manual);
  EXPECT_EQ(fnd::plist::read(fnd::Bytes(manual->begin(), manual->end())).hasKey("neSetShowInMine"), false);
  const auto manualBack = OfflineBookFile::readManual(*manual);
  ASSERT_TRUE(manualBack && *manualBack);
  EXPECT_EQ((*manualBack)->listArray.size(), 2u);
  // An empty dictionary, however written: no manual book, as the general reading has it.
  for (const char* empty : {"<dict/>\n", "<dict>\n</dict>\n"}) {
    const auto none = OfflineBookFile::readManual(std::string(text->substr(0, text->find("<array>"))) + empty + "</plist>\n");
    ASSERT_TRUE(none) << empty;
    EXPECT_FALSE(*none) << empty;
  }

  auto bad = capital("880003", "1.00", "0.00", "1.00");
  bad->securityName = "bell\x07";
  EXPECT_FALSE(OfflineBookFile::accountsText({bad}));

  // Other layouts: read the general way, with the general rules (a number where a text belongs
  // reads as its text; a status stored as a text reads as its number).
  struct Case {
    const char* what;
    std::string from, to;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"a comment", "<array>", "<array><!-- kept by hand -->", "totalAssert", "10000.00"},
      {"an unknown key", "<key>date</key>", "<key>note</key>\n\t\t<string>x</string>\n\t\t<key>date</key>", "totalAssert", "10000.00"},
      {"a number for a text", "<string>10000.00</string>", "<integer>10000</integer>", "totalAssert", "10000"},
      {"a text for the status", "<integer>2</integer>", "<string>1</string>", "positionStatus", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string other = *text;
    const size_t at = other.find(c.from);
    ASSERT_NE(at, std::string::npos);
    other.replace(at, c.from.size(), c.to);
    EXPECT_FALSE(OfflineBookFile::readAccounts(other));
    book().flush();
    ASSERT_TRUE(fnd::fs::writeAtomically(filePath(OfflineDataUtil::kAccountsFile), std::string_view(other)));
    auto again = std::make_shared<OfflineDataUtil>();
    ASSERT_EQ(again->listArray().size(), 2u);
    const auto& r = *again->listArray()[0];
    EXPECT_EQ(std::string(c.key) == "positionStatus" ? std::to_string(r.positionStatus) : r.totalAssert, c.expected);
    ASSERT_EQ(r.listArray.size(), 2u);
    EXPECT_EQ(r.listArray[0]->dealListArray.size(), 1u);
  }
}

// The direct reader takes a dictionary's keys in any order, the last of a repeated key winning,
// as a general reader does; the text written back is the book's own order again.
TEST(OfflineBookFileKeys, KeysInAnyOrderReadAlike) {
  auto a = capital("880001", "10000.00", "8000.00", "2000.00");
  a->listArray = {holding("SH600000", "7.50", "1000", "8.000", "7.90"), holding("SZ000001", "9.00", "200", "9.10", "")};
  const auto text = OfflineBookFile::accountsText({a});
  ASSERT_TRUE(text);
  auto entry = [](int depth, const std::string& key, const std::string& value) {
    const std::string tabs(static_cast<size_t>(depth), '\t');
    return tabs + "<key>" + key + "</key>\n" + tabs + "<string>" + value + "</string>\n";
  };
  const std::string name = entry(4, "name", "证券SH600000"), code = entry(4, "code", "SH600000");
  const std::string date = entry(2, "date", "01-04 10:30"), assets = entry(2, "totalAssert", "10000.00");
  const std::string close = entry(4, "lastClosePrice", "7.90"), deals = "\t\t\t\t<key>dealListArray";
  struct Edit {
    std::string from, to;
  };
  struct Case {
    const char* what;
    std::vector<Edit> edits;
    const char* code;
  };
  const Case cases[] = {
      {"holding keys swapped", {{name + code, code + name}}, "SH600000"},
      {"account keys apart", {{date + assets, assets + date}}, "SH600000"},
      {"the first key last", {{name, ""}, {deals, name + deals}}, "SH600000"},
      {"a repeated key", {{close, close + entry(4, "code", "SH600009")}}, "SH600009"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string other = *text;
    for (const Edit& e : c.edits) {
      const size_t at = other.find(e.from);
      ASSERT_NE(at, std::string::npos);
      other.replace(at, e.from.size(), e.to);
    }
    const auto back = OfflineBookFile::readAccounts(other);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 1u);
    const auto& r = *back->front();
    EXPECT_EQ(r.date, "01-04 10:30");
    EXPECT_EQ(r.totalAssert, "10000.00");
    ASSERT_EQ(r.listArray.size(), 2u);
    EXPECT_EQ(r.listArray[0]->name, "证券SH600000");
    EXPECT_EQ(r.listArray[0]->code, c.code);
    EXPECT_EQ(r.listArray[0]->lastClosePrice, "7.90");
    EXPECT_EQ(r.listArray[1]->code, "SZ000001");
    if (std::string(c.code) == "SH600000") {
      EXPECT_EQ(OfflineBookFile::accountsText(*back), text);
    }
  }
}

// The changes of one main-queue turn are written once, when the turn's work is done; the
// application going to the background, a read of the files and the book's end write what is
// still to be written.
TEST_F(OfflineBookTest, ChangesAreWrittenOncePerTurnAndNothingIsLeftUnwritten) {
  const std::string file = filePath(OfflineDataUtil::kAccountsFile);
  auto storedAccounts = [&] { return fnd::plist::readFile(file).count(); };
  book().flush();
  for (int i = 1; i <= 3; ++i) book().addOfflineAccount(capital("88000" + std::to_string(i), "1.00", "0.00", "1.00"));
  book().setReminderCash("100");
  // Nothing is written while the turn goes on; its end writes the whole batch.
  EXPECT_EQ(storedAccounts(), 0u);
  EXPECT_EQ(fnd::plist::readFile(filePath(OfflineDataUtil::kManualBookFile)).count(), 0u);
  EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return storedAccounts() == 3u; }, 10));
  EXPECT_EQ(restarted()->avalibleValueWithAccountName(OfflineDataUtil::kManualAccount, ""), "100");

  struct Case {
    const char* what;
    std::function<void()> end;
  };
  const Case cases[] = {
      {"the application goes to the background",
       [] { fnd::NotificationCenter::defaultCenter().post(fnd::UIApplicationDidEnterBackgroundNotification); }},
      {"the application ends",
       [] { fnd::NotificationCenter::defaultCenter().post(fnd::UIApplicationWillTerminateNotification); }},
      {"the files are read", [&] { book().loadLocalData(); }},
  };
  int n = 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    book().addOfflineAccount(capital("88001" + std::to_string(++n), "1.00", "0.00", "1.00"));
    c.end();
    EXPECT_EQ(storedAccounts(), static_cast<size_t>(n));
  }
  // A book that goes writes its last changes first.
  auto other = restarted();
  other->addOfflineAccount(capital("889999", "1.00", "0.00", "1.00"));
  other.reset();
  EXPECT_EQ(storedAccounts(), static_cast<size_t>(n + 1));
}

// ---- operations ----

TEST_F(OfflineBookTest, AccountsJoinUpdateCancelAndLeave) {
  // The first account added while none is synchronised is to be shown on the Me page.
  book().addOfflineAccount(capital("880001", "100.00", "0.00", "100.00"));
  auto first = book().accountInfoWithAccountName("880001", kBroker);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->neSetShowInMine);
  first->listArray.push_back(holding("SH600000", "1", "100", "1", "1"));
  // A known account takes the four figures but keeps its date and holdings.
  book().addOfflineAccount(capital("880001", "200.00", "50.00", "150.00", "01-05 09:00"));
  EXPECT_EQ(first->totalAssert, "200.00");
  EXPECT_EQ(first->avaliblePrice, "150.00");
  EXPECT_EQ(first->date, "01-04 10:30");
  EXPECT_EQ(first->listArray.size(), 1u);
  // A Hong Kong broker never enters the book; neither does an entry without an account.
  DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().setHkSecurityCompanyList(
      fnd::Value::array({fnd::Value(broker("港岛证券", 'G', {{5, 7}}))}));
  auto hk = capital("770001", "1.00", "0.00", "1.00");
  hk->securityName = "港岛证券";
  book().addOfflineAccount(hk);
  book().addOfflineAccount(capital("", "1.00", "0.00", "1.00"));
  EXPECT_EQ(book().listArray().size(), 1u);

  // The Me page: shown only once the book was entered through a synchronisation.
  book().addOfflineAccount(capital("880002", "300.00", "0.00", "300.00"));
  book().setAccountInfoShowInMine("880002", kBroker);
  EXPECT_FALSE(book().accountInfoShowInMine());
  book().setSyncEntrance(true);
  ASSERT_TRUE(book().accountInfoShowInMine());
  EXPECT_EQ(book().accountInfoShowInMine()->accountName, "880002");
  EXPECT_TRUE(book().doAccountInfoShowInfo("880002", kBroker));
  EXPECT_FALSE(book().doAccountInfoShowInfo("880001", kBroker));

  // Cancelling one of two: it goes to the end, unsynchronised and empty; the other remains.
  EXPECT_TRUE(book().cancelSyncOfflineWithAccountName("880001", kBroker));
  EXPECT_EQ(book().listArray().back()->accountName, "880001");
  EXPECT_FALSE(first->isSynchronised());
  EXPECT_TRUE(first->listArray.empty());
  EXPECT_EQ(first->positionStatus, 1);
  EXPECT_FALSE(book().cancelSyncOfflineWithAccountName("880002", kBroker));

  // Deleting the only account keeps the manual book (the user's own figures).
  book().deleteSynchronousWithAccountName("880001", kBroker);
  book().setReminderCash("500");
  book().deleteSynchronousWithAccountName("880002", kBroker);
  EXPECT_TRUE(book().listArray().empty());
  EXPECT_FALSE(fnd::fs::exists(filePath(OfflineDataUtil::kAccountsFile)));
  EXPECT_TRUE(book().doAccountInfoIsMenuBook());
  EXPECT_TRUE(restarted()->doAccountInfoIsMenuBook());
  // Clearing the whole book takes both.
  book().deleteOfflineDataFile();
  EXPECT_FALSE(book().doAccountInfoIsMenuBook());
  EXPECT_FALSE(fnd::fs::exists(filePath(OfflineDataUtil::kManualBookFile)));
}

TEST_F(OfflineBookTest, TheManualBookTotals) {
  struct Case {
    const char* what;
    OfflineElementList holdings;
    const char* cash;
    const char* assets;
    const char* market;
    const char* profit;
    const char* today;
    const char* available;
    const char* rate;
  };
  const Case cases[] = {
      {"one holding and cash", {holding("SH600000", "10.00", "100", "11.00", "10.50")}, "1000", "2100.00", "1100.00",
       "100.00", "50.00", "1000.00", "4.76%"},
      {"no previous closes, no cash", {holding("SH600000", "10", "100", "11", "0")}, "", "1100.00", "1100.00", "100.00",
       "1100.00", "", "--"},
      {"nothing at all", {}, "", "0.00", "0.00", "0.00", "0.00", "", "--"},
  };
  for (const Case& c : cases) {
    book().deleteDataManual();
    book().setReminderCash(c.cash);
    book().addDataManual(c.holdings);
    auto m = book().menuBookItem();
    ASSERT_TRUE(m) << c.what;
    EXPECT_EQ(m->totalAssert, c.assets) << c.what;
    EXPECT_EQ(m->totalMarketPrice, c.market) << c.what;
    EXPECT_EQ(m->totalProfit, c.profit) << c.what;
    EXPECT_EQ(m->currentProfit, c.today) << c.what;
    EXPECT_EQ(m->avaliblePrice, c.available) << c.what;
    EXPECT_EQ(m->currentProfitPer, c.rate) << c.what;
    EXPECT_EQ(m->offlineType, "0") << c.what;
  }
}

TEST(OfflineBookHelpers, ProfitTextsAndMaskedAccounts) {
  const std::pair<const char*, const char*> profits[] = {{"12.5", "+12.5"}, {"+3", "+3"}, {"-2", "-2"}, {"", "--"},
                                                         {"0.00", "0.00"}};
  for (auto [in, out] : profits) EXPECT_EQ(OfflineDataUtil::getProfitText(in), out) << in;
  const std::pair<const char*, const char*> accounts[] = {
      {"12345678", "****5678"}, {"1234", "1234"}, {"123", "123"}, {"", ""}};
  for (auto [in, out] : accounts) EXPECT_EQ(OfflineDataUtil::maskedAccount(in), out) << in;
  EXPECT_EQ(OfflineDataUtil::formatViewText("3.456"), "3.46");
}

// ---- synchronisation ----

TEST(OfflineBookMarketCodes, PrefixesFromMarketTypeExchangeOrFirstDigit) {
  struct Case {
    const char* code;
    const char* t1021;
    const char* x1004;
    const char* want;
  };
  const Case cases[] = {
      {"600000", "5", "", "SH600000"}, {"000001", "", "SZA", "SZ000001"}, {"00700", "", "HKEX", "HK00700"},
      {"SH600000", "3", "", "SH600000"}, {"800001", "", "", "800001"}, {"AAPL", "", "US", "NSAAPL"},
      {"510050", "", "", "SH510050"}, {"300750", "", "", "SZ300750"}, {"", "", "", ""},
      {"600000", "2", "", "SZ600000"},  // the market type decides before the digit
  };
  for (const Case& c : cases) EXPECT_EQ(OfflineDataUtil::getMarketCode(c.code, c.t1021, c.x1004), c.want) << c.code;
}

TEST_F(OfflineBookTest, CorrectionsMakeTheBookTheBrokersAndThenFollowThePrices) {
  book().addOfflineAccount(capital("880001", "10000.00", "8000.00", "2000.00"));
  book().savePositToLocal(fnd::Value::array({positionRow("600000", "7.00", "1000", "8.00", "1000.00", "8000.00")}),
                          "880001", kBroker);
  auto r = book().accountInfoWithAccountName("880001", kBroker);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->totalAssertDValue, "0.00");
  EXPECT_EQ(r->totalMarketPriceDValue, "0.00");
  EXPECT_EQ(r->totalAssert, "10000.00");
  EXPECT_EQ(r->positionStatus, 0);  // new holdings
  EXPECT_TRUE(book().doReqTodayDealWithAccountName("880001", kBroker));

  // A quote of 8.10, as the pages' refresh writes it.
  auto list = book().codeDataArrayWithOfflineWithAccountName("880001", kBroker);
  ASSERT_EQ(list.size(), 1u);
  list[0]->currentPrice = "8.10";
  list[0]->lastClosePrice = "8.00";
  book().synchronousOfflinePositionList(list, "880001", kBroker);
  EXPECT_EQ(r->totalMarketPrice, "8100.00");
  EXPECT_EQ(r->totalAssert, "10100.00");
  EXPECT_EQ(r->currentProfit, "100.00");
  EXPECT_EQ(list[0]->profit, "1100.00");
  EXPECT_EQ(list[0]->profitPercentage, "15.71");

  // The same quantities again: unchanged, no deals asked for.
  book().savePositToLocal(fnd::Value::array({positionRow("600000", "7.00", "1000", "8.10", "1100.00", "8100.00")}),
                          "880001", kBroker);
  EXPECT_EQ(r->positionStatus, 1);
  EXPECT_FALSE(book().doReqTodayDealWithAccountName("880001", kBroker));
  // A list carrying 1461 stores that quantity, which then never compares equal to 1060: the
  // deals are asked for after every list.
  fnd::Value row = positionRow("600000", "7.00", "1000", "8.10", "1100.00", "8100.00");
  row.set("1461", "1200");
  book().savePositToLocal(fnd::Value::array({row}), "880001", kBroker);
  EXPECT_EQ(r->listArray[0]->position, "1200");
  for (int i = 0; i < 2; ++i) {
    book().savePositToLocal(fnd::Value::array({row}), "880001", kBroker);
    EXPECT_EQ(r->positionStatus, 0) << i;
  }
}

// A trade page's positions reply reaches the logged-in account's holdings only when it holds
// every position: the rows replace the holdings, so a later page, or a first page short of the
// total, would drop the others.
TEST_F(OfflineBookTest, OnlyAPositionsReplyHoldingEveryPositionFeedsTheLoggedInAccount) {
  const fnd::Value two = fnd::Value::array({positionRow("600000", "7.00", "1000", "8.00", "1000.00", "8000.00"),
                                            positionRow("000001", "9.00", "100", "10.00", "100.00", "1000.00")});
  const fnd::Value one = fnd::Value::array({positionRow("600100", "5.00", "100", "6.00", "100.00", "600.00")});
  struct Case {
    const char* what;
    int32_t start;
    fnd::Value rows;
    int64_t total;
    bool loggedIn;
    size_t held;  // holdings afterwards (two before each case)
  };
  const Case cases[] = {
      {"every position", 0, one, 1, true, 1},
      {"a reply without its total", 0, one, 0, true, 1},
      {"no position left", 0, fnd::Value::array(), 0, true, 0},
      {"a later page", 15, one, 16, true, 2},
      {"a first page short of the total", 0, one, 2, true, 2},
      {"no list", 0, fnd::Value(), 0, true, 2},
      {"no trade account", 0, one, 1, false, 2},
  };
  auto& data = DLDataManagement::sharedDLDataManagement();
  for (const Case& c : cases) {
    book().deleteSynchronousWithAccountName("880001", kBroker);
    book().addOfflineAccount(capital("880001", "11000.00", "9000.00", "2000.00"));
    book().savePositToLocal(two, "880001", kBroker);
    data.setTradeAccountInfo(c.loggedIn ? account(kBroker, "880001") : nullptr);
    EXPECT_EQ(book().feedTradeAccountPositions(c.start, c.rows, c.total), c.held != 2) << c.what;
    auto r = book().accountInfoWithAccountName("880001", kBroker);
    ASSERT_TRUE(r) << c.what;
    EXPECT_EQ(r->listArray.size(), c.held) << c.what;
  }
}

TEST_F(OfflineBookTest, EdgeFiguresShowDashesInsteadOfDividingByZero) {
  book().addOfflineAccount(capital("880001", "0.00", "0.00", "0.00"));
  struct Case {
    const char* what;
    OfflineElementList list;
    const char* cash;
    const char* rate;
    const char* profit;
    const char* percent;
  };
  auto emptyHolding = holding("SH600001", "5", "0", "6", "5.5");
  emptyHolding->profit = "12.00";
  emptyHolding->profitPercentage = "3.00";
  const Case cases[] = {
      // Cost 0: no profit rate.
      {"cost 0", {holding("SH600000", "0", "100", "10", "9")}, "0", "11.11%", "1000.00", "--"},
      // All previous closes 0: today's rate "0%".
      {"no previous close", {holding("SH600000", "8", "100", "10", "0")}, "0", "0%", "200.00", "25.00"},
      // A day start of 0 (value 1000, cash -100, today's profit 900): no rate.
      {"day start 0", {holding("SH600000", "8", "100", "10", "1")}, "-100", "--", "200.00", "25.00"},
      // Nothing held keeps the broker's figures and adds nothing to today's profit.
      {"nothing held", {emptyHolding}, "0", "0%", "12.00", "3.00"},
  };
  for (const Case& c : cases) {
    book().setAvalibleValue(c.cash, "880001", kBroker);
    book().synchronousOfflinePositionList(c.list, "880001", kBroker);
    auto r = book().accountInfoWithAccountName("880001", kBroker);
    EXPECT_EQ(r->currentProfitPer, c.rate) << c.what;
    EXPECT_EQ(c.list[0]->profit, c.profit) << c.what;
    EXPECT_EQ(c.list[0]->profitPercentage, c.percent) << c.what;
  }
}

TEST_F(OfflineBookTest, TodaysDealsCorrectTodaysProfitUntilTheDayEnds) {
  struct Case {
    const char* what;
    const char* side;  // tag 1026
    const char* price;
    const char* amount;
    const char* want;
  };
  const Case cases[] = {
      {"a buy above the close", "0", "10.50", "100", "-50.00"},
      {"a sell above the close", "1", "10.50", "-100", "50.00"},  // the sign of 1047 is dropped
      {"a deal under 1 yuan counts", "0", "0.85", "1000", "9150.00"},
      {"a price of 0 is no deal", "0", "0", "100", "0"},
  };
  for (const Case& c : cases) {
    book().deleteSynchronousWithAccountName("880001", kBroker);
    book().addOfflineAccount(capital("880001", "2000.00", "1000.00", "1000.00"));
    book().savePositToLocal(fnd::Value::array({positionRow("600000", "9.00", "100", "10.00", "100.00", "1000.00")}),
                            "880001", kBroker);
    auto r = book().accountInfoWithAccountName("880001", kBroker);
    r->listArray[0]->lastClosePrice = "10.00";
    book().recordTodayDeals(fnd::Value::array({fnd::Value::dictionary(
                                {{"1037", "证券600000"}, {"1048", c.price}, {"1047", c.amount}, {"1026", c.side}})}),
                            "880001", kBroker);
    EXPECT_EQ(r->dealDate, kToday) << c.what;
    book().calculateTodayDealDValueWithAccountName("880001", kBroker);
    EXPECT_EQ(r->dealDValue, c.want) << c.what;
    EXPECT_FALSE(r->calculatePofit) << c.what;  // applied once
  }

  // A deal on a holding without a previous close waits for one.
  auto r = book().accountInfoWithAccountName("880001", kBroker);
  r->listArray[0]->lastClosePrice = "";
  book().addOfflineDealDataWithAccountName("880001", kBroker, r->listArray[0]->dealListArray[0], "证券600000", kToday);
  book().calculateTodayDealDValueWithAccountName("880001", kBroker);
  EXPECT_TRUE(r->calculatePofit);

  // Another day: the correction returns to 0 and the deals go.
  book().setToday([] { return std::string("2027-01-05"); });
  book().calculateTodayDealDValueWithAccountName("880001", kBroker);
  EXPECT_EQ(r->dealDValue, "0");
  EXPECT_TRUE(r->listArray[0]->dealListArray.empty());
}

// A trade sender that answers at once: with `reply` when it holds one, else with a failure text.
class AnsweringSender : public YRKTradeDataRequest {
 public:
  void sendTradeRequest(const fnd::Value& request, YRKRequestCompletion completion, YRKRequestSuccess success,
                        YRKRequestFailure failure) override {
    sent.push_back(request);
    if (completion) completion(reply);
    if (!reply.isNil()) {
      if (success) success(reply);
    } else if (failure) {
      failure(fnd::Value("请求超时"));
    }
  }
  fnd::Value reply;
  std::vector<fnd::Value> sent;
};

// A today's-deals answer (11141) as the trade layer parses it, its records given as tag=value fields.
fnd::Value dealsReply(const std::vector<std::vector<std::string>>& records) {
  std::string text = "8=YRK1.0\x01" "21004=11141\x01" "21000=\x01";
  for (const auto& record : records) {
    text += "21002=\x01";
    for (const auto& field : record) text += field + "\x01";
    text += "21003=\x01";
  }
  text += "21001=\x01";
  auto list = std::make_shared<TRDPackageListData>();
  const fnd::Bytes data(text.begin(), text.end());
  list->parseErrorDictFromData(data, 29);
  list->parseFromData(data, 29);
  return fnd::Value(std::static_pointer_cast<fnd::Object>(list));
}

// Today's deals are asked only after the positions changed; a list answer replaces the recorded
// deals, while a failure or an answer holding no list keeps them.
TEST_F(OfflineBookTest, TodaysDealsAreAskedAfterAChangeAndOnlyAListReplacesThem) {
  auto sender = std::make_shared<AnsweringSender>();
  book().setTradeDataRequest(sender);
  book().addOfflineAccount(capital("880001", "2000.00", "1000.00", "1000.00"));
  const fnd::Value positions =
      fnd::Value::array({positionRow("600000", "9.00", "100", "10.00", "100.00", "1000.00")});
  book().savePositToLocal(positions, "880001", kBroker);
  auto r = book().accountInfoWithAccountName("880001", kBroker);
  ASSERT_TRUE(r);
  struct Case {
    const char* what;
    fnd::Value reply;  // nil: the request fails
    bool failed;
    size_t deals;  // on the holding afterwards
  };
  const Case cases[] = {
      {"a list of two deals",
       dealsReply({{"1037=证券600000", "1048=10.50", "1047=-100", "1026=0"},
                   {"1037=证券600000", "1048=10.60", "1047=200", "1026=1"}}),
       false, 2},
      {"a failure", fnd::Value(), true, 2},
      {"an answer holding no list", fnd::Value(std::static_pointer_cast<fnd::Object>(std::make_shared<TRDSimplyResult>())),
       true, 2},
      {"an empty list", dealsReply({}), false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    r->positionStatus = 0;  // the positions changed
    sender->reply = c.reply;
    std::vector<bool> calls;
    const size_t sent = sender->sent.size();
    book().doRequestTodayDealWithAccountName("880001", kBroker, [&](bool failed) { calls.push_back(failed); });
    ASSERT_EQ(sender->sent.size(), sent + 1);
    EXPECT_EQ(sender->sent.back(), YRKTradeDataInterface::makeRequestStockTodayDealList(0, 0));
    EXPECT_EQ(calls, std::vector<bool>{c.failed});
    ASSERT_EQ(r->listArray.size(), 1u);
    EXPECT_EQ(r->listArray[0]->dealListArray.size(), c.deals);
  }
  // The first case's deals as recorded: the sign of the quantity dropped, 1026 "0" a buy.
  book().savePositToLocal(positions, "880001", kBroker);
  sender->reply = dealsReply({{"1037=证券600000", "1048=10.50", "1047=-100", "1026=0"}});
  r->positionStatus = 0;
  book().doRequestTodayDealWithAccountName("880001", kBroker, nullptr);
  ASSERT_EQ(r->listArray[0]->dealListArray.size(), 1u);
  const auto& deal = *r->listArray[0]->dealListArray[0];
  EXPECT_EQ(deal.dealPrice, "10.50");
  EXPECT_EQ(deal.dealAmount, "100");
  EXPECT_TRUE(deal.businessFlag);
  EXPECT_EQ(r->dealDate, kToday);

  // The same quantities again (through the shared book, as the trade pages hand them): nothing
  // is asked and the callback is not called.
  OfflineDataUtil::savePositToLocalWithArray(positions, "880001", kBroker, true);
  EXPECT_EQ(r->positionStatus, 1);
  const size_t sent = sender->sent.size();
  bool called = false;
  book().doRequestTodayDealWithAccountName("880001", kBroker, [&](bool) { called = true; });
  EXPECT_EQ(sender->sent.size(), sent);
  EXPECT_FALSE(called);
}

TEST_F(OfflineBookTest, AManualBookDoesNotStopSynchronisedAccountsFromStoringPositions) {
  book().setReminderCash("100");
  book().addOfflineAccount(capital("880001", "10000.00", "8000.00", "2000.00"));
  book().savePositToLocal(fnd::Value::array({positionRow("000001", "7.00", "1000", "8.00", "1000.00", "8000.00")}),
                          "880001", kBroker);
  EXPECT_EQ(book().codeArrayWithOfflineWithAccountName("880001", kBroker), std::vector<std::string>{"SH000001"});
  EXPECT_TRUE(book().manualArray().empty());
  // A position list for an account the book does not know stores nothing.
  book().savePositToLocal(fnd::Value::array({positionRow("600000", "1", "1", "1", "0", "1")}), "999999", kBroker);
  EXPECT_FALSE(book().accountInfoWithAccountName("999999", kBroker));
}

}  // namespace offline_data_util_test
}  // namespace yrk
