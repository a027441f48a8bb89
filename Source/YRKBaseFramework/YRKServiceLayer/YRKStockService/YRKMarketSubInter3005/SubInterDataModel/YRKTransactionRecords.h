#pragma once
// The stock community's records: posts, floors (the comments of a thread) with the replies
// nested under them, recommendations, the user's own comments, the topic of a news comment list
// and a stock's bullish/bearish standing. The 3005 reply classes (YRKMarketSubInter3005Model)
// fill them from the service JSON; pages and cells show them and mark them (praised, display
// text), and make a few themselves (a comment just posted carries the id "-1").
//
// Text fields hold the texts as the reply readers give them: counts, ids and times stay text, a
// missing key is the empty text (never absent). Object fields ("stock" maps, the answered
// comment) are a dictionary or absent. Numbers and flags start at 0 / false. Display forms
// (`contentMutableString`, `attrStr`) are whatever the showing page builds and keeps with the
// record (absent until then).
//
// Shared meanings: `optionID` the id sent back as "opid"/"rpid"; `userIP` the author's display
// name; `cap` the caption after the name; `stockDic` code -> name; `macString` the author's
// device value as the service sends it (the service gives it only for the reader's own items);
// `userLevel` ("attr" "lvl"), `isBigV` ("attr" "V"), `barType` ("attr" "BZ": 1 bar owner,
// 2 the bar icon).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "YRKStockModel.h"  // YRK_RECORD_PROPERTY

namespace yrk {

// A post or comment of service 111, or a news comment (service 101 type 1).
class YRKTransactionListItem : public fnd::Object {
  FND_CLASS(YRKTransactionListItem)
  YRK_RECORD_PROPERTY(std::string, newsID, setNewsID)
  YRK_RECORD_PROPERTY(std::string, userIP, setUserIP)
  YRK_RECORD_PROPERTY(std::string, content, setContent)
  YRK_RECORD_PROPERTY(std::string, title, setTitle)
  YRK_RECORD_PROPERTY(std::string, praiseCount, setPraiseCount)
  YRK_RECORD_PROPERTY(std::string, viewCount, setViewCount)
  YRK_RECORD_PROPERTY(std::string, commentCount, setCommentCount)
  YRK_RECORD_PROPERTY(std::string, nextPage, setNextPage)
  YRK_RECORD_PROPERTY(std::string, time, setTime)
  YRK_RECORD_PROPERTY(std::string, macString, setMacString)
  YRK_RECORD_PROPERTY(fnd::Value, stocknameDic, setStocknameDic)
  YRK_RECORD_PROPERTY(std::string, type, setType)
  YRK_RECORD_PROPERTY(std::string, replyMac, setReplyMac)
  YRK_RECORD_PROPERTY(std::string, replyIP, setReplyIP)
  YRK_RECORD_PROPERTY(std::string, imgurl, setImgurl)
  YRK_RECORD_PROPERTY(std::string, source, setSource)
  YRK_RECORD_PROPERTY(std::string, url, setUrl)
  YRK_RECORD_PROPERTY(int32_t, userType, setUserType)
  YRK_RECORD_PROPERTY(int32_t, ptype, setPtype)
  YRK_RECORD_PROPERTY(int32_t, top, setTop)
  YRK_RECORD_PROPERTY(fnd::Value, attrStr, setAttrStr)
};

// A reply nested under a floor, or one floor of an expand reply.
class YRKTransactionFloorItem : public fnd::Object {
  FND_CLASS(YRKTransactionFloorItem)
  YRK_RECORD_PROPERTY(std::string, optionID, setOptionID)
  YRK_RECORD_PROPERTY(std::string, userIP, setUserIP)
  YRK_RECORD_PROPERTY(std::string, content, setContent)
  YRK_RECORD_PROPERTY(fnd::Value, contentMutableString, setContentMutableString)
  YRK_RECORD_PROPERTY(std::string, date, setDate)
  YRK_RECORD_PROPERTY(std::string, praise, setPraise)
  YRK_RECORD_PROPERTY(std::string, macString, setMacString)
  YRK_RECORD_PROPERTY(std::string, floorNum, setFloorNum)
  YRK_RECORD_PROPERTY(std::string, floorIdx, setFloorIdx)
  YRK_RECORD_PROPERTY(bool, isPraised, setIsPraised)
  YRK_RECORD_PROPERTY(std::string, cap, setCap)
  YRK_RECORD_PROPERTY(std::string, userIconUrl, setUserIconUrl)
  YRK_RECORD_PROPERTY(std::string, starLevel, setStarLevel)
  YRK_RECORD_PROPERTY(int32_t, userLevel, setUserLevel)
  YRK_RECORD_PROPERTY(bool, isBigV, setIsBigV)
  YRK_RECORD_PROPERTY(int32_t, barType, setBarType)
};

using YRKTransactionFloorItemPtr = std::shared_ptr<YRKTransactionFloorItem>;

// A floor: one comment of a thread with its nested replies. `transactShowType` 1 marks the first
// floor of the liked section, 2 the first of the recent one (first page only); `needShowHidden`
// says the floor number differs from the nested replies plus one (some are not shown).
class YRKTransactionFloorListItem : public fnd::Object {
  FND_CLASS(YRKTransactionFloorListItem)
  YRK_RECORD_PROPERTY(int32_t, transactShowType, setTransactShowType)
  YRK_RECORD_PROPERTY(bool, isPraised, setIsPraised)
  YRK_RECORD_PROPERTY(bool, needShowHot, setNeedShowHot)
  YRK_RECORD_PROPERTY(bool, needShowNew, setNeedShowNew)
  YRK_RECORD_PROPERTY(bool, needShowHidden, setNeedShowHidden)
  YRK_RECORD_PROPERTY(std::string, lastPage, setLastPage)
  YRK_RECORD_PROPERTY(std::string, nextPage, setNextPage)
  YRK_RECORD_PROPERTY(std::string, stockType, setStockType)
  YRK_RECORD_PROPERTY(std::string, stockColor, setStockColor)
  YRK_RECORD_PROPERTY(std::string, optionID, setOptionID)
  YRK_RECORD_PROPERTY(std::string, imgUrl, setImgUrl)
  YRK_RECORD_PROPERTY(std::string, authorLink, setAuthorLink)
  YRK_RECORD_PROPERTY(std::string, userIP, setUserIP)
  YRK_RECORD_PROPERTY(std::string, content, setContent)
  YRK_RECORD_PROPERTY(fnd::Value, contentMutableString, setContentMutableString)
  YRK_RECORD_PROPERTY(fnd::Value, stockDic, setStockDic)
  YRK_RECORD_PROPERTY(std::string, date, setDate)
  YRK_RECORD_PROPERTY(std::string, praise, setPraise)
  YRK_RECORD_PROPERTY(std::string, macString, setMacString)
  YRK_RECORD_PROPERTY(std::string, floorNum, setFloorNum)
  YRK_RECORD_PROPERTY(std::vector<YRKTransactionFloorItemPtr>, floorsList, setFloorsList)
  YRK_RECORD_PROPERTY(std::string, cap, setCap)
  YRK_RECORD_PROPERTY(std::string, userIconUrl, setUserIconUrl)
  YRK_RECORD_PROPERTY(std::string, starLevel, setStarLevel)
  YRK_RECORD_PROPERTY(int32_t, userLevel, setUserLevel)
  YRK_RECORD_PROPERTY(bool, isBigV, setIsBigV)
  YRK_RECORD_PROPERTY(int32_t, barType, setBarType)
};

// A recommended (hot) post; `url` / `callType` say what a tap opens, a non-empty `authorType`
// makes the author's name open `authorLink`.
class YRKTransactionRecommendItem : public fnd::Object {
  FND_CLASS(YRKTransactionRecommendItem)
  YRK_RECORD_PROPERTY(bool, isPraised, setIsPraised)
  YRK_RECORD_PROPERTY(std::string, imgUrl, setImgUrl)
  YRK_RECORD_PROPERTY(std::string, optionID, setOptionID)
  YRK_RECORD_PROPERTY(std::string, userIP, setUserIP)
  YRK_RECORD_PROPERTY(std::string, content, setContent)
  YRK_RECORD_PROPERTY(std::string, cap, setCap)
  YRK_RECORD_PROPERTY(std::string, title, setTitle)
  YRK_RECORD_PROPERTY(fnd::Value, stockDic, setStockDic)
  YRK_RECORD_PROPERTY(std::string, date, setDate)
  YRK_RECORD_PROPERTY(std::string, praise, setPraise)
  YRK_RECORD_PROPERTY(std::string, comment, setComment)
  YRK_RECORD_PROPERTY(std::string, viewCount, setViewCount)
  YRK_RECORD_PROPERTY(std::string, url, setUrl)
  YRK_RECORD_PROPERTY(std::string, callType, setCallType)
  YRK_RECORD_PROPERTY(std::string, authorType, setAuthorType)
  YRK_RECORD_PROPERTY(std::string, authorLink, setAuthorLink)
  YRK_RECORD_PROPERTY(bool, needShowHot, setNeedShowHot)
  YRK_RECORD_PROPERTY(int32_t, userLevel, setUserLevel)
  YRK_RECORD_PROPERTY(bool, isBigV, setIsBigV)
  YRK_RECORD_PROPERTY(int32_t, barType, setBarType)
};

// The post at the head of a hot recommendation detail.
class YRKTransactionRecommendDetailItem : public fnd::Object {
  FND_CLASS(YRKTransactionRecommendDetailItem)
  YRK_RECORD_PROPERTY(std::string, optionID, setOptionID)
  YRK_RECORD_PROPERTY(std::string, imgUrl, setImgUrl)
  YRK_RECORD_PROPERTY(std::string, userIP, setUserIP)
  YRK_RECORD_PROPERTY(std::string, content, setContent)
  YRK_RECORD_PROPERTY(std::string, cap, setCap)
  YRK_RECORD_PROPERTY(std::string, title, setTitle)
  YRK_RECORD_PROPERTY(fnd::Value, stockDic, setStockDic)
  YRK_RECORD_PROPERTY(std::string, date, setDate)
  YRK_RECORD_PROPERTY(std::string, praise, setPraise)
  YRK_RECORD_PROPERTY(std::string, comment, setComment)
  YRK_RECORD_PROPERTY(std::string, viewCount, setViewCount)
  YRK_RECORD_PROPERTY(std::string, authorLink, setAuthorLink)
  YRK_RECORD_PROPERTY(int32_t, userLevel, setUserLevel)
  YRK_RECORD_PROPERTY(bool, isBigV, setIsBigV)
  YRK_RECORD_PROPERTY(int32_t, barType, setBarType)
};

// A reply under that post.
class YRKTransactionRecommendReplyItem : public fnd::Object {
  FND_CLASS(YRKTransactionRecommendReplyItem)
  YRK_RECORD_PROPERTY(std::string, optionID, setOptionID)
  YRK_RECORD_PROPERTY(std::string, imgUrl, setImgUrl)
  YRK_RECORD_PROPERTY(std::string, userIP, setUserIP)
  YRK_RECORD_PROPERTY(std::string, content, setContent)
  YRK_RECORD_PROPERTY(std::string, cap, setCap)
  YRK_RECORD_PROPERTY(std::string, date, setDate)
  YRK_RECORD_PROPERTY(std::string, authorLink, setAuthorLink)
  YRK_RECORD_PROPERTY(int32_t, userLevel, setUserLevel)
  YRK_RECORD_PROPERTY(bool, isBigV, setIsBigV)
  YRK_RECORD_PROPERTY(int32_t, barType, setBarType)
};

// One of the user's own comments; `replyDic` is the comment it answers (its "otime" and
// "title" are shown), `topOptionID` the commented post or news item, `newsUrl` that news item.
class YRKTransactionMineFloorItem : public fnd::Object {
  FND_CLASS(YRKTransactionMineFloorItem)
  YRK_RECORD_PROPERTY(bool, isPraised, setIsPraised)
  YRK_RECORD_PROPERTY(std::string, imgUrl, setImgUrl)
  YRK_RECORD_PROPERTY(std::string, authorLink, setAuthorLink)
  YRK_RECORD_PROPERTY(std::string, praise, setPraise)
  YRK_RECORD_PROPERTY(std::string, optionID, setOptionID)
  YRK_RECORD_PROPERTY(std::string, userIP, setUserIP)
  YRK_RECORD_PROPERTY(std::string, content, setContent)
  YRK_RECORD_PROPERTY(fnd::Value, contentMutableString, setContentMutableString)
  YRK_RECORD_PROPERTY(std::string, title, setTitle)
  YRK_RECORD_PROPERTY(fnd::Value, stockDic, setStockDic)
  YRK_RECORD_PROPERTY(std::string, date, setDate)
  YRK_RECORD_PROPERTY(fnd::Value, replyDic, setReplyDic)
  YRK_RECORD_PROPERTY(std::string, topOptionID, setTopOptionID)
  YRK_RECORD_PROPERTY(std::string, viewCount, setViewCount)
  YRK_RECORD_PROPERTY(std::string, newsUrl, setNewsUrl)
};

// Common base of topic records.
class YRKTransactionBaseItem : public fnd::Object {
  FND_CLASS(YRKTransactionBaseItem)
  YRK_RECORD_PROPERTY(std::string, optionID, setOptionID)
  YRK_RECORD_PROPERTY(std::string, userIP, setUserIP)
  YRK_RECORD_PROPERTY(std::string, content, setContent)
  YRK_RECORD_PROPERTY(std::string, cap, setCap)
  YRK_RECORD_PROPERTY(std::string, title, setTitle)
  YRK_RECORD_PROPERTY(fnd::Value, stockDic, setStockDic)
  YRK_RECORD_PROPERTY(std::string, date, setDate)
  YRK_RECORD_PROPERTY(std::string, praise, setPraise)
  YRK_RECORD_PROPERTY(std::string, comment, setComment)
  YRK_RECORD_PROPERTY(std::string, viewCount, setViewCount)
  YRK_RECORD_PROPERTY(std::string, macString, setMacString)
};

// The topic of a news comment list: the news item itself.
class YRKTransactMainItem : public YRKTransactionBaseItem {
  FND_CLASS(YRKTransactMainItem)
  YRK_RECORD_PROPERTY(std::string, userIconUrl, setUserIconUrl)
  YRK_RECORD_PROPERTY(std::string, starLevel, setStarLevel)
};

// The user's bullish/bearish standing on one stock: `bullish` 1 bullish, -1 bearish, 0 none;
// `date` the day of the last vote, `price` the price at voting time; the stock's vote counts.
class YRKBullishItem : public fnd::Object {
  FND_CLASS(YRKBullishItem)
  YRK_RECORD_PROPERTY(std::string, code, setCode)
  YRK_RECORD_PROPERTY(std::string, name, setName)
  YRK_RECORD_PROPERTY(std::string, date, setDate)
  YRK_RECORD_PROPERTY(std::string, price, setPrice)
  YRK_RECORD_PROPERTY(std::string, message, setMessage)
  YRK_RECORD_PROPERTY(int32_t, bullish, setBullish)
  YRK_RECORD_PROPERTY(int32_t, bullishNum, setBullishNum)
  YRK_RECORD_PROPERTY(int32_t, bearishNum, setBearishNum)
};

}  // namespace yrk
