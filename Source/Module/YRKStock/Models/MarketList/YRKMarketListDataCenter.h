#pragma once
// YRKMarketListDataCenter: the one object through which the market overview pages batch their
// list requests, and through which the application reads the product category tree and the
// product configuration.
//
// Grouped requests. Each requestNNNN operation adds one item to the group being built and sends
// nothing; sendAllRequestWithKey / sendAllRequestWithCallBack send the group (nothing happens,
// and nobody is called, when no item was added). When an item's reply arrives (main queue) a
// reply record is appended to dataCache:
//   "data" the parsed reply, "reqTag" the caller's tag, "reqType" the interface number,
//   "callback" the caller's success block (absent when none was given), "listType" (2938 and
//   2955), "infoData" (the 2955 variant that takes one)
// and the caller's success block is called with the reply (not for 2206, whose success block is
// only reached through the group completion). A failed item calls its failure block (2206: none)
// with the request object's message and leaves no record. At group completion the records go to
// the delegate (didReceiveData with the key) or, without a delegate, each record's "callback" is
// called with the record's value under the key (key "data": the reply again; other keys:
// nothing); then dataCache is emptied. All groups share dataCache: a completion hands over the
// records of every group that arrived by then.
//
// What each item sends (builders of the market data interface):
//   2206  the rise/fall counts of the market of an index code (caller's tag)
//   2938  product list: class id = list type, direction = sort type, sort field = the low 8 bits
//         of the field type, begin, count; buy/sell flag 0 and tag 0 whatever the caller passed
//   2955  the list request as passed, field type cut to 16 bits
//   2981  the product class tree; its reply replaces the category tree (and a50Id) when it holds
//         a product market dictionary
//   2984  the plate ranking as passed
//   2990  plate list: list type = plate type, field mask 0x101020, sort field = plate, sort type =
//         plate direction, from 0, count = number
//
// Category tree: six parallel arrays in pre-order (keys of MRDPackageData2981); only "kClassName"
// and "kClassID" are read. An entry whose id is above 0 is an inner node with that many direct
// children following it (each followed by its own); 0 or below is a leaf whose value is its class
// id. Queries walk it as the comments below say and answer absent on an empty tree.
//
// Product configuration: the news server's "/wap/data/scfl.json" (an object, or an array whose
// first element is the object), downloaded on the global high-priority queue and kept once it
// was a dictionary; a failed or malformed download stores nothing and calls no completion.
//
// Threads: requests, records and completions on the main thread.

#include "Foundation/Value.h"
#include "YRKDataRequestItem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace yrk {

class YRKSocketDataRequest;

class YRKMarketListDataCenterDelegate {
 public:
  virtual ~YRKMarketListDataCenterDelegate() = default;
  // The reply records of a group (an array value), with the key it was sent under.
  virtual void didReceiveData(const fnd::Value& records, const std::string& requestKey) = 0;
};

class YRKMarketListDataCenter {
 public:
  static constexpr int16_t kDefaultA50Id = int16_t(0x8030);
  static constexpr char kA50CategoryName[] = "富时A50指数期货";
  static constexpr char kProductConfigPath[] = "/wap/data/scfl.json";

  YRKMarketListDataCenter();
  ~YRKMarketListDataCenter();
  YRKMarketListDataCenter(const YRKMarketListDataCenter&) = delete;
  YRKMarketListDataCenter& operator=(const YRKMarketListDataCenter&) = delete;

  static YRKMarketListDataCenter& sharedYRKMarketListDataCenter();
  static YRKMarketListDataCenter& sharedInstance() { return sharedYRKMarketListDataCenter(); }

  void setDelegate(std::weak_ptr<YRKMarketListDataCenterDelegate> delegate) { delegate_ = std::move(delegate); }

  // ---- grouped requests ----
  void request2206(const std::string& code, int64_t reqTag, YRKRequestCompletion completion,
                   YRKRequestSuccess success, YRKRequestFailure failure);
  void request2938(uint16_t listType, int16_t fieldType, int8_t sortType, int16_t beginPos, int16_t reqCount,
                   int32_t fillType, int64_t reqTag, bool isParserRspData, YRKRequestCompletion completion,
                   YRKRequestSuccess success, YRKRequestFailure failure);
  void request2955FieldTypeSortFieldSortTypeBeginPosReqCountCodeListFillTypeReqTagIsParserRspDataCompletionSuccessFailure(
      uint16_t listType, int32_t fieldType, int8_t sortField, int8_t sortType, int16_t beginPos, int16_t reqCount,
      const std::vector<std::string>& codeList, int32_t fillType, int64_t reqTag, bool isParserRspData,
      YRKRequestCompletion completion, YRKRequestSuccess success, YRKRequestFailure failure);
  void request2955FieldTypeSortFieldSortTypeBeginPosReqCountCodeListFillTypeReqTagInfoDataIsParserRspDataCompletionSuccessFailure(
      uint16_t listType, int32_t fieldType, int8_t sortField, int8_t sortType, int16_t beginPos, int16_t reqCount,
      const std::vector<std::string>& codeList, int32_t fillType, int64_t reqTag, const fnd::Value& infoData,
      bool isParserRspData, YRKRequestCompletion completion, YRKRequestSuccess success, YRKRequestFailure failure);
  void request2981(int64_t reqTag, bool isParseRspData, YRKRequestCompletion completion, YRKRequestSuccess success,
                   YRKRequestFailure failure);
  void request2984Plate(int8_t plate, int8_t plateDirect, int8_t stockDirect, int8_t plateType, int16_t reqPos,
                        int16_t reqNum, int64_t reqTag, bool isParserRspdata, YRKRequestCompletion completion,
                        YRKRequestSuccess success, YRKRequestFailure failure);
  void request2990Plate(int8_t plate, int8_t plateDirect, int8_t stockDirect, int8_t plateType, int16_t reqPos,
                        int16_t reqNum, int64_t reqTag, bool isParserRspdata, YRKRequestCompletion completion,
                        YRKRequestSuccess success, YRKRequestFailure failure);

  void sendAllRequestWithKey(const std::string& key);
  void sendAllRequestWithCallBack(std::function<void(const fnd::Value& records)> callback);

  // ---- category tree ----
  // {"kCategoryName", "kParentName", "kCategoryList", "kCategoryIdList"} of the second-level entry
  // named `name` (its leaves, or itself when it is a leaf); absent when none is named so.
  fnd::Value getCategoryDictWithCategoryName(const std::string& name) const;
  // {"kParentName", "kCategoryList", "kCategoryIdList"}: the children of the top-level entry
  // `parentName` (with onlyLeafNode, an inner child is replaced by its leaves); empty lists when
  // there is no such entry.
  fnd::Value getCategoryDictWithParentName(const std::string& parentName, bool onlyLeafNode) const;
  // The names of the children of market 1 "商品期货", 2 "全球市场" or 3 "大宗电子" (an empty array
  // for other types or a missing market).
  fnd::Value getProductCategory(int type) const;
  // a50Id from the category "富时A50指数期货" (0 when it is missing).
  void parseA50Code();

  const fnd::Value& dicNewProductCategory() const { return dicNewProductCategory_; }
  void setDicNewProductCategory(fnd::Value tree) { dicNewProductCategory_ = std::move(tree); }
  int16_t a50Id() const { return a50Id_; }
  fnd::Value& a50Codes() { return a50Codes_; }

  // ---- product configuration ----
  void refreshProductDictFromNetwork(std::function<void(const fnd::Value& config)> completion);
  fnd::Value dicProductConfig() const;
  // The news server's base address (default: the configured "NewsWebServer").
  void setNewsServer(std::string base) { newsServer_ = std::move(base); }

  // The records collected so far (for inspection).
  const fnd::Value& dataCache() const { return dataCache_; }
  const std::shared_ptr<YRKSocketDataRequest>& socketHelper() const { return socketHelper_; }

 private:
  void addItem(const fnd::Value& request, fnd::Value record, YRKRequestCompletion completion,
               YRKRequestSuccess success, YRKRequestFailure failure, bool callSuccess);
  void groupDone(const std::string& key, const std::function<void(const fnd::Value&)>& callback);

  std::shared_ptr<YRKSocketDataRequest> socketHelper_;
  fnd::Value dataCache_ = fnd::Value::array();
  std::weak_ptr<YRKMarketListDataCenterDelegate> delegate_;
  fnd::Value dicNewProductCategory_ = fnd::Value::dictionary();
  mutable std::mutex configMutex_;
  fnd::Value dicProductConfig_;
  int16_t a50Id_ = kDefaultA50Id;
  fnd::Value a50Codes_;
  std::string newsServer_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace yrk
