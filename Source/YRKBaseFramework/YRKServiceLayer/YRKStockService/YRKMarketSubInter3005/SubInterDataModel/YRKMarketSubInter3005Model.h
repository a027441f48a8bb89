#pragma once
// The reply classes of the news and community JSON services carried over the market channel
// (common interface 3005). The 3005 parser makes one instance per reply element by the name
// "YRKInterface<service>SubType<type>"; the envelope (YRKWebMarketSubInterfaceResponseData)
// reads the header and undoes "iszip"/"isSecret", then parserFromData fills the class's fields.
//
// Reading rules (YRKWebMarketResponseDataBase): text = textFor (a number as its decimal text, a
// list joined by ",", anything else ""), object = objectFor, list = listFor, integer = the
// text's leading decimal number, truth = boolOf. Every `errorNum` is the header's "error" as an
// integer, read before the data; `msgString` is the header's "msg"; "prev"/"next" are the
// header's page markers, texts a caller sends back as "page". Data of the wrong JSON kind ends a
// parse with what was collected; no parser fails.
//
// Community services (111 posts, 112 floors, 113 mixed lists and recommendations, 114 own and
// news comments, praise and votes):
//   111/0 post list           transactionList (none when empty); item nextPage = header "next"
//   111/1 post detail list    transactionDetailList, as 111/0 with the detail keys
//   111/2, 111/3, 111/4       errorNum (the news comment reply's reading)
//   112/0 floor list          transactionList, hasHotTag, recommendNums; stops on error 1 only
//   112/1, 113/1, 114/5       transactionFloorList (expanded floors); stops on any error
//   112/2, 112/3              errorNum
//   113/0 mixed list          recommendations (hot) then liked and recent floors; likeNum;
//                             stops on error 1 only; remark floors get "F" appended
//   113/2, 113/3, 113/5, 114/2, 114/3   errorNum, msgString
//   113/4 recommendation detail  the post then its replies (none on error)
//   113/6 recommendation list    transactionList, prePageStr, nextPageStr
//   114/0 community login     errorNum
//   114/4 news comment list   an optional topic (YRKTransactMainItem) then floors; hasTopic
//   114/7 own comments        listArray (none on error)
//   114/11 news counts        newsId, good, reply, view
//   114/12 bullish counts     bullishNum ("lp"), bearishNum ("sp") from the data object
//   114/13 bullish vote       errorNum, msgString (a debug log line with the error number)
// News services:
//   100/0 news of a code list headDic, stockNewsDataList (YRKStockNewsItem; none when empty)
//   101/1 news comments       prePageStr, nextPageStr, dataListArray (YRKTransactionListItem)
//   101/3 comment submission  errorNum
// (110/0 is YRKInterface110SubType0.)
//
// registerMarketSubInter3005ModelClasses registers every class (the 3005 parser finds them by
// name); the web JSON registration calls it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/ClassRegistry.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"
#include "YRKTransactionRecords.h"
#include "YRKWebMarketSubInterfaceResponseData.h"

namespace yrk {

using YRKObjectList = std::vector<std::shared_ptr<fnd::Object>>;

// ---- news ----

// One news record of the self-stock news service; its type names the kind ("个股资讯" ...).
class YRKStockNewsItem : public fnd::Object, public fnd::Coding {
  FND_CLASS(YRKStockNewsItem)
  YRK_RECORD_PROPERTY(std::string, newsId, setNewsId)
  YRK_RECORD_PROPERTY(std::string, title, setTitle)
  YRK_RECORD_PROPERTY(std::string, summary, setSummary)
  YRK_RECORD_PROPERTY(std::string, stockName, setStockName)
  YRK_RECORD_PROPERTY(std::string, stockCode, setStockCode)
  YRK_RECORD_PROPERTY(std::string, otime, setOtime)
  YRK_RECORD_PROPERTY(std::string, url, setUrl)
  YRK_RECORD_PROPERTY(std::string, source, setSource)
  YRK_RECORD_PROPERTY(std::string, type, setType)
  YRK_RECORD_PROPERTY(std::string, img, setImg)
  YRK_RECORD_PROPERTY(std::string, typeName, setTypeName)

 public:
  // 0 "个股资讯", 1 "信息地雷", 2 "研究报告", 3 "公司新闻", 4 "公司公告", 5 "舆情",
  // 6 "通信社新闻", other values "".
  std::string getTypeName() const;
  // Archive keys "type", "otime", "source", "img", "newsId", "summary", "title", "stockName",
  // "stockCode", "url", "typeName".
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

using YRKStockNewsItemPtr = std::shared_ptr<YRKStockNewsItem>;

class YRKInterface100SubType0 : public YRKWebMarketSubInterfaceResponseData {
  FND_CLASS(YRKInterface100SubType0)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  // The display time of a record against today's date ("yyyy-MM-dd").
  static std::string getOtimeStr(const std::string& today, const std::string& time);

  const fnd::Value& headDic() const { return headDic_; }
  // None when the data part held no record.
  const std::optional<std::vector<YRKStockNewsItemPtr>>& stockNewsDataList() const { return stockNewsDataList_; }

 private:
  fnd::Value headDic_;
  std::optional<std::vector<YRKStockNewsItemPtr>> stockNewsDataList_;
};

class YRKInterface101SubType1 : public YRKWebMarketSubInterfaceResponseData {
  FND_CLASS(YRKInterface101SubType1)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  const std::string& prePageStr() const { return prePageStr_; }
  const std::string& nextPageStr() const { return nextPageStr_; }
  const std::vector<std::shared_ptr<YRKTransactionListItem>>& dataListArray() const { return dataListArray_; }

 private:
  std::string prePageStr_, nextPageStr_;
  std::vector<std::shared_ptr<YRKTransactionListItem>> dataListArray_;
};

class YRKInterface101SubType3 : public YRKWebMarketSubInterfaceResponseData {
  FND_CLASS(YRKInterface101SubType3)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  int32_t errorNum() const { return errorNum_; }

 protected:
  int32_t errorNum_ = 0;
};

// ---- service 111 ----

class YRKInterface111SubType0 : public YRKWebMarketSubInterfaceResponseData {
  FND_CLASS(YRKInterface111SubType0)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  using List = std::optional<std::vector<std::shared_ptr<YRKTransactionListItem>>>;
  const List& transactionList() const { return transactionList_; }

 protected:
  // The items of `data` read with the post-list keys (detail: the detail keys).
  static List readList(const fnd::Value& data, const fnd::Value& header, bool detail);

 private:
  List transactionList_;
};

class YRKInterface111SubType1 : public YRKInterface111SubType0 {
  FND_CLASS(YRKInterface111SubType1)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  const List& transactionDetailList() const { return transactionDetailList_; }

 private:
  List transactionDetailList_;
};

class YRKInterface111SubType2 : public YRKInterface101SubType3 {
  FND_CLASS(YRKInterface111SubType2)
};
class YRKInterface111SubType3 : public YRKInterface111SubType2 {
  FND_CLASS(YRKInterface111SubType3)
};
class YRKInterface111SubType4 : public YRKInterface111SubType2 {
  FND_CLASS(YRKInterface111SubType4)
};

// ---- service 112 ----

class YRKInterface112SubType0 : public YRKWebMarketSubInterfaceResponseData {
  FND_CLASS(YRKInterface112SubType0)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  const std::vector<std::shared_ptr<YRKTransactionFloorListItem>>& transactionList() const { return transactionList_; }
  bool hasHotTag() const { return hasHotTag_; }
  int32_t recommendNums() const { return recommendNums_; }
  int32_t errorNum() const { return errorNum_; }

 private:
  std::vector<std::shared_ptr<YRKTransactionFloorListItem>> transactionList_;
  bool hasHotTag_ = false;
  int32_t recommendNums_ = 0;
  int32_t errorNum_ = 0;
};

class YRKInterface112SubType1 : public YRKWebMarketSubInterfaceResponseData {
  FND_CLASS(YRKInterface112SubType1)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  const std::vector<YRKTransactionFloorItemPtr>& transactionFloorList() const { return transactionFloorList_; }
  int32_t errorNum() const { return errorNum_; }

 protected:
  // `withAuthor`: the expand replies of 113/114 also read "cap", "avatar", "star" and "attr".
  void readFloors(const fnd::Value& data, const fnd::Value& header, bool withAuthor);

 private:
  std::vector<YRKTransactionFloorItemPtr> transactionFloorList_;
  int32_t errorNum_ = 0;
};

class YRKInterface112SubType2 : public YRKWebMarketSubInterfaceResponseData {
  FND_CLASS(YRKInterface112SubType2)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  int32_t errorNum() const { return errorNum_; }

 private:
  int32_t errorNum_ = 0;
};

class YRKInterface112SubType3 : public YRKInterface112SubType2 {
  FND_CLASS(YRKInterface112SubType3)
};

// ---- service 113 ----

class YRKInterface113SubType0 : public YRKWebMarketSubInterfaceResponseData {
  FND_CLASS(YRKInterface113SubType0)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  // YRKTransactionRecommendItem records, then YRKTransactionFloorListItem records.
  const YRKObjectList& transactionList() const { return transactionList_; }
  bool hasHotTag() const { return hasHotTag_; }
  int32_t recommendNums() const { return recommendNums_; }
  int32_t likeNum() const { return likeNum_; }
  int32_t errorNum() const { return errorNum_; }

 private:
  YRKObjectList transactionList_;
  bool hasHotTag_ = false;
  int32_t recommendNums_ = 0;
  int32_t likeNum_ = 0;
  int32_t errorNum_ = 0;
};

class YRKInterface113SubType1 : public YRKInterface112SubType1 {
  FND_CLASS(YRKInterface113SubType1)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
};

class YRKInterface113SubType2 : public YRKWebMarketSubInterfaceResponseData {
  FND_CLASS(YRKInterface113SubType2)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  int32_t errorNum() const { return errorNum_; }
  const std::string& msgString() const { return msgString_; }

 private:
  int32_t errorNum_ = 0;
  std::string msgString_;
};

class YRKInterface113SubType3 : public YRKInterface113SubType2 {
  FND_CLASS(YRKInterface113SubType3)
};
class YRKInterface113SubType5 : public YRKInterface113SubType2 {
  FND_CLASS(YRKInterface113SubType5)
};

class YRKInterface113SubType4 : public YRKWebMarketSubInterfaceResponseData {
  FND_CLASS(YRKInterface113SubType4)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  const std::string& prePageStr() const { return prePageStr_; }
  const std::string& nextPageStr() const { return nextPageStr_; }
  // One YRKTransactionRecommendDetailItem, then YRKTransactionRecommendReplyItem records.
  const std::optional<YRKObjectList>& transactionDetailList() const { return transactionDetailList_; }
  int32_t errorNum() const { return errorNum_; }

 private:
  std::string prePageStr_, nextPageStr_;
  std::optional<YRKObjectList> transactionDetailList_;
  int32_t errorNum_ = 0;
};

class YRKInterface113SubType6 : public YRKWebMarketSubInterfaceResponseData {
  FND_CLASS(YRKInterface113SubType6)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  const std::vector<std::shared_ptr<YRKTransactionRecommendItem>>& transactionList() const { return transactionList_; }
  const std::string& prePageStr() const { return prePageStr_; }
  const std::string& nextPageStr() const { return nextPageStr_; }
  int32_t errorNum() const { return errorNum_; }

 private:
  std::vector<std::shared_ptr<YRKTransactionRecommendItem>> transactionList_;
  std::string prePageStr_, nextPageStr_;
  int32_t errorNum_ = 0;
};

// ---- service 114 ----

class YRKInterface114SubType0 : public YRKWebMarketSubInterfaceResponseData {
  FND_CLASS(YRKInterface114SubType0)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  int32_t errorNum() const { return errorNum_; }

 private:
  int32_t errorNum_ = 0;
};

class YRKInterface114SubType2 : public YRKInterface113SubType2 {
  FND_CLASS(YRKInterface114SubType2)
};
class YRKInterface114SubType3 : public YRKInterface113SubType3 {
  FND_CLASS(YRKInterface114SubType3)
};

class YRKInterface114SubType4 : public YRKWebMarketSubInterfaceResponseData {
  FND_CLASS(YRKInterface114SubType4)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  bool hasTopic() const { return hasTopic_; }
  const std::string& prePageStr() const { return prePageStr_; }
  const std::string& nextPageStr() const { return nextPageStr_; }
  // An optional YRKTransactMainItem, then YRKTransactionFloorListItem records.
  const YRKObjectList& transactionList() const { return transactionList_; }
  int32_t errorNum() const { return errorNum_; }

 private:
  bool hasTopic_ = false;
  std::string prePageStr_, nextPageStr_;
  YRKObjectList transactionList_;
  int32_t errorNum_ = 0;
};

class YRKInterface114SubType5 : public YRKInterface113SubType1 {
  FND_CLASS(YRKInterface114SubType5)
};

class YRKInterface114SubType7 : public YRKWebMarketSubInterfaceResponseData {
  FND_CLASS(YRKInterface114SubType7)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  const std::optional<std::vector<std::shared_ptr<YRKTransactionMineFloorItem>>>& listArray() const {
    return listArray_;
  }
  const std::string& prePageStr() const { return prePageStr_; }
  const std::string& nextPageStr() const { return nextPageStr_; }
  int32_t errorNum() const { return errorNum_; }

 private:
  std::optional<std::vector<std::shared_ptr<YRKTransactionMineFloorItem>>> listArray_;
  std::string prePageStr_, nextPageStr_;
  int32_t errorNum_ = 0;
};

class YRKInterface114SubType11 : public YRKWebMarketSubInterfaceResponseData {
  FND_CLASS(YRKInterface114SubType11)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  int64_t errorNum() const { return errorNum_; }
  const std::string& newsId() const { return newsId_; }
  int64_t good() const { return good_; }
  int64_t reply() const { return reply_; }
  int64_t view() const { return view_; }

 private:
  int64_t errorNum_ = 0;
  std::string newsId_;
  int64_t good_ = 0, reply_ = 0, view_ = 0;
};

class YRKInterface114SubType12 : public YRKWebMarketSubInterfaceResponseData {
  FND_CLASS(YRKInterface114SubType12)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  int32_t errorNum() const { return errorNum_; }
  const std::string& bullishNum() const { return bullishNum_; }
  const std::string& bearishNum() const { return bearishNum_; }

 private:
  int32_t errorNum_ = 0;
  std::string bullishNum_, bearishNum_;
};

class YRKInterface114SubType13 : public YRKWebMarketSubInterfaceResponseData {
  FND_CLASS(YRKInterface114SubType13)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  int32_t errorNum() const { return errorNum_; }
  const std::string& msgString() const { return msgString_; }

 private:
  int32_t errorNum_ = 0;
  std::string msgString_;
};

// The error number every reply of these services carries (the header's "error" as an integer);
// 0 for an object of another class.
int64_t errorNumOf(const fnd::Object* reply);

void registerMarketSubInter3005ModelClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
