/*
 * Batches market list requests on one socket helper, collects their replies as records and hands
 * these out when the group completes; it also answers queries on the product category tree and
 * fetches the product configuration. The request methods pair a built request with a record and
 * pass both to addItem, whose wrapper fills in the reply and stores the record. A send call then
 * ends in groupDone, which empties the store and picks the receiver. A 2981 reply also replaces
 * the tree that the category queries walk. Asynchronous blocks hold a weak pointer to alive_ and
 * do nothing once the object is gone.
 */
#include "YRKMarketListDataCenter.h"

#include "CMLogMessage.h"
#include "Foundation/Dispatch.h"
#include "JSONFormatFunc.h"
#include "MRDPackageData2981.h"
#include "YRKAppContext.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKMarketDataInterface+Products.h"
#include "YRKMarketDataInterface+Quote.h"
#include "YRKSocketDataRequest.h"

#include <algorithm>

namespace yrk {

namespace YRKMarketListDataCenter_detail {

// Keys of the dictionaries the category queries return; callers look entries up by these strings,
// so changing one breaks them.
constexpr char kCategoryName[] = "kCategoryName";
constexpr char kParentName[] = "kParentName";
constexpr char kCategoryList[] = "kCategoryList";
constexpr char kCategoryIdList[] = "kCategoryIdList";

// A flat copy of the tree in which names[i] and ids[i] describe the same entry.
struct Tree {
  std::vector<std::string> names;
  std::vector<int64_t> ids;
  // The shorter array decides, so an index below size() is valid in both: 5 names with 4 ids give
  // 4 entries.
  size_t size() const { return std::min(names.size(), ids.size()); }
};

// The two arrays the queries read; nullopt when the tree is empty.
std::optional<Tree> treeOf(const fnd::Value& dic) {
  const fnd::Value names = dic[MRDPackageData2981::kClassName];
  const fnd::Value ids = dic[MRDPackageData2981::kClassID];
  // A missing key, a value that is not an array and an empty array all count as no tree, so the
  // walks can rely on at least one entry.
  if (!names.isArray() || !ids.isArray() || names.items().empty() || ids.items().empty()) return std::nullopt;
  Tree t;
  for (const auto& n : names.items()) t.names.push_back(n.stringValue());
  for (const auto& i : ids.items()) t.ids.push_back(i.intValue());
  return t;
}

// The entries after `at`, `count` of them, cut at the end of the tree.
void appendRange(const Tree& t, size_t at, int64_t count, fnd::Value& names, fnd::Value& ids) {
  // Takes the entries as they stand in the flat array, without skipping deeper levels. With at = 3
  // and count = 2 it appends entries 4 and 5; in a tree of 5 entries it appends only entry 4.
  for (size_t k = at + 1; k < t.size() && int64_t(k - at) <= count; ++k) {
    names.append(fnd::Value(t.names[k]));
    ids.append(fnd::Value(t.ids[k]));
  }
}

// Calls `visit(childIndex)` for the up to `n` direct children of the entry at `t`; answers the
// sum of their positive counts.
template <class Visit>
int64_t forEachChild(const Tree& tree, size_t t, int64_t n, Visit&& visit) {
  // For ids {2, 3, -1, -2, -3, -4} with t = 0 and n = 2, it visits entry 1, adds 3 and jumps to
  // entry 5, which is a leaf, then returns 3. The jump passes a child's direct children only, so
  // the walk relies on these being leaves.
  int64_t sum = 0;
  size_t c = t + 1;
  for (int64_t k = 0; k < n && c < tree.size(); ++k) {
    // A leaf's id can be negative; taken as 0 it moves the walk on by exactly one entry and adds
    // nothing to the sum.
    const int64_t m = std::max<int64_t>(tree.ids[c], 0);
    // Stopping here leaves the sum incomplete, so a caller whose visitor returned false must not
    // use it to step on.
    if (!visit(c)) break;
    sum += m;
    c += size_t(m) + 1;
  }
  return sum;
}

// The top-level entry named `name` in the parent walk (which skips an entry's direct-children
// count only), or nullopt.
std::optional<size_t> findTopLevel(const Tree& tree, const std::string& name) {
  size_t t = 0;
  while (t < tree.size()) {
    if (tree.names[t] == name) return t;
    // The clamp to 0 keeps the step at 1 or more, so a negative leaf id cannot send the walk
    // backwards or hold it in place.
    t += size_t(std::max<int64_t>(tree.ids[t], 0)) + 1;
  }
  return std::nullopt;
}

// Builds the part of a record known before the reply; addItem adds "data" later. The success block
// is wrapped because a Value callback has to return a Value, and with no success block the key is
// left out, which groupDone tests for.
fnd::Value recordFor(int64_t reqType, int64_t reqTag, const YRKRequestSuccess& success) {
  fnd::Value record = fnd::Value::dictionary({{"reqTag", reqTag}, {"reqType", reqType}});
  if (success)
    record.set("callback", fnd::Value::callback([success](const fnd::Value& reply) {
                 success(reply);
                 return fnd::Value();
               }));
  return record;
}

}  // namespace YRKMarketListDataCenter_detail

using namespace YRKMarketListDataCenter_detail;

YRKMarketListDataCenter::YRKMarketListDataCenter()
    : socketHelper_(YRKDataRequest::create<YRKSocketDataRequest>()) {}

YRKMarketListDataCenter::~YRKMarketListDataCenter() {
  *alive_ = false;
  // Drops the outstanding requests while the helper is still there. Blocks that run after
  // destruction find their weak pointer to alive_ expired and return before touching a member.
  socketHelper_->clearAllRequest();
}

YRKMarketListDataCenter& YRKMarketListDataCenter::sharedYRKMarketListDataCenter() {
  // Created on first use and never deleted, so it stays usable while other static objects are
  // being destroyed at exit.
  static YRKMarketListDataCenter* shared = new YRKMarketListDataCenter();
  return *shared;
}

// Shared path of the request methods. The record travels inside the wrapper and reaches dataCache_
// only when the success wrapper runs. Pass callSuccess as false to keep the success block out of
// the arrival step; it can then still be reached through the record's "callback".
void YRKMarketListDataCenter::addItem(const fnd::Value& request, fnd::Value record, YRKRequestCompletion completion,
                                      YRKRequestSuccess success, YRKRequestFailure failure, bool callSuccess) {
  std::weak_ptr<bool> alive = alive_;
  const int64_t reqType = record.intFor("reqType");
  auto wrapper = [this, alive, record, success, callSuccess, reqType](const fnd::Value& reply) mutable {
    if (alive.expired()) return;
    // The tree is renewed before the record is stored and the success block runs, so a 2981
    // success block can already query the new categories. A reply without a market dictionary
    // leaves the old tree and a50Id_ in place.
    if (reqType == 2981) {
      auto tree = reply.objectAs<MRDPackageData2981>();
      if (tree && tree->productMarketDic().isDictionary()) {
        dicNewProductCategory_ = tree->productMarketDic();
        // Must follow the assignment, as it searches dicNewProductCategory_.
        parseA50Code();
      }
    }
    record.set("data", reply);
    dataCache_.append(record);
    if (callSuccess && success) success(reply);
  };
  socketHelper_->addVirudItemCompletionSuccessFailure(request, std::move(completion), std::move(wrapper),
                                                      std::move(failure));
}

// The caller's completion and failure blocks are not used: an empty block and a null one go to the
// helper instead.
void YRKMarketListDataCenter::request2206(const std::string& code, int64_t reqTag, YRKRequestCompletion,
                                          YRKRequestSuccess success, YRKRequestFailure) {
  addItem(YRKMarketDataInterfaceQuote::makeRequestRiseFallCount(code, reqTag, true), recordFor(2206, reqTag, success),
          [](const fnd::Value&) {}, success, nullptr, false);
}

void YRKMarketListDataCenter::request2938(uint16_t listType, int16_t fieldType, int8_t sortType, int16_t beginPos,
                                          int16_t reqCount, int32_t, int64_t reqTag, bool,
                                          YRKRequestCompletion completion, YRKRequestSuccess success,
                                          YRKRequestFailure failure) {
  fnd::Value record = recordFor(2938, reqTag, success);
  record.set("listType", int64_t(listType));
  // The request takes the list type as a signed number while the record keeps it unsigned: 0x8030
  // is stored as 32816 and sent as -32720, with the same 16 bits. A field type of 0x0123 is sent
  // as 0x23.
  addItem(YRKMarketDataInterfaceProducts::makeRequestProductList(int16_t(listType), sortType,
                                                                 int8_t(fieldType & 0xFF), beginPos, reqCount, 0, 0,
                                                                 true),
          record, std::move(completion), success, std::move(failure), true);
}

void YRKMarketListDataCenter::
    request2955FieldTypeSortFieldSortTypeBeginPosReqCountCodeListFillTypeReqTagIsParserRspDataCompletionSuccessFailure(
        uint16_t listType, int32_t fieldType, int8_t sortField, int8_t sortType, int16_t beginPos, int16_t reqCount,
        const std::vector<std::string>& codeList, int32_t fillType, int64_t reqTag, bool,
        YRKRequestCompletion completion, YRKRequestSuccess success, YRKRequestFailure failure) {
  // A nil infoData makes the longer variant leave that key out of the record.
  request2955FieldTypeSortFieldSortTypeBeginPosReqCountCodeListFillTypeReqTagInfoDataIsParserRspDataCompletionSuccessFailure(
      listType, fieldType, sortField, sortType, beginPos, reqCount, codeList, fillType, reqTag, fnd::Value(), true,
      std::move(completion), std::move(success), std::move(failure));
}

void YRKMarketListDataCenter::
    request2955FieldTypeSortFieldSortTypeBeginPosReqCountCodeListFillTypeReqTagInfoDataIsParserRspDataCompletionSuccessFailure(
        uint16_t listType, int32_t fieldType, int8_t sortField, int8_t sortType, int16_t beginPos, int16_t reqCount,
        const std::vector<std::string>& codeList, int32_t fillType, int64_t reqTag, const fnd::Value& infoData, bool,
        YRKRequestCompletion completion, YRKRequestSuccess success, YRKRequestFailure failure) {
  fnd::Value record = recordFor(2955, reqTag, success);
  record.set("listType", int64_t(listType));
  if (!infoData.isNil()) record.set("infoData", infoData);
  // The cast keeps the low 16 bits of the field type, so 0x101020 would go out as 0x1020.
  addItem(YRKMarketDataInterfaceList::makeRequestStockListInfo(listType, uint16_t(fieldType), sortField, sortType,
                                                               beginPos, reqCount, codeList, fillType, reqTag, true),
          record, std::move(completion), success, std::move(failure), true);
}

void YRKMarketListDataCenter::request2981(int64_t reqTag, bool isParseRspData, YRKRequestCompletion completion,
                                          YRKRequestSuccess success, YRKRequestFailure failure) {
  // Here the caller's parse flag does reach the builder. It matters for the tree, since addItem
  // renews it only when the reply holds an MRDPackageData2981.
  addItem(YRKMarketDataInterfaceProducts::makeRequestProductMarketInfo(isParseRspData),
          recordFor(2981, reqTag, success), std::move(completion), success, std::move(failure), true);
}

void YRKMarketListDataCenter::request2984Plate(int8_t plate, int8_t plateDirect, int8_t stockDirect,
                                               int8_t plateType, int16_t reqPos, int16_t reqNum, int64_t reqTag,
                                               bool, YRKRequestCompletion completion, YRKRequestSuccess success,
                                               YRKRequestFailure failure) {
  addItem(YRKMarketDataInterfaceProducts::makeRequestPlateListInfo(plate, plateDirect, stockDirect, plateType, reqPos,
                                                                   reqNum, reqTag, true),
          recordFor(2984, reqTag, success), std::move(completion), success, std::move(failure), true);
}

void YRKMarketListDataCenter::request2990Plate(int8_t plate, int8_t plateDirect, int8_t, int8_t plateType, int16_t,
                                               int16_t reqNum, int64_t reqTag, bool, YRKRequestCompletion completion,
                                               YRKRequestSuccess success, YRKRequestFailure failure) {
  // Going through uint8_t first avoids sign extension: a plateType of -1 becomes 255, not 65535.
  // stockDirect and reqPos are not used, and reqTag goes into the record but not into the request.
  addItem(YRKMarketDataInterfaceList::makeRequestExtendStockListInfo(uint16_t(uint8_t(plateType)), 0x101020, plate,
                                                                     plateDirect, 0, reqNum, {}, 0, 0, true),
          recordFor(2990, reqTag, success), std::move(completion), success, std::move(failure), true);
}

// Exactly one way of delivery is used: the given callback, else a living delegate, else the blocks
// kept in the records.
void YRKMarketListDataCenter::groupDone(const std::string& key,
                                        const std::function<void(const fnd::Value&)>& callback) {
  // The records are taken out and the store is renewed before any outside code runs, so replies
  // stored from then on belong to the next delivery and are not wiped by this one.
  fnd::Value records = dataCache_;
  dataCache_ = fnd::Value::array();
  if (callback) {
    callback(records);
    return;
  }
  // A delegate that has been destroyed counts as none, and delivery falls through to the records'
  // own callbacks.
  if (auto delegate = delegate_.lock()) {
    delegate->didReceiveData(records, key);
    return;
  }
  for (const fnd::Value& record : records.items()) {
    const fnd::Value cb = record["callback"];
    // Under the key "data", a 2206 success block gets its reply here for the first time; for the
    // other requests this is a second call after the one on arrival.
    if (cb.isCallback()) cb.call(record[key]);
  }
}

void YRKMarketListDataCenter::sendAllRequestWithKey(const std::string& key) {
  std::weak_ptr<bool> alive = alive_;
  socketHelper_->sendVirudWithCompletion([this, alive, key](const fnd::Value&) {
    if (!alive.expired()) groupDone(key, nullptr);
  });
}

void YRKMarketListDataCenter::sendAllRequestWithCallBack(std::function<void(const fnd::Value& records)> callback) {
  // Returns before anything is sent, so items already added are not sent by this call.
  if (!callback) return;
  std::weak_ptr<bool> alive = alive_;
  socketHelper_->sendVirudWithCompletion([this, alive, callback](const fnd::Value&) {
    // The key is left empty because groupDone does not read it when it has a callback.
    if (!alive.expired()) groupDone(std::string(), callback);
  });
}

// Looks only at children of top-level entries and returns the first match. For names {A, B, b1,
// b2, C} with ids {2, 2, -101, -102, -103}, "B" gives parent A with lists {b1, b2} and {-101,
// -102}, while "C" gives {C} and {-103}. "A" and "b1" are not found.
fnd::Value YRKMarketListDataCenter::getCategoryDictWithCategoryName(const std::string& name) const {
  const auto tree = treeOf(dicNewProductCategory_);
  if (!tree) return fnd::Value();
  size_t t = 0;
  while (t < tree->size()) {
    const int64_t n = tree->ids[t];
    // A top-level leaf has no children to search and takes up one entry.
    if (n <= 0) {
      ++t;
      continue;
    }
    fnd::Value found;
    const int64_t sum = forEachChild(*tree, t, n, [&](size_t c) {
      if (tree->names[c] != name) return true;
      fnd::Value names = fnd::Value::array(), ids = fnd::Value::array();
      if (tree->ids[c] > 0) {
        appendRange(*tree, c, tree->ids[c], names, ids);
      } else {
        names.append(fnd::Value(tree->names[c]));
        ids.append(fnd::Value(tree->ids[c]));
      }
      found = fnd::Value::dictionary({{kCategoryName, name},
                                      {kParentName, tree->names[t]},
                                      {kCategoryList, names},
                                      {kCategoryIdList, ids}});
      return false;
    });
    // Leaves before the sum is used, since a match cut it short.
    if (!found.isNil()) return found;
    // Passes the entry, its n children and their children. In the example above that is 0 + 1 + 2
    // + 2 = 5, the end of the tree.
    t += size_t(1 + n + sum);
  }
  return fnd::Value();
}

fnd::Value YRKMarketListDataCenter::getCategoryDictWithParentName(const std::string& parentName,
                                                                  bool onlyLeafNode) const {
  const auto tree = treeOf(dicNewProductCategory_);
  if (!tree) return fnd::Value();
  fnd::Value names = fnd::Value::array(), ids = fnd::Value::array();
  if (const auto t = findTopLevel(*tree, parentName); t && tree->ids[*t] > 0) {
    forEachChild(*tree, *t, tree->ids[*t], [&](size_t c) {
      const int64_t m = tree->ids[c];
      // With names {A, B, b1, b2, C} and ids {2, 2, -101, -102, -103}, parent A gives {B, C} with
      // ids {2, -103}, or {b1, b2, C} with {-101, -102, -103} when only leaves are wanted. The id
      // listed for an inner child is thus its number of children, not a class id.
      if (onlyLeafNode && m > 0) {
        appendRange(*tree, c, m, names, ids);
      } else {
        names.append(fnd::Value(tree->names[c]));
        ids.append(fnd::Value(m));
      }
      return true;
    });
  }
  return fnd::Value::dictionary({{kParentName, parentName}, {kCategoryList, names}, {kCategoryIdList, ids}});
}

fnd::Value YRKMarketListDataCenter::getProductCategory(int type) const {
  const auto tree = treeOf(dicNewProductCategory_);
  if (!tree) return fnd::Value();
  fnd::Value names = fnd::Value::array();
  // Compared with the tree's names by exact string equality, so these literals must match the
  // names in the reply byte for byte.
  const char* market = type == 1 ? "商品期货" : type == 2 ? "全球市场" : type == 3 ? "大宗电子" : nullptr;
  if (!market) return names;
  if (const auto t = findTopLevel(*tree, market); t && tree->ids[*t] > 0) {
    forEachChild(*tree, *t, tree->ids[*t], [&](size_t c) {
      names.append(fnd::Value(tree->names[c]));
      return true;
    });
  }
  return names;
}

void YRKMarketListDataCenter::parseA50Code() {
  const fnd::Value found = getCategoryDictWithCategoryName(kA50CategoryName);
  // Stays 0 when the category is missing, so kDefaultA50Id holds only until the first call.
  // setDicNewProductCategory does not run this method; whoever sets a tree that way must call it
  // to bring a50Id_ into line.
  int16_t id = 0;
  if (found.isDictionary() && found.count() > 0) {
    CMLogMessage(__FILE__, __func__, __LINE__, CMLogLevelInfo, "old a50 %d", int(a50Id_));
    const fnd::Value list = found[kCategoryIdList];
    if (list.isArray() && !list.items().empty()) {
      // For a category that is itself a leaf this is its own id, otherwise that of its first
      // child. The value is cut to 16 bits: -32720 gives the same bits as 0x8030.
      id = int16_t(list.items()[0].intValue());
    } else if (list.isString() && !list.stringValue().empty()) {
      id = int16_t(list.intValue());
    }
  }
  CMLogMessage(__FILE__, __func__, __LINE__, CMLogLevelInfo, "new a50 %d", int(id));
  a50Id_ = id;
}

fnd::Value YRKMarketListDataCenter::dicProductConfig() const {
  // Held while the returned value is made, so a reader on another thread does not meet the
  // assignment in refreshProductDictFromNetwork halfway.
  std::lock_guard<std::mutex> lock(configMutex_);
  return dicProductConfig_;
}

void YRKMarketListDataCenter::refreshProductDictFromNetwork(std::function<void(const fnd::Value& config)> completion) {
  const fnd::Value kept = dicProductConfig();
  // A kept configuration is handed over at once, before this method returns; otherwise the
  // completion comes later on the main queue. An empty dictionary does not count as kept and leads
  // to a new download. Calls made before the first download has ended each start their own.
  if (kept.isDictionary() && kept.count() > 0) {
    if (completion) completion(kept);
    return;
  }
  // Put together before the queue switch, so the background block works on its own copy and does
  // not read newsServer_.
  const std::string url = (newsServer_.empty() ? YRKConfiguredServer("NewsWebServer") : newsServer_) +
                          kProductConfigPath;
  std::weak_ptr<bool> alive = alive_;
  fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([this, alive, url, completion] {
    // Runs off the main queue so that waiting for the server does not hold up the interface. This
    // block touches no member; the main queue block does so after checking alive.
    fnd::Value document = JSONFormatFunc::jsonObjectFromUrl(url);
    if (document.isArray()) document = document.items().empty() ? fnd::Value() : document.items()[0];
    fnd::DispatchQueue::mainQueue().async([this, alive, document, completion] {
      if (alive.expired() || !document.isDictionary()) return;
      {
        // The inner scope releases the lock before the completion runs. The mutex is not
        // recursive, so a completion that calls dicProductConfig() would otherwise lock up.
        std::lock_guard<std::mutex> lock(configMutex_);
        dicProductConfig_ = document.copy();
      }
      if (completion) completion(document);
    });
  });
}

}  // namespace yrk
