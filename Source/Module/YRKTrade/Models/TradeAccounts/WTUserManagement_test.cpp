// The trade account store: the eight archives as stored files of an earlier version read them
// back (and as this version writes the same state), the rules of saving, deleting and reordering
// accounts, the communication passwords in the keychain only, clearing the trade data, and the
// once-a-day broker notices from a loopback web server.

#include "WTUserManagement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Foundation/KeyedArchiver.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Text.h"
#include "JsonHttpServer.h"
#include "TestSupport/SourcePath.h"
#include "WTDataHelper.h"
#include "testing/TradeAccountsTestSupport.h"

namespace yrk {
namespace wt_user_management_test {

using namespace tradeaccounts_test;

// The fixtures are found from the folder of this source file, so the test does not depend on the
// working directory it is started in.
std::string fixturePath(const std::string& name) {
  return (quillon::test::sourceFolderOf(__FILE__) / "testdata" / "archives" / name).string();
}

// The variable counts as set whatever its value, even an empty one, since getenv answers null only
// for a variable that does not exist.
bool updating() { return std::getenv("QUILLON_UPDATE_GOLDEN") != nullptr; }

// An older registration record that still archived its communication password.
class LegacyMobileAccountInfo : public MobileAccountInfo {
  FND_CLASS(LegacyMobileAccountInfo)
 public:
  // The record's own encoding leaves the password out, so the old layout is rebuilt by adding the
  // "verifyCode" key after the inherited fields.
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override {
    MobileAccountInfo::encodeWithCoder(coder);
    coder.encode("verifyCode", fnd::Value(verifyCode()));
  }
};

fnd::Value dictionaryOf(std::vector<std::pair<std::string, fnd::Value>> entries) {
  fnd::Value d = fnd::Value::dictionary();
  for (auto& [k, v] : entries) d.set(fnd::Value(k), std::move(v));
  return d;
}

// T has to be named at the call when the items are a braced list, because a template argument
// cannot be deduced from one.
template <class T>
fnd::Value arrayOfObjects(const std::vector<std::shared_ptr<T>>& items) {
  fnd::Value a = fnd::Value::array();
  for (const auto& i : items) a.append(fnd::Value(i));
  return a;
}

std::shared_ptr<TradeSupportLoginType> loginType(const char* type, const char* name, const char* scope) {
  auto t = std::make_shared<TradeSupportLoginType>();
  t->setAccountType(type);
  t->setExchangeName(name);
  t->setSuitScope(scope);
  return t;
}

// The state each stored file holds (what the fixture was written from).
struct StoredFile {
  // The same name is used under testdata/archives and in the application's Documents folder.
  const char* file;
  // Builds new objects at each call. The result is either turned into the fixture (update run) or
  // archived for comparison with it, so a change here needs the fixtures written again.
  std::function<fnd::Value()> state;
  std::function<void()> check;  // reads it through the store
};

// One entry for each of the store's eight archives. An entry pairs the objects a file was written
// from with the values the store must answer after reading it.
std::vector<StoredFile> storedFiles() {
  using W = WTUserManagement;
  return {
      {W::kSecurityCompanyFile,
       [] {
         // The first address list becomes the broker's wtAddressList and the second its
         // hqAddressList; the checks below rely on that order. Property 7 holds the broker's
         // number, here 1 and 3, the same pair the ID dictionary of the next entry holds.
         return arrayOfObjects<YRKSecurityListItem>(
             {broker("回环证券", 'H', {{5, 1}, {4, 1}, {7, 1}}, {address("127.0.0.1", 9101, 3, 1)},
                     {address("127.0.0.1", 9201, 3, 2), address("127.0.0.1", 9202, 1, 2)}),
              broker("回环香港", 'H', {{5, 7}, {7, 3}}, {address("127.0.0.1", 9102, 0, 1)})});
       },
       [] {
         const auto list = W::getSecurityCompanyList();
         // A failed ASSERT leaves this lambda only, not the test, so the loop that calls it
         // carries on with its next step.
         ASSERT_TRUE(list);
         ASSERT_EQ(list->size(), 2u);
         EXPECT_EQ((*list)[0]->name(), "回环证券");
         EXPECT_EQ((*list)[0]->firstLetter(), 'H');
         ASSERT_EQ((*list)[0]->hqAddressList().size(), 2u);
         EXPECT_EQ((*list)[0]->hqAddressList()[1]->port(), 9202);
         // The third argument of address() comes back as ipType: port 9202 was built with 1, its
         // neighbour 9201 with 3.
         EXPECT_EQ((*list)[0]->hqAddressList()[1]->ipType(), 1);
         // Property order survives the archive: the second broker was given {5, 7} first, so index
         // 0 must answer 7.
         EXPECT_EQ((*list)[1]->extendPropertyData()[0]->propertyVal(), 7);
         EXPECT_EQ((*list)[1]->wtAddressList()[0]->address(), "127.0.0.1");
       }},
      {W::kSecurityCompanyIDFile, [] { return dictionaryOf({{"回环证券", 1}, {"回环香港", 3}}); },
       [] {
         EXPECT_EQ(W::securityCompanyId("回环香港"), 3);
         // An unknown broker answers no value at all, which a caller can tell apart from a stored
         // number 0.
         EXPECT_EQ(W::securityCompanyId("别家"), std::nullopt);
       }},
      {W::kMobileAccountInfoFile,
       [] {
         // The legacy class is used so that the archive really contains a password; an ordinary
         // record would be written without one and there would be nothing to move.
         auto legacy = std::make_shared<LegacyMobileAccountInfo>();
         legacy->setQsName("回环证券");
         legacy->setCellPhone("13800138000");
         legacy->setVerifyCode("246810");
         legacy->setLoginViewType(2);
         legacy->setSecurityCompanyId("1");
         return dictionaryOf({{"回环证券", fnd::Value(legacy)}});
       },
       [] {
         auto info = W::getMobileAccountInfo("回环证券");
         ASSERT_TRUE(info);
         EXPECT_EQ(info->cellPhone(), "13800138000");
         // By the time the record is answered its password has been taken out of the file, so this
         // also checks that it is put back from the keychain.
         EXPECT_EQ(info->verifyCode(), "246810");
         EXPECT_EQ(info->loginViewType(), 2);
         EXPECT_EQ(info->securityCompanyId(), "1");
       }},
      {W::kSupportLoginAccountTypeFile,
       [] {
         // The date lies beside the array in the same dictionary, under the broker name with
         // "date" appended. It is a fixed day, so the fixture does not change with the day of the
         // run.
         return dictionaryOf({{"回环证券", arrayOfObjects<TradeSupportLoginType>(
                                                {loginType("0", "资金账户", "1"), loginType("2", "深圳A股", "2")})},
                              {"回环证券date", "2025-01-02"}});
       },
       [] {
         const auto types = W::supportLoginAccountTypes("回环证券");
         ASSERT_EQ(types.size(), 2u);
         EXPECT_EQ(types[1]->exchangeName(), "深圳A股");
         EXPECT_EQ(types[1]->suitScope(), "2");
         EXPECT_EQ(W::supportLoginAccountTypeDate("回环证券"), "2025-01-02");
       }},
      {W::kTradeLoginAccountFile,
       [] {
         // The arguments after the broker and number are account type, login type and branch: "0",
         // 1 and "0101" here. The second account of this broker leaves them at their defaults.
         auto a = account("回环证券", "880001", "0", 1, "0101");
         a->setYunLoginType(0);
         a->setSecurityCompanyId("1");
         a->setAddressList({address("127.0.0.1", 9101)});
         a->setExtendPropertyData({property(5, 1)});
         // Login type 3 marks a Hong Kong account.
         auto hk = account("回环香港", "hk8001", "0", 3);
         hk->setHsyTargetcompID("HK01");
         return dictionaryOf({{"回环证券", arrayOfObjects<TradeAccountInfo>({a, account("回环证券", "880002")})},
                              {"回环香港", arrayOfObjects<TradeAccountInfo>({hk})}});
       },
       [] {
         const auto accounts = W::tradeLoginAccounts("回环证券");
         ASSERT_EQ(accounts.size(), 2u);
         EXPECT_EQ(accounts[0]->tradeAccount(), "880001");
         EXPECT_EQ(accounts[0]->tradeLoginType(), 1);
         EXPECT_EQ(accounts[0]->departmentCode(), "0101");
         EXPECT_EQ(accounts[0]->securityCompanyId(), "1");
         EXPECT_EQ(accounts[0]->addressList()[0]->port(), 9101);
         EXPECT_EQ(W::tradeLoginAccounts("回环香港")[0]->hsyTargetcompID(), "HK01");
       }},
      {W::kTradeLoginWTAddressFile,
       [] {
         return dictionaryOf({{"回环证券", arrayOfObjects<YRKSecurityAddressItem>(
                                                {address("127.0.0.1", 9101, 3, 1), address("127.0.0.1", 9103, 1, 1)})}});
       },
       [] {
         const auto servers = W::tradeLoginWTAddress("回环证券");
         ASSERT_EQ(servers.size(), 2u);
         EXPECT_EQ(servers[1]->port(), 9103);
         EXPECT_EQ(servers[0]->ipType(), 3);
       }},
      {W::kSupportAccountTypeFile, [] { return fnd::Value::array({"0", "1"}); },
       [] { EXPECT_EQ(W::getSupportLoginType(), fnd::Value::array({"0", "1"})); }},
      {W::kCurrentWTAddressFile, [] { return dictionaryOf({{"host", "127.0.0.1"}, {"port", 9101}}); },
       [] { EXPECT_EQ(W::getCurrentWTAddress()["port"].intValue(), 9101); }},
  };
}

// The archive of `state` as an XML property list, with the test's legacy class renamed to the
// record's own name (the older version archived it under that name).
std::string xmlArchive(const fnd::Value& state) {
  // The archive is written as binary first, then parsed and written again as XML. Renaming is
  // simple in XML text, while a binary property list records string lengths and offsets that a
  // textual replacement would break.
  const fnd::Bytes bytes = fnd::archivedData(state);
  const fnd::Bytes xml = fnd::plist::write(fnd::plist::read(bytes), fnd::plist::Format::Xml);
  std::string text(xml.begin(), xml.end());
  // Each pass searches from the start again. The loop ends because the shorter name put in does
  // not contain the name searched for, so every pass leaves one occurrence fewer.
  for (size_t at; (at = text.find("LegacyMobileAccountInfo")) != std::string::npos;)
    text.replace(at, std::string("LegacyMobileAccountInfo").size(), "MobileAccountInfo");
  return text;
}

class WTUserManagementTest : public TradeAccountsTest {
 protected:
  // The record classes are registered before any test runs, because archives name their classes
  // and reading them back needs those names to be known. The legacy class is added with
  // MobileAccountInfo as its parent.
  void SetUp() override {
    TradeAccountsTest::SetUp();
    registerTradeAccountClasses();
    fnd::ClassRegistry::shared().add<LegacyMobileAccountInfo, MobileAccountInfo>();
  }
  // Puts the stored fixture where the application keeps the file.
  static void install(const char* file) {
    // The fixture is XML but the application keeps binary files, so it is converted on the way. A
    // missing fixture reads as nil and fails here with its path, instead of later as an
    // unexplained empty store.
    const fnd::Value stored = fnd::plist::readFile(fixturePath(file));
    ASSERT_FALSE(stored.isNil()) << "missing fixture " << fixturePath(file);
    ASSERT_TRUE(fnd::fs::writeAtomically(WTUserManagement::filePath(file),
                                         fnd::plist::write(stored, fnd::plist::Format::Binary)));
  }
  // Reads the file as a bare property list, past the store, so that a comparison covers the
  // archive's keys and class names and not just the decoded objects. Nil when there is no file.
  static fnd::Value written(const char* file) {
    auto bytes = fnd::fs::readFile(WTUserManagement::filePath(file));
    return bytes ? fnd::plist::read(*bytes) : fnd::Value();
  }
};

TEST_F(WTUserManagementTest, StoredArchivesOfEveryFileAreRead) {
  for (const StoredFile& f : storedFiles()) {
    SCOPED_TRACE(f.file);
    // In an update run the fixture is replaced before it is installed, so the comparison further
    // down then sets this version against its own output; only a run without the variable tests
    // older files.
    if (updating()) {
      ASSERT_TRUE(fnd::fs::writeAtomically(fixturePath(f.file), xmlArchive(f.state())));
    }
    install(f.file);
    f.check();
    // This state holds a legacy record, which archives under its own class name and with its
    // password, while the fixture has the name replaced. The two could not be equal, so the
    // comparison is left out; the password tests below cover this file.
    if (std::string(f.file) == WTUserManagement::kMobileAccountInfoFile) continue;
    // What this version writes for the same state is the stored archive.
    fnd::fs::remove(WTUserManagement::filePath(f.file));
    ASSERT_TRUE(fnd::archiveRootObject(f.state(), WTUserManagement::filePath(f.file)));
    // Both sides are parsed property lists, so the fixture being XML and the written file binary
    // makes no difference.
    EXPECT_EQ(written(f.file), fnd::plist::readFile(fixturePath(f.file)));
  }
}

TEST_F(WTUserManagementTest, CommunicationPasswordsLiveInTheKeychainOnly) {
  // The older archive's password moves into the keychain, and out of the file, on first reading.
  install(WTUserManagement::kMobileAccountInfoFile);
  // This read is what triggers the move, so it has to come before the file and the keychain are
  // looked at.
  ASSERT_TRUE(WTUserManagement::getAllMobileAccountInfo().isDictionary());
  // Searching the raw bytes works because a binary property list stores ASCII strings as plain
  // characters: "246810" would appear as such if it were still there.
  auto fileText = [] {
    auto bytes = fnd::fs::readFile(WTUserManagement::filePath(WTUserManagement::kMobileAccountInfoFile));
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  };
  EXPECT_EQ(fileText().find("246810"), std::string::npos);
  EXPECT_EQ(fnd::Keychain::shared().string(WTUserManagement::kKeychainService, "回环证券"), "246810");
  EXPECT_EQ(WTUserManagement::getMobileAccountInfo("回环证券")->verifyCode(), "246810");

  // A new registration: the same; a second save under the name keeps the first; delete + save
  // replaces it; delete takes the keychain item too.
  WTUserManagement::saveMobileAccountInfo(phone("回环香港", "13700137000", "864200"));
  EXPECT_EQ(fileText().find("864200"), std::string::npos);
  WTUserManagement::saveMobileAccountInfo(phone("回环香港", "13700137001", "111111"));
  // The second save had a number ending in 001, and the first one, ending in 000, is still
  // answered: a kept name is not overwritten.
  EXPECT_EQ(WTUserManagement::getMobileAccountInfo("回环香港")->cellPhone(), "13700137000");
  WTUserManagement::deleteMobileAccountInfo("回环香港");
  // The item has to go with the registration; otherwise the old password would stay behind for a
  // broker that is no longer registered.
  EXPECT_EQ(fnd::Keychain::shared().string(WTUserManagement::kKeychainService, "回环香港"), std::nullopt);
  WTUserManagement::saveMobileAccountInfo(phone("回环香港", "13700137001", "111111"));
  EXPECT_EQ(WTUserManagement::getMobileAccountInfo("回环香港")->verifyCode(), "111111");
  EXPECT_EQ(WTUserManagement::getMobileAccountInfo("别家"), nullptr);
}

TEST_F(WTUserManagementTest, AnOlderArchivesPasswordsSurviveAWriteBeforeAnyRead) {
  // After an update the first call may save or delete another broker's registration: the older
  // archive's passwords must reach the keychain before the file is written without them.
  const auto legacy = [](const char* broker, const char* password) {
    auto info = std::make_shared<LegacyMobileAccountInfo>();
    info->setQsName(broker);
    info->setCellPhone("13800138000");
    info->setVerifyCode(password);
    return fnd::Value(info);
  };
  // Neither call concerns 回环证券, the broker whose password is checked afterwards. Each rewrites the
  // whole file, though, and so would drop that password if it had not been moved first.
  const std::vector<std::pair<const char*, std::function<void()>>> firstCalls = {
      {"save", [] { WTUserManagement::saveMobileAccountInfo(phone("别家", "13700137000", "135790")); }},
      {"delete", [] { WTUserManagement::deleteMobileAccountInfo("回环香港"); }},
  };
  for (const auto& [name, call] : firstCalls) {
    SCOPED_TRACE(name);
    // Without this the second round would find the password the first round left in the keychain,
    // and would pass even if nothing had been moved.
    fnd::Keychain::shared().remove(WTUserManagement::kKeychainService, "回环证券");
    // Both brokers are in the archive, so the delete round has a record to remove while the other
    // one must survive.
    const std::string older =
        xmlArchive(dictionaryOf({{"回环证券", legacy("回环证券", "246810")}, {"回环香港", legacy("回环香港", "864200")}}));
    ASSERT_TRUE(fnd::fs::writeAtomically(WTUserManagement::filePath(WTUserManagement::kMobileAccountInfoFile),
                                         fnd::plist::write(fnd::plist::read(fnd::Bytes(older.begin(), older.end())),
                                                           fnd::plist::Format::Binary)));
    call();
    auto info = WTUserManagement::getMobileAccountInfo("回环证券");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->verifyCode(), "246810");
  }
}

TEST_F(WTUserManagementTest, SavingDeletingAndReorderingAccounts) {
  using W = WTUserManagement;
  // Lists a broker's accounts in stored order as "number:type" joined by commas. An account
  // without a number shows as ":0".
  auto numbers = [](const std::string& broker) {
    std::string out;
    for (const auto& a : W::tradeLoginAccounts(broker)) out += (out.empty() ? "" : ",") + a->tradeAccount() + ":" + a->accountType();
    return out;
  };
  // Deleting from a missing file writes an empty dictionary.
  W::saveTradeLoginAccountOperationType(account("甲", "1"), 1);
  // The file now exists with an empty dictionary, which reads differently from a missing file:
  // that would be nil.
  EXPECT_TRUE(W::getTradeLoginAccount().isDictionary());
  EXPECT_EQ(W::getTradeLoginAccount().count(), 0u);

  W::saveTradeLoginAccountOperationType(account("甲", "1"), 0);
  W::saveTradeLoginAccountOperationType(account("甲", "2"), 0);
  W::saveTradeLoginAccountOperationType(account("乙", "1"), 0);
  // Account 1 was saved before account 2, and the newest stands first.
  EXPECT_EQ(numbers("甲"), "2:0,1:0");
  // The same number again moves to the front with its new values; other brokers are apart.
  W::saveTradeLoginAccountOperationType(account("甲", "1", "2"), 0);
  // Saving matches on the number alone: 1:0 is replaced by 1:2 though the type differs.
  // Reordering, below, is stricter.
  EXPECT_EQ(numbers("甲"), "1:2,2:0");
  EXPECT_EQ(numbers("乙"), "1:0");
  // One not-yet-logged-in entry per broker.
  W::saveTradeLoginAccountOperationType(account("甲", ""), 0);
  W::saveTradeLoginAccountOperationType(account("甲", ""), 0);
  // The empty number was saved twice but appears once, and the numbered accounts keep their order
  // behind it.
  EXPECT_EQ(numbers("甲"), ":0,1:2,2:0");
  // Reordering matches number, type and branch (an empty branch matches an empty one).
  W::reorderAccountInfoToFirst(account("甲", "2", "0"));
  EXPECT_EQ(numbers("甲"), "2:0,:0,1:2");
  // Number "1" and type "2" match the stored entry, but "0101" does not match its empty branch, so
  // the order stays as it was.
  W::reorderAccountInfoToFirst(account("甲", "1", "2", 0, "0101"));  // branch differs: nothing moves
  EXPECT_EQ(numbers("甲"), "2:0,:0,1:2");
  // Deleting the last account of a broker removes the broker.
  W::saveTradeLoginAccountOperationType(account("乙", "1"), 1);
  // The key itself must be gone; an empty array left under it would still count as a broker with
  // accounts.
  EXPECT_FALSE(W::getTradeLoginAccount().hasKey(fnd::Value("乙")));

  // The store now holds 甲 with accounts of other login types and 港 with type 3, so kinds 1 and 0
  // answer one broker each and kind 2 none.
  W::saveTradeLoginAccountOperationType(account("港", "h1", "0", 3), 0);
  const fnd::Value hk = W::getAccountListAccoundingToType(1);
  EXPECT_EQ(hk.count(), 1u);
  EXPECT_TRUE(hk.hasKey(fnd::Value("港")));
  EXPECT_EQ(W::getAccountListAccoundingToType(0).count(), 1u);
  EXPECT_EQ(W::getAccountListAccoundingToType(2).count(), 0u);
}

TEST_F(WTUserManagementTest, ServersAndLoginTypes) {
  using W = WTUserManagement;
  W::saveTradeLoginWTAddressSecurityCompayNameOperationType({address("127.0.0.1", 1)}, "甲", 0);
  EXPECT_EQ(W::tradeLoginWTAddress("甲").size(), 1u);
  // An empty list under operation 0 removes the broker's servers.
  W::saveTradeLoginWTAddressSecurityCompayNameOperationType({}, "甲", 0);
  // The broker's key is removed, not kept with an empty array.
  EXPECT_FALSE(W::getTradeLoginWTAddress().hasKey(fnd::Value("甲")));

  W::saveSupportLoginTypeSecurityCompayNameOperationType(W::LoginTypeList{loginType("0", "资金账户", "1")}, "甲", 0);
  EXPECT_EQ(W::supportLoginAccountTypes("甲").size(), 1u);
  EXPECT_EQ(W::supportLoginAccountTypeDate("甲"), WTDataHelper::getDateSinceToday(0));
  // Removing needs no list, so nullopt is passed; the array and its "date" entry must go together.
  W::saveSupportLoginTypeSecurityCompayNameOperationType(std::nullopt, "甲", 1);
  EXPECT_TRUE(W::supportLoginAccountTypes("甲").empty());
  EXPECT_EQ(W::supportLoginAccountTypeDate("甲"), "");
}

TEST_F(WTUserManagementTest, ClearTradeAccountKeepsTheBrokerListOnly) {
  using W = WTUserManagement;
  // Everything the clearing must empty is filled first: archives, keychain, user defaults and the
  // data held in memory. The broker list and its numbers are filled as well, to show that they
  // stay.
  W::saveSecurityCompanyList({broker("甲", 'J', {{5, 1}})});
  W::saveSecurityCompanyIDList(dictionaryOf({{"甲", 1}}));
  W::saveMobileAccountInfo(phone("甲", "13800138000", "246810"));
  W::saveTradeLoginAccountOperationType(account("甲", "1"), 0);
  W::saveTradeLoginWTAddressSecurityCompayNameOperationType({address("127.0.0.1", 1)}, "甲", 0);
  W::saveSupportLoginTypeSecurityCompayNameOperationType(W::LoginTypeList{}, "甲", 0);
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setString("13800138000", "甲HSYPhoneNO");
  // 乙 is in none of the archives saved here, so its phone key can be removed only if the clearing
  // does not go by the stored brokers alone.
  defaults.setString("13800138001", "乙JZYPhoneNO");
  defaults.setString("甲", "CurrentSecurityName");
  defaults.setInteger(1, "YRKTradeLastSegmentIndex");
  auto& data = DLDataManagement::sharedDLDataManagement();
  // These objects live in the shared data manager, not in a file, so removing the archives would
  // not reset them.
  data.setTradeAccountInfo(account("甲", "1"));
  data.setHKTempTradeAccountInfo(account("港", "h1", "0", 3));
  data.yrkTradeDataManagement().setWtLoginPassword("甲1", "111111");
  data.yrkTradeDataManagement().setLoginStatus(2);

  W::clearTradeAccount();

  EXPECT_EQ(W::securityCompanyList().size(), 1u);
  EXPECT_EQ(W::securityCompanyId("甲"), 1);
  // Nil means the file itself is gone, unlike the empty dictionary that deleting from a missing
  // account file leaves.
  EXPECT_TRUE(W::getAllMobileAccountInfo().isNil());
  EXPECT_TRUE(W::getTradeLoginAccount().isNil());
  EXPECT_TRUE(W::getTradeLoginWTAddress().isNil());
  EXPECT_TRUE(W::getSupportLoginAccountType().isNil());
  // The keychain is separate from the Documents folder, so removing the registration file would
  // not by itself remove the password.
  EXPECT_EQ(fnd::Keychain::shared().string(W::kKeychainService, "甲"), std::nullopt);
  EXPECT_TRUE(defaults.objectForKey("甲HSYPhoneNO").isNil());
  EXPECT_TRUE(defaults.objectForKey("乙JZYPhoneNO").isNil());
  EXPECT_EQ(defaults.stringForKey("CurrentSecurityName"), "");
  EXPECT_EQ(defaults.stringForKey("LastLoginSecurityName"), "");
  EXPECT_EQ(defaults.integerForKey("YRKTradeLastSegmentIndex"), 0);
  EXPECT_EQ(data.tradeAccountInfo(), nullptr);
  EXPECT_EQ(data.HKTempTradeAccountInfo(), nullptr);
  EXPECT_EQ(data.yrkTradeDataManagement().wtLoginPassword("甲1"), std::nullopt);
  EXPECT_EQ(data.yrkTradeDataManagement().loginStatus(), 0);
  EXPECT_EQ(book->deletions, 1);
  EXPECT_FALSE(book->syncEntrance);
}

TEST_F(WTUserManagementTest, BrokerNoticesAreFetchedOnceADay) {
  quillon::peers::JsonHttpServer web;
  ASSERT_TRUE(web.start());
  // The port is known only once the server has started, so the address is stored after that and
  // before the first fetch.
  fnd::UserDefaults::standard().setString("http://127.0.0.1:" + std::to_string(web.port()), "NewsConfigServer");
  // The list sits under "data" in the first element of an outer array. The id is the string "5"
  // while the lookup is given the integer 5, so the store has to match across the two types.
  const fnd::Value notices = fnd::Value::array({fnd::Value::dictionary(
      {{"data", fnd::Value::array({fnd::Value::dictionary({{"id", "5"}, {"content", "请打开券商应用交易"}})})}})});

  // Not a list: nothing stored.
  web.setJson(WTUserManagement::kNoticePath, fnd::Value::dictionary({{"data", 1}}));
  // The direct fetch runs on the calling thread, so its result can be checked on the next line
  // without waiting.
  EXPECT_FALSE(WTUserManagement::fetchIndependentAPPInfo());
  EXPECT_TRUE(WTUserManagement::independentAPPInfo(5).isNil());

  web.setJson(WTUserManagement::kNoticePath, notices);
  EXPECT_TRUE(WTUserManagement::fetchIndependentAPPInfo());
  EXPECT_EQ(WTUserManagement::independentAPPInfo(5).stringFor("content"), "请打开券商应用交易");
  // Today's list is there: no request.
  EXPECT_FALSE(WTUserManagement::requestIndependentAPPInfo());
}

}  // namespace wt_user_management_test
}  // namespace yrk
