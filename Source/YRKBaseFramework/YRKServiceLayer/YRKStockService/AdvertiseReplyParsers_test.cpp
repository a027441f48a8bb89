// The advertising reply parsers: slot configuration, red points, slot push, marquee, pull-up
// tips, lottery advertisement images and square applications.

#include "ADDataStockItem2988.h"
#include "ADDataSubItem2988.h"
#include "AdDataItem.h"
#include "AdMarquAdvItem.h"
#include "AdMarquInfoItem.h"
#include "AdMarquAdvSubItem.h"
#include "AdUpPullInfoItem.h"
#include "KeyedArchiver.h"
#include "WMDAdvertiseInfo.h"
#include "WMDAdvertiseInfo2988.h"
#include "WMDAdvertiseInfoMarqu.h"
#include "WMDAdvertiseInfoUpPull.h"
#include "WMDAdvertiseInfoWbSock.h"
#include "WMDRedPointInfo2988.h"
#include "WMDSuqareApp.h"
#include "WebReplyParsersTestSupport.h"
#include "YRKAdvertiseItem.h"

#include "Foundation/KeyedArchiver.h"

namespace AdvertiseReplyParsers_test {

using namespace yrk;
using namespace yrk::webtest;
using fnd::Value;

// TEST_F takes the suite name from the fixture class, so an empty subclass gives these tests their
// own name while they keep what WebReplyTest provides.
class WMDAdvertiseInfo2988Test : public WebReplyTest {};

TEST_F(WMDAdvertiseInfo2988Test, ReadsSlotsByViewType) {
  WMDAdvertiseInfo2988 p;
  Value rsp = responseDictionary();
  p.parseFromData(fixture("slot_config.json"), rsp);
  EXPECT_EQ(p.vs(), "12");
  EXPECT_EQ(p.error(), "0");  // a number read as text
  // This parser leaves the response dictionary unmarked, unlike WMDAdvertiseInfo and WMDSuqareApp,
  // whose tests expect the mark.
  EXPECT_FALSE(doneMarked(rsp));
  ASSERT_EQ(p.dataList().count(), 3u);

  // View type 4: three stocks, two gotos; the third stock has none.
  auto stocks = entry<ADDataItem2988>(p.dataList(), 0);
  ASSERT_TRUE(stocks);
  EXPECT_EQ(stocks->pcode(), "P1");
  EXPECT_EQ(stocks->vs(), "3");
  EXPECT_EQ(stocks->intervals(), "5");
  ASSERT_EQ(stocks->dataList().count(), 3u);
  // Gotos are matched to stocks by position. Index 1 takes the second goto; index 2 lies past the
  // end of the two gotos, so that stock is kept with an empty one.
  EXPECT_EQ(entry<ADDataStockItem2988>(stocks->dataList(), 1)->stocksGoto(), "2");
  auto third = entry<ADDataStockItem2988>(stocks->dataList(), 2);
  EXPECT_EQ(third->stock(), "SH601318");
  EXPECT_TRUE(third->stocksGoto().empty());

  // View type 1 keeps only advertisements with pictures.
  auto pictures = entry<ADDataItem2988>(p.dataList(), 1);
  // The count is asserted before index 0 is read, since the filter decides how many entries are
  // left.
  ASSERT_EQ(pictures->dataList().count(), 1u);
  auto kept = entry<ADDataSubItem2988>(pictures->dataList(), 0);
  EXPECT_EQ(kept->countid(), "a");
  EXPECT_EQ(kept->imgpx(), Value::array({"750x200"}));

  // Any other view type keeps them all.
  auto plain = entry<ADDataItem2988>(p.dataList(), 2);
  ASSERT_EQ(plain->dataList().count(), 2u);
  auto full = entry<ADDataSubItem2988>(plain->dataList(), 1);
  EXPECT_EQ(full->calltype(), "3");
  EXPECT_EQ(full->text(), "开户");
  EXPECT_EQ(full->callurl(), "yrk://open");
}

TEST_F(WMDAdvertiseInfo2988Test, ArchiveRoundTripKeepsSlots) {
  WMDAdvertiseInfo2988 p;
  p.parseFromData(fixture("slot_config.json"), Value());
  auto back = fnd::unarchiveObject(fnd::archivedData(p));
  auto copy = std::dynamic_pointer_cast<WMDAdvertiseInfo2988>(back);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->vs(), "12");
  ASSERT_EQ(copy->dataList().count(), 3u);
  // The nested records have to come back as their own classes, not as plain dictionaries, so the
  // check goes down two levels: slot, then stock.
  auto stocks = entry<ADDataItem2988>(copy->dataList(), 0);
  ASSERT_TRUE(stocks);
  EXPECT_EQ(entry<ADDataStockItem2988>(stocks->dataList(), 0)->stock(), "SH600000");
}

TEST_F(WMDAdvertiseInfo2988Test, HeaderWithoutSlotsKeepsVersionOnly) {
  WMDAdvertiseInfo2988 p;
  // The header is read even though there is no slot to go with it, so the version can move on
  // while the list stays empty.
  p.parseFromData(body(R"([{"header":{"vs":"4"},"data":[]}])"), Value());
  EXPECT_EQ(p.vs(), "4");
  EXPECT_EQ(p.dataList().count(), 0u);
}

TEST(WMDRedPointInfo2988Test, ReadsVersionFromVcAndKeepsRawEntries) {
  WMDRedPointInfo2988 p;
  p.parseFromData(fixture("red_points.json"), Value());
  EXPECT_EQ(p.vs(), "7");
  EXPECT_EQ(p.error(), "ok");
  ASSERT_EQ(p.dataList().count(), 2u);
  // Entries stay dictionaries just as sent: type remains the number 5 and vs the text "3". Turning
  // them into records or converting the values would break this comparison.
  EXPECT_EQ(p.dataList().at(1), Value::dictionary({{"type", 5}, {"vs", "3"}}));

  WMDRedPointInfo2988 onlyVs;
  // The version comes from "vc". A header that has only "vs" leaves it empty; there is no fallback
  // from one key to the other.
  onlyVs.parseFromData(body(R"([{"header":{"vs":"9"},"data":[]}])"), Value());
  EXPECT_EQ(onlyVs.vs(), "");
}

// ---- records read back from archives ----

// A record archived without any of its keys.
class KeylessRecord : public fnd::Object, public fnd::Coding {
  // Encoding nothing makes every key the reading class asks for a missing one, which is how the
  // defaults are tested.
  FND_CLASS(KeylessRecord)
 public:
  void encodeWithCoder(fnd::KeyedArchiver&) const override {}
  void initWithCoder(const fnd::KeyedUnarchiver&) override {}
};

// Reads the pull-down item's id back under the key the archive names it by.
class PullDownIdProbe : public fnd::Object, public fnd::Coding {
  FND_CLASS(PullDownIdProbe)
 public:
  // The start value of -1 differs from the 88 the test archives, so a probe that was never decoded
  // cannot pass.
  int64_t id = -1;
  void encodeWithCoder(fnd::KeyedArchiver&) const override {}
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override { id = coder.decodeInt("adUpId"); }
};

// `written` archived and read back as a `Record`.
template <class Record>
std::shared_ptr<Record> readBackAs(const fnd::Object& written) {
  // An archive names the class of what it holds. This registry maps the name of the written class
  // to a factory for Record, so the decoder builds a Record and hands it the other class's keys. A
  // KeylessRecord archive, for example, is read by AdMarquAdvItem's own decoding.
  fnd::ClassRegistry reading;
  reading.add({std::string(written.className()), "NSObject",
               [] { return std::static_pointer_cast<fnd::Object>(std::make_shared<Record>()); }, {}});
  return std::dynamic_pointer_cast<Record>(fnd::unarchiveObject(fnd::archivedData(written), nullptr, reading));
}

TEST(AdvertisementRecordArchiveTest, MissingListsReadEmptyAndOnlyArchivedFieldsComeBack) {
  const KeylessRecord bare;
  auto group = readBackAs<AdMarquAdvItem>(bare);
  auto marquee = readBackAs<AdMarquInfoItem>(bare);
  auto lottery = readBackAs<YRKAdvertiseItem>(bare);
  ASSERT_TRUE(group && marquee && lottery);
  // A missing list must read as an empty array, not as an absent value, so that callers can count
  // and append without a check of their own.
  EXPECT_EQ(group->advList(), Value::array());
  EXPECT_EQ(marquee->tradings(), Value::array());
  EXPECT_EQ(lottery->imagesArray(), Value::array());

  ADDataItem2988 slot;
  slot.setPcode("501");
  // 2^40 does not fit in 32 bits: cut to that width it would read back as 0, so this value shows
  // that the full 64 bits are archived.
  slot.setSlotVersion(uint64_t(1) << 40);
  slot.setPreviewData(fnd::Bytes(2048, 7));
  auto slotBack = readBackAs<ADDataItem2988>(slot);
  ASSERT_TRUE(slotBack);
  EXPECT_EQ(slotBack->pcode(), "501");
  EXPECT_EQ(slotBack->slotVersion(), uint64_t(1) << 40);
  EXPECT_TRUE(slotBack->previewData().empty()) << "preview bytes are attached on lookup, never archived";

  AdUpPullInfoItem tip;
  tip.setId(88);
  // The probe pins the key name and the next check pins the class's own reading. A round trip
  // alone would also pass if writer and reader agreed on a different key, which would make stored
  // archives unreadable.
  auto probe = readBackAs<PullDownIdProbe>(tip);
  ASSERT_TRUE(probe);
  EXPECT_EQ(probe->id, 88);
  EXPECT_EQ(readBackAs<AdUpPullInfoItem>(tip)->Id(), 88);
}

// ---- slot push ----

struct WbSockCase {
  // Some fields count only together with others: withdrawn is looked at only when itemReplaced is
  // true, and errorCode only when errorDomain is not null.
  const char* name;
  const char* dataStr;
  uint64_t version;
  // expectations
  bool itemReplaced;
  bool withdrawn;
  const char* errorDomain;  // null: no error
  int64_t errorCode;
};

// Prints the case by name (the raw bytes would include the struct's padding).
void PrintTo(const WbSockCase& c, std::ostream* os) { *os << c.name; }

class WMDAdvertiseInfoWbSockTest : public ::testing::TestWithParam<WbSockCase> {};

TEST_P(WMDAdvertiseInfoWbSockTest, HandlesPushContent) {
  const WbSockCase& c = GetParam();
  WMDAdvertiseInfoWbSock p;
  // The pointer is copied, not bound by reference, because a reference could follow the
  // replacement and then compare equal to the new item.
  const auto before = p.adItem();
  std::shared_ptr<DLError> error;
  p.wbSockParseFromData("S7", c.version, c.dataStr, &error);

  if (c.errorDomain) {
    ASSERT_TRUE(error);
    EXPECT_EQ(error->domain(), c.errorDomain);
    EXPECT_EQ(error->code(), c.errorCode);
  } else {
    // The streamed text is evaluated only when the expectation fails, that is when error is set,
    // so the null pointer of the passing case is not dereferenced.
    EXPECT_FALSE(error) << error->description();
  }
  // Whether the item was replaced is judged by identity, not by content: a withdrawal also
  // installs a new item, and a reply that fails must leave the very same object in place.
  EXPECT_EQ(p.adItem() != before, c.itemReplaced);
  if (c.itemReplaced) {
    EXPECT_EQ(p.adItem()->isUndercarriageAd(), c.withdrawn);
    if (c.withdrawn) {
      // No slot entry came with the push, so the code of a withdrawn item has to come from the
      // slot name passed to the parser.
      EXPECT_EQ(p.adItem()->pcode(), "S7");
      EXPECT_EQ(p.adItem()->dataList(), Value::array());
    }
  }
}

// Empty text and an empty list are different messages: the first leaves the item alone, the second
// withdraws the advertisement. Valid JSON of the wrong kind gets the parser's own error, while a
// syntax error passes on the reader's domain and code. The last function turns each name into part
// of the test name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, WMDAdvertiseInfoWbSockTest,
    ::testing::Values(WbSockCase{"EmptyContentChangesNothing", "", 3, false, false, nullptr, 0},
                      WbSockCase{"EmptyListWithdraws", "[]", 3, true, true, nullptr, 0},
                      WbSockCase{"ObjectIsWrongType", "{}", 3, false, false, "WbSockParseDataError", 100},
                      WbSockCase{"SyntaxErrorFromReader", "[{", 3, false, false, "NSCocoaErrorDomain", 3840},
                      WbSockCase{"NoSlotEntriesWithdraws", R"([{"header":{"vs":"2"},"data":[]}])", 3, true, true,
                                 nullptr, 0},
                      WbSockCase{"SlotEntryFillsItem", R"([{"data":[{"pcode":"S7","viewtype":"2"}]}])", 3, true,
                                 false, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WMDAdvertiseInfoWbSockItemTest, LastEntryWinsAndVersionIsKept) {
  WMDAdvertiseInfoWbSock p;
  // Both entries go into one item, the later overwriting the earlier. The two have different view
  // types, so the stock record found below can only come from the second, and the count of 1 shows
  // that the first entry's list was not added to it. The error pointer may be null when the caller
  // does not want the error.
  p.wbSockParseFromData("S1", 0,
                        R"([{"header":{"vs":"6"},"data":[
                              {"pcode":"first","viewtype":"2","vs":"x","advList":[{"countid":"1"}]},
                              {"pcode":"second","viewtype":"4","stocks":["SH600000"]}]}])",
                        nullptr);
  const auto& item = p.adItem();
  EXPECT_EQ(item->vs(), "6");  // from the header, never from an entry
  EXPECT_EQ(item->pcode(), "second");
  ASSERT_EQ(item->dataList().count(), 1u);
  EXPECT_TRUE(entry<ADDataStockItem2988>(item->dataList(), 0));
  EXPECT_EQ(item->slotVersion(), 0u);

  WMDAdvertiseInfoWbSock versioned;
  versioned.wbSockParseFromData("S1", 42, R"([{"data":[{"pcode":"p"}]}])", nullptr);
  // The slot version is the number passed by the caller, not anything in the text: this reply has
  // no header at all.
  EXPECT_EQ(versioned.adItem()->slotVersion(), 42u);
  // A withdrawn slot still gets the header version.
  WMDAdvertiseInfoWbSock withdrawn;
  // A missing "data" key withdraws the slot just as an empty "data" list does.
  withdrawn.wbSockParseFromData("S9", 5, R"([{"header":{"vs":"2"}}])", nullptr);
  EXPECT_TRUE(withdrawn.adItem()->isUndercarriageAd());
  EXPECT_EQ(withdrawn.adItem()->vs(), "2");
  EXPECT_EQ(withdrawn.adItem()->slotVersion(), 5u);
}

// ---- marquee ----

class WMDAdvertiseInfoMarquTest : public WebReplyTest {};

TEST_F(WMDAdvertiseInfoMarquTest, FirstReplyFillsGroupAndKeepsNewest19Tradings) {
  WMDAdvertiseInfoMarqu m;
  const fnd::Bytes reply = fixture("marquee.json");
  // This parser takes text where the others take bytes, hence the copy into a string.
  m.parseFromData(std::string(reply.begin(), reply.end()));
  EXPECT_EQ(m.vs(), "1");
  ASSERT_TRUE(m.advs());
  EXPECT_EQ(m.advs()->intervals(), 8);
  ASSERT_EQ(m.advs()->advList().count(), 2u);
  auto second = entry<AdMarquAdvSubItem>(m.advs()->advList(), 1);
  EXPECT_EQ(second->countid(), 12);  // a numeric text reads as its number
  EXPECT_EQ(second->type(), 1);
  EXPECT_EQ(m.infos()->countid(), 21);
  EXPECT_EQ(m.infos()->urlPage(), Value("yrk://trade"));
  const Value tradings = m.infos()->tradings();
  // 19 is the most that is kept, and the cut is made at the front: t2 to t20 are 19 entries in
  // their sent order, ending with the newest.
  ASSERT_EQ(tradings.count(), 19u);
  EXPECT_EQ(tradings.at(0), Value("t2"));
  EXPECT_EQ(tradings.at(18), Value("t20"));
}

TEST_F(WMDAdvertiseInfoMarquTest, LaterRepliesUpdateInPlace) {
  WMDAdvertiseInfoMarqu m;
  const fnd::Bytes reply = fixture("marquee.json");
  m.parseFromData(std::string(reply.begin(), reply.end()));
  // The pointer is kept to show that later replies fill the same group object, so code that holds
  // on to it sees the updates.
  const auto group = m.advs();

  // Empty "data": only the version changes.
  m.parseFromData(R"({"header":{"vs":"2"},"data":{}})");
  EXPECT_EQ(m.vs(), "2");
  EXPECT_EQ(m.advs(), group);
  EXPECT_EQ(m.advs()->advList().count(), 2u);
  EXPECT_EQ(m.infos()->tradings().count(), 19u);

  // New tradings queue behind the old ones.
  m.parseFromData(R"({"data":{"infos":{"tradings":["n1","n2"]}}})");
  // The queue held t2 to t20. With n1 and n2 it has 21 entries, so the two oldest, t2 and t3, drop
  // out and t4 comes first.
  EXPECT_EQ(m.infos()->tradings().count(), 19u);
  EXPECT_EQ(m.infos()->tradings().at(18), Value("n2"));
  EXPECT_EQ(m.infos()->tradings().at(0), Value("t4"));

  // Empty groups empty the lists but keep the objects.
  m.parseFromData(R"({"data":{"adv":{},"infos":{}}})");
  EXPECT_EQ(m.advs(), group);
  EXPECT_EQ(m.advs()->advList().count(), 0u);
  EXPECT_EQ(m.infos()->tradings().count(), 0u);
  EXPECT_EQ(m.vs(), "2");

  // Not an object: nothing changes.
  m.parseFromData("[1]");
  m.parseFromData("garbage");
  EXPECT_EQ(m.vs(), "2");
}

TEST_F(WMDAdvertiseInfoMarquTest, RemovingAnEntryArchivesTheObject) {
  // The archive is kept under a fixed key and outlives the object. One left by an earlier run
  // would break the check below that nothing has been saved, so it is removed first, and again at
  // the end.
  yrk::KeyedArchiver::removeArchiverFileWithKey(WMDAdvertiseInfoMarqu::kArchiveKey);
  WMDAdvertiseInfoMarqu m;
  m.parseFromData(R"({"header":{"vs":"5"},"data":{"infos":{"countid":1,"tradings":["a","b","c"]}}})");

  // With three entries, 3 is one past the end. An index out of range, on either side, changes
  // nothing and writes no archive.
  m.removeMarquInfoAtIndex(3);
  m.removeMarquInfoAtIndex(-1);
  EXPECT_EQ(m.infos()->tradings().count(), 3u);
  EXPECT_FALSE(yrk::KeyedArchiver::unarchiverObjectWithKey(WMDAdvertiseInfoMarqu::kArchiveKey));

  // A removal that takes effect also saves the whole object, not just the list, which is why the
  // version is compared in the copy read back as well.
  m.removeMarquInfoAtIndex(1);
  EXPECT_EQ(m.infos()->tradings(), Value::array({"a", "c"}));
  auto saved = std::dynamic_pointer_cast<WMDAdvertiseInfoMarqu>(
      yrk::KeyedArchiver::unarchiverObjectWithKey(WMDAdvertiseInfoMarqu::kArchiveKey));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->vs(), "5");
  EXPECT_EQ(saved->infos()->tradings(), Value::array({"a", "c"}));
  yrk::KeyedArchiver::removeArchiverFileWithKey(WMDAdvertiseInfoMarqu::kArchiveKey);
}

// ---- pull-up tips, lottery images, square applications ----

TEST(WMDAdvertiseInfoUpPullTest, ReplacesTipsOnlyWhenDataIsPresent) {
  WMDAdvertiseInfoUpPull p;
  p.parseFromData(fixture("up_pull.json"), Value());
  EXPECT_EQ(p.vs(), "3");
  ASSERT_EQ(p.upPull().count(), 2u);
  auto tip = entry<AdUpPullInfoItem>(p.upPull(), 0);
  EXPECT_EQ(tip->type(), 2);
  EXPECT_EQ(tip->view(), 1);
  EXPECT_EQ(tip->content(), "上拉有惊喜");
  EXPECT_EQ(entry<AdUpPullInfoItem>(p.upPull(), 1)->type(), 0);  // "x" is no number

  // One parser object is used throughout, so each reply acts on what the last one left. An empty
  // "data" changes only the version and keeps the two tips, while a "data" with some other key
  // counts as present and empties the list.
  p.parseFromData(body(R"({"header":{"vs":"4"},"data":{}})"), Value());
  EXPECT_EQ(p.vs(), "4");
  EXPECT_EQ(p.upPull().count(), 2u);
  p.parseFromData(body(R"({"data":{"other":1}})"), Value());
  EXPECT_EQ(p.upPull().count(), 0u);
}

class WMDAdvertiseInfoTest : public WebReplyTest {};

TEST_F(WMDAdvertiseInfoTest, KeepsOnlyAdvertisementsForThisPlatform) {
  WMDAdvertiseInfo p;
  Value rsp = responseDictionary();
  p.parseFromData(fixture("adv_images.json"), rsp);
  EXPECT_TRUE(doneMarked(rsp));
  ASSERT_EQ(p.advertiseArray().count(), 2u);
  auto first = entry<YRKAdvertiseItem>(p.advertiseArray(), 0);
  EXPECT_EQ(first->itemId(), 1);
  EXPECT_EQ(first->versionNum(), Value("5"));
  ASSERT_EQ(first->imagesArray().count(), 2u);
  EXPECT_EQ(entry<AdDataItem>(first->imagesArray(), 0)->countid(), Value("7"));
  EXPECT_EQ(entry<YRKAdvertiseItem>(p.advertiseArray(), 1)->itemId(), 3);  // "2" counts as 2

  // The parser must also be obtainable by its class name from the shared registry, and one made
  // that way starts with an empty list, not an absent one.
  auto viaRegistry = fnd::ClassRegistry::shared().createAs<WMDAdvertiseInfo>("WMDAdvertiseInfo");
  ASSERT_TRUE(viaRegistry);
  EXPECT_EQ(viaRegistry->advertiseArray().count(), 0u);
}

// A group as archives written before carried it: the pictures under "imagesArray".
class EarlierAdvertiseItem : public fnd::Object, public fnd::Coding {
  FND_CLASS(EarlierAdvertiseItem)
 public:
  Value images;
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override {
    // Only the key differs from what the group writes today. The id is written too, so the test
    // can tell that the rest of the archive is still read.
    coder.encode("imagesArray", images);
    coder.encode("itemId", Value(12));
  }
  void initWithCoder(const fnd::KeyedUnarchiver&) override {}
};

// Reads back which keys an archived group carries.
class ArchivedKeys : public fnd::Object, public fnd::Coding {
  FND_CLASS(ArchivedKeys)
 public:
  bool newKey = false, oldKey = false;
  void encodeWithCoder(fnd::KeyedArchiver&) const override {}
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override {
    // Only the presence of each key is noted. The pictures themselves are checked by reading the
    // archive as a real group.
    newKey = coder.containsValue("imageArray");
    oldKey = coder.containsValue("imagesArray");
  }
};

TEST_F(WMDAdvertiseInfoTest, GroupsArchiveTheirPicturesUnderImageArrayAndReadEarlierArchives) {
  auto picture = std::make_shared<AdDataItem>();
  picture->setCountid(Value("7"));
  Value images = Value::array();
  // A Value holds an object through its base class pointer, hence the cast.
  images.append(Value(std::static_pointer_cast<fnd::Object>(picture)));

  YRKAdvertiseItem group;
  group.setImagesArray(images);
  group.setItemId(4);
  const fnd::Bytes archive = fnd::archivedData(group);
  fnd::ClassRegistry probe;
  probe.add<AdDataItem>();
  // The same archive bytes are read twice. Here the group's name leads to ArchivedKeys, which
  // reports the keys; further down the default registry makes a real group from them.
  probe.add({"YRKAdvertiseItem", "Object", [] { return std::static_pointer_cast<fnd::Object>(std::make_shared<ArchivedKeys>()); }, {}});
  auto keys = std::dynamic_pointer_cast<ArchivedKeys>(fnd::unarchiveObject(archive, nullptr, probe));
  ASSERT_TRUE(keys);
  EXPECT_TRUE(keys->newKey);
  EXPECT_FALSE(keys->oldKey);
  auto back = std::dynamic_pointer_cast<YRKAdvertiseItem>(fnd::unarchiveObject(archive));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->itemId(), 4);
  ASSERT_EQ(back->imagesArray().count(), 1u);
  EXPECT_EQ(entry<AdDataItem>(back->imagesArray(), 0)->countid(), Value("7"));

  EarlierAdvertiseItem earlier;
  earlier.images = images;
  fnd::ClassRegistry reading;
  // The pictures are nested objects in the archive, so their class has to be known to this
  // registry as well as the group's.
  reading.add<AdDataItem>();
  reading.add({"EarlierAdvertiseItem", "Object", [] { return std::static_pointer_cast<fnd::Object>(std::make_shared<YRKAdvertiseItem>()); }, {}});
  auto stored = std::dynamic_pointer_cast<YRKAdvertiseItem>(fnd::unarchiveObject(fnd::archivedData(earlier), nullptr, reading));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->itemId(), 12);
  ASSERT_EQ(stored->imagesArray().count(), 1u);
  EXPECT_EQ(entry<AdDataItem>(stored->imagesArray(), 0)->countid(), Value("7"));
}

TEST(WMDSuqareAppTest, ReadsObjectOrFirstListElement) {
  const fnd::Bytes object = fixture("square_apps.json");
  std::string asList = "[" + std::string(object.begin(), object.end()) + "]";
  // The reply may be the object itself or a list with the object first. Each pass uses a new
  // parser and a new response dictionary, so neither the applications nor the mark can carry over
  // from the first form to the second.
  for (const fnd::Bytes& reply : {object, body(asList)}) {
    WMDSuqareApp p;
    Value rsp = responseDictionary();
    p.parseFromData(reply, rsp);
    EXPECT_TRUE(doneMarked(rsp));
    ASSERT_EQ(p.appArray().count(), 2u);
    auto app = entry<YRKSquareApp>(p.appArray(), 0);
    EXPECT_EQ(app->appSchema(), Value("yrklottery://"));
    EXPECT_EQ(app->appIconUrl(), Value("http://127.0.0.1/i.png"));
    EXPECT_EQ(app->appStorePath(), Value("http://127.0.0.1/store"));
    EXPECT_EQ(app->appTitle(), Value("彩票"));
    EXPECT_EQ(entry<YRKSquareApp>(p.appArray(), 1)->appTitle(), Value(42));  // kept as sent
  }
}

TEST_F(WebReplyTest, SquareAppsSurviveArchiving) {
  WMDSuqareApp p;
  p.parseFromData(fixture("square_apps.json"), Value());
  auto copy = std::dynamic_pointer_cast<WMDSuqareApp>(fnd::unarchiveObject(fnd::archivedData(p)));
  ASSERT_TRUE(copy);
  ASSERT_EQ(copy->appArray().count(), 2u);
  // The application is cast to its class again after decoding, so the nested records are shown to
  // survive along with the list that holds them.
  EXPECT_EQ(entry<YRKSquareApp>(copy->appArray(), 0)->appTitle(), Value("彩票"));
}

}  // namespace AdvertiseReplyParsers_test
