/*
 * Turns decoded replies of market sub-interfaces 100 to 114 into model objects. The parserFromData
 * overrides take a reply's data and header; those that read an error code do so first, and list
 * parsers build items from the entries that are dictionaries, skipping the rest. The helpers in
 * the detail namespace share the key lookups and the reading of floors, remarks and
 * recommendations. What a failed reply leaves behind differs: some parsers clear their list before
 * testing the error, others return with earlier contents in place. The function at the end enters
 * the classes in a registry.
 */
#include "YRKMarketSubInter3005Model.h"

#include "CMLogMessage.h"
#include "Foundation/Text.h"
#include "MRDWebJPZXResult.h"
#include "WebReplyParsers.h"

namespace yrk {

namespace YRKMarketSubInter3005Model_detail {

using Base = YRKWebMarketResponseDataBase;

std::string text(const fnd::Value& d, const char* key) { return Base::textFor(d, key); }
fnd::Value object(const fnd::Value& d, const char* key) { return Base::objectFor(d, key); }
fnd::Value list(const fnd::Value& d, const char* key) { return Base::listFor(d, key); }
// Reads the number by way of its text, so textFor's handling of the key applies before integerOf
// parses the result.
int64_t integer(const fnd::Value& d, const char* key) { return Base::integerOf(fnd::Value(Base::textFor(d, key))); }
// Works on the raw value, not its text, so boolOf sees the kind that the reply really sent.
bool truth(const fnd::Value& d, const char* key) { return Base::boolOf(Base::rawFor(d, key)); }
// Narrows the header's code to 32 bits. Callers differ in what they treat as failure: 112/0 and
// 113/0 stop at code 1, while the other parsers that test it stop at any non-zero code.
int32_t errorOf(const fnd::Value& header) { return static_cast<int32_t>(integer(header, "error")); }

// "attr" {"lvl", "V", "BZ"}; a missing "attr" gives 0 and false.
template <class T>
void readAttr(T& record, const fnd::Value& element) {
  // T needs no common base, just these three setters, which lets floors, remarks, posts, replies
  // and recommendation items share the reader.
  const fnd::Value attr = object(element, "attr");
  record.setUserLevel(static_cast<int32_t>(integer(attr, "lvl")));
  record.setIsBigV(truth(attr, "V"));
  record.setBarType(static_cast<int32_t>(integer(attr, "BZ")));
}

// Unicode white space (the space separators and tab) and line ends: comments typed on phones
// often open with ideographic spaces or carry no-break spaces and line separators.
bool isSpaceOrLineEnd(char16_t c) {
  // Tests one UTF-16 unit. No surrogate value is in the list, so trimming by units cannot cut a
  // pair in half. The range ending at 0x200A leaves the zero-width space 0x200B out, and such a
  // character therefore stops the trimming.
  return c == u' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Without leading and trailing white space and line ends.
std::string trimmed(const std::string& s) {
  // Works in UTF-16 because the ideographic space is one unit there but three bytes in UTF-8. For
  // a text of 0x3000, "a", "b" and a space, first becomes 1 and end becomes 3, which leaves "ab".
  // A text of nothing but spaces ends with first equal to end and gives an empty string.
  const std::u16string text = fnd::text::toUtf16(s);
  size_t first = 0, end = text.size();
  while (first < end && isSpaceOrLineEnd(text[first])) ++first;
  while (end > first && isSpaceOrLineEnd(text[end - 1])) --end;
  return fnd::text::fromUtf16(std::u16string_view(text).substr(first, end - first));
}

// A page with an empty "prev" link has nothing before it. The section headings of 112/0 and 113/0
// depend on this, so later pages do not repeat them.
bool isFirstPage(const fnd::Value& header) { return text(header, "prev").empty(); }

// The common keys of a floor of 112/0, 113/0 and 114/4.
std::shared_ptr<YRKTransactionFloorListItem> floorOf(const fnd::Value& e, const fnd::Value& header) {
  // Combines the entry with its reply header: stock colour, stock type and both page links come
  // from the header and are therefore the same on all floors of a reply. Avatar, cap, author and
  // star are left to the callers, which take them from different places.
  auto floor = std::make_shared<YRKTransactionFloorListItem>();
  floor->setOptionID(text(e, "id"));
  floor->setUserIP(text(e, "ip"));
  floor->setContent(text(e, "content"));
  floor->setStockDic(object(e, "stock"));
  floor->setDate(text(e, "otime"));
  floor->setMacString(text(e, "mac"));
  floor->setPraise(text(e, "good"));
  floor->setFloorNum(text(e, "floor"));
  floor->setStockColor(text(header, "stockcolor"));
  floor->setStockType(text(header, "stocktype"));
  floor->setLastPage(text(header, "prev"));
  floor->setNextPage(text(header, "next"));
  return floor;
}

// The remark keys every column shares.
YRKTransactionFloorItemPtr remarkOf(const fnd::Value& e) {
  // Also builds the top-level floors of 112/1 and 113/1, so a key added here shows up there as
  // well as in nested remarks.
  auto remark = std::make_shared<YRKTransactionFloorItem>();
  remark->setOptionID(text(e, "id"));
  remark->setUserIP(text(e, "ip"));
  remark->setContent(text(e, "content"));
  remark->setDate(text(e, "otime"));
  remark->setPraise(text(e, "good"));
  remark->setMacString(text(e, "mac"));
  remark->setFloorNum(text(e, "floor"));
  return remark;
}

// `floorsList` from "remarks" (1-based positions) and `needShowHidden`; `decorate` finishes each
// remark.
template <class Decorate>
void readRemarks(YRKTransactionFloorListItem& floor, const fnd::Value& e, Decorate decorate) {
  // Collected locally and handed to the floor at the end, because the hidden flag needs the final
  // count.
  std::vector<YRKTransactionFloorItemPtr> remarks;
  const fnd::Value entries = list(e, "remarks");
  for (const fnd::Value& r : entries.items()) {
    // Skipped entries take no position, so the numbering below stays without gaps.
    if (!r.isDictionary()) continue;
    auto remark = remarkOf(r);
    // The position comes from the remarks already kept, hence the need to set it before the push:
    // the first gets "1", the second "2".
    remark->setFloorIdx(std::to_string(remarks.size() + 1));
    // Runs after the common keys are set, so the callback may build on them, as 113/0 does when it
    // extends the floor number.
    decorate(*remark, r);
    remarks.push_back(std::move(remark));
  }
  // A floor numbered n is expected to carry n - 1 remarks. Floor 5 with 4 remarks gives 5 against
  // 5 and nothing is hidden; with 2 remarks it gives 5 against 3 and the flag is set. The floor's
  // number must already be set and still be plain digits at this point.
  floor.setNeedShowHidden(Base::integerOf(fnd::Value(floor.floorNum())) != static_cast<int64_t>(remarks.size()) + 1);
  floor.setFloorsList(std::move(remarks));
}

// Shared by the hot entries of 113/0, which ask for the "attr" fields, and the list of 113/6,
// which does not and so leaves level, V mark and bar type as constructed.
void readRecommendation(YRKTransactionRecommendItem& item, const fnd::Value& e, bool withAttr) {
  item.setImgUrl(text(e, "avatar"));
  item.setOptionID(text(e, "id"));
  item.setUserIP(text(e, "ip"));
  item.setContent(text(e, "content"));
  item.setCap(text(e, "cap"));
  item.setTitle(text(e, "title"));
  item.setStockDic(object(e, "stock"));
  item.setDate(text(e, "otime"));
  item.setPraise(text(e, "good"));
  item.setComment(text(e, "reply"));
  item.setViewCount(text(e, "view"));
  item.setUrl(text(e, "callurl"));
  item.setCallType(text(e, "calltype"));
  item.setAuthorType(text(e, "authortype"));
  item.setAuthorLink(text(e, "authorlink"));
  if (withAttr) readAttr(item, e);
}

}  // namespace YRKMarketSubInter3005Model_detail

namespace M3D = YRKMarketSubInter3005Model_detail;
using M3D::Base;

// ---- news ----

std::string YRKStockNewsItem::getTypeName() const {
  // The table is indexed directly by the type number, so its order is part of the protocol and the
  // bound 7 below must grow with it. Type "4" gives the fifth name, while "7" or "-1" gives an
  // empty string.
  static const char* kNames[] = {"个股资讯", "信息地雷", "研究报告", "公司新闻", "公司公告", "舆情", "通信社新闻"};
  const int64_t t = Base::integerOf(fnd::Value(type_));
  return t >= 0 && t < 7 ? kNames[t] : "";
}

// These fields are plain strings, unlike the value fields of the sibling records, so decoding has
// to turn the stored values back with stringValue.
void YRKStockNewsItem::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("type", type_);
  coder.encode("otime", otime_);
  coder.encode("source", source_);
  coder.encode("img", img_);
  coder.encode("newsId", newsId_);
  coder.encode("summary", summary_);
  coder.encode("title", title_);
  coder.encode("stockName", stockName_);
  coder.encode("stockCode", stockCode_);
  coder.encode("url", url_);
  coder.encode("typeName", typeName_);
}

void YRKStockNewsItem::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  type_ = coder.decode("type").stringValue();
  otime_ = coder.decode("otime").stringValue();
  source_ = coder.decode("source").stringValue();
  img_ = coder.decode("img").stringValue();
  newsId_ = coder.decode("newsId").stringValue();
  summary_ = coder.decode("summary").stringValue();
  title_ = coder.decode("title").stringValue();
  stockName_ = coder.decode("stockName").stringValue();
  stockCode_ = coder.decode("stockCode").stringValue();
  url_ = coder.decode("url").stringValue();
  typeName_ = coder.decode("typeName").stringValue();
}

std::string YRKInterface100SubType0::getOtimeStr(const std::string& today, const std::string& time) {
  return MRDWebJPZXResult::getOtimeStr(today, time);
}

void YRKInterface100SubType0::parserFromData(const fnd::Value& data, const fnd::Value& header) {
  // Kept before the data is checked, so the header is available even when the reply has no usable
  // list.
  headDic_ = header;
  if (!data.isArray()) return;
  // Taken once per reply, so entries are dated against the same day even if midnight passes during
  // the loop.
  const std::string today = WebReplyParsers::todayText();
  std::vector<YRKStockNewsItemPtr> records;
  for (const fnd::Value& e : data.items()) {
    if (!e.isDictionary()) continue;
    auto item = std::make_shared<YRKStockNewsItem>();
    item->setNewsId(M3D::text(e, "id"));
    item->setSummary(M3D::text(e, "summary"));
    item->setTitle(M3D::text(e, "title"));
    item->setOtime(getOtimeStr(today, M3D::text(e, "otime")));
    item->setSource(M3D::text(e, "source"));
    item->setImg(M3D::text(e, "img"));
    item->setType(M3D::text(e, "type"));
    item->setStockCode(M3D::text(e, "stockcode"));
    item->setStockName(M3D::text(e, "stockname"));
    item->setUrl(M3D::text(e, "url"));
    records.push_back(std::move(item));
  }
  // An empty result does not replace the list: after a reply without usable entries the object
  // still holds what it had before.
  if (!records.empty()) stockNewsDataList_ = std::move(records);
}

// Appends to the list without clearing it, so a second reply parsed into the same object adds its
// entries behind the first ones, while the two page links are overwritten.
void YRKInterface101SubType1::parserFromData(const fnd::Value& data, const fnd::Value& header) {
  if (!data.isArray() || !header.isDictionary()) return;
  prePageStr_ = M3D::text(header, "prev");
  nextPageStr_ = M3D::text(header, "next");
  for (const fnd::Value& e : data.items()) {
    if (!e.isDictionary()) continue;
    auto item = std::make_shared<YRKTransactionListItem>();
    item->setNewsID(M3D::text(e, "id"));
    // Trimmed here but not in readList, whose items keep the content as sent.
    item->setContent(M3D::trimmed(M3D::text(e, "content")));
    item->setTime(M3D::text(e, "ctime"));
    item->setUserIP(M3D::text(e, "ip"));
    item->setViewCount(M3D::text(e, "viewcount"));
    item->setCommentCount(M3D::text(e, "cmtcount"));
    dataListArray_.push_back(std::move(item));
  }
}

void YRKInterface101SubType3::parserFromData(const fnd::Value&, const fnd::Value& header) {
  errorNum_ = M3D::errorOf(header);
}

// ---- 111 ----

YRKInterface111SubType0::List YRKInterface111SubType0::readList(const fnd::Value& data, const fnd::Value& header,
                                                               bool detail) {
  // Serves both 111/0 and 111/1. No value means that the data was not an array or held no
  // dictionary, so a list that is present has at least one item.
  if (!data.isArray()) return std::nullopt;
  std::vector<std::shared_ptr<YRKTransactionListItem>> items;
  for (const fnd::Value& e : data.items()) {
    if (!e.isDictionary()) continue;
    auto item = std::make_shared<YRKTransactionListItem>();
    item->setNewsID(M3D::text(e, "id"));
    item->setUserIP(M3D::text(e, "ip"));
    // The two replies name the same things differently: the detail reply has "content", "ctime",
    // "cmtcount" and "viewcount" where the list reply has "summary", "otime", "recoverc" and
    // "browsec". Both end up in the same setters, so users of the item need not know its origin.
    item->setContent(M3D::text(e, detail ? "content" : "summary"));
    item->setTitle(M3D::text(e, "title"));
    item->setTime(M3D::text(e, detail ? "ctime" : "otime"));
    item->setCommentCount(M3D::text(e, detail ? "cmtcount" : "recoverc"));
    item->setViewCount(M3D::text(e, detail ? "viewcount" : "browsec"));
    item->setPraiseCount(M3D::text(e, "good"));
    item->setPtype(static_cast<int32_t>(M3D::integer(e, "ptype")));
    item->setType(M3D::text(e, "type"));
    item->setMacString(M3D::text(e, "mac"));
    item->setUserType(static_cast<int32_t>(M3D::integer(e, "udtype")));
    item->setStocknameDic(M3D::object(e, "stock"));
    if (detail) {
      item->setReplyMac(M3D::text(e, "remac"));
      item->setReplyIP(M3D::text(e, "reip"));
    } else {
      item->setSource(M3D::text(e, "source"));
      item->setImgurl(M3D::text(e, "img"));
      item->setTop(static_cast<int32_t>(M3D::integer(e, "istop")));
      item->setUrl(M3D::text(e, "url"));
    }
    // Page links have no place in the returned list, so the next link travels on the items
    // themselves.
    item->setNextPage(M3D::text(header, "next"));
    items.push_back(std::move(item));
  }
  if (items.empty()) return std::nullopt;
  return items;
}

void YRKInterface111SubType0::parserFromData(const fnd::Value& data, const fnd::Value& header) {
  // Assigned unconditionally: an unusable reply resets the list to no value and does not keep the
  // old one.
  transactionList_ = readList(data, header, false);
}

void YRKInterface111SubType1::parserFromData(const fnd::Value& data, const fnd::Value& header) {
  transactionDetailList_ = readList(data, header, true);
}

// ---- 112 ----

void YRKInterface112SubType0::parserFromData(const fnd::Value& data, const fnd::Value& header) {
  errorNum_ = M3D::errorOf(header);
  // Cleared ahead of the error test, so a failed reply cannot leave the previous floors showing.
  transactionList_.clear();
  // Any code other than 1 still lets the data be read, unlike readFloors below.
  if (errorNum_ == 1 || !data.isDictionary()) return;
  const auto readArray = [&](const fnd::Value& array, bool hot) {
    // Counts dictionaries within one call, so on the first page the first hot floor and the first
    // recent floor both get heading flags. The flags are set as a pair, one the opposite of the
    // other.
    size_t i = 0;
    for (const fnd::Value& e : array.items()) {
      if (!e.isDictionary()) continue;
      auto floor = M3D::floorOf(e, header);
      if (i++ == 0 && M3D::isFirstPage(header)) {
        floor->setNeedShowNew(!hot);
        floor->setNeedShowHot(hot);
      }
      M3D::readRemarks(*floor, e, [](YRKTransactionFloorItem&, const fnd::Value&) {});
      transactionList_.push_back(std::move(floor));
    }
  };
  readArray(M3D::list(data, "hot"), true);
  // Has to stand between the two reads: here the list holds just the hot floors, and after the
  // second read neither the tag nor the count could be told from it. With 3 hot and 10 recent
  // floors, the count is 3.
  hasHotTag_ = !transactionList_.empty();
  if (hasHotTag_) recommendNums_ = static_cast<int32_t>(transactionList_.size());
  readArray(M3D::list(data, "recent"), false);
}

// Shared by 112/1 and, with the author fields added, by 113/1. The old floors go first, so any
// non-zero error or a non-array leaves an empty list.
void YRKInterface112SubType1::readFloors(const fnd::Value& data, const fnd::Value& header, bool withAuthor) {
  errorNum_ = M3D::errorOf(header);
  transactionFloorList_.clear();
  if (errorNum_ != 0 || !data.isArray()) return;
  for (const fnd::Value& e : data.items()) {
    if (!e.isDictionary()) continue;
    auto floor = M3D::remarkOf(e);
    if (withAuthor) {
      floor->setCap(M3D::text(e, "cap"));
      floor->setUserIconUrl(M3D::text(e, "avatar"));
      floor->setStarLevel(M3D::text(e, "star"));
      M3D::readAttr(*floor, e);
    }
    transactionFloorList_.push_back(std::move(floor));
  }
}

void YRKInterface112SubType1::parserFromData(const fnd::Value& data, const fnd::Value& header) {
  readFloors(data, header, false);
}

void YRKInterface112SubType2::parserFromData(const fnd::Value&, const fnd::Value& header) {
  errorNum_ = M3D::errorOf(header);
}

// ---- 113 ----

void YRKInterface113SubType0::parserFromData(const fnd::Value& data, const fnd::Value& header) {
  errorNum_ = M3D::errorOf(header);
  transactionList_.clear();
  if (errorNum_ == 1 || !data.isDictionary()) return;
  const fnd::Value hot = M3D::list(data, "hot");
  for (const fnd::Value& e : hot.items()) {
    if (!e.isDictionary()) continue;
    auto item = std::make_shared<YRKTransactionRecommendItem>();
    M3D::readRecommendation(*item, e, true);
    // Evaluated before the push, so the list is empty for the first kept item alone and that one
    // carries the hot heading. This does not look at the page, unlike the sections below.
    item->setNeedShowHot(transactionList_.empty());
    transactionList_.push_back(std::move(item));
  }
  recommendNums_ = static_cast<int32_t>(hot.count());
  // Must precede the liked and recent sections, which append to the same list.
  hasHotTag_ = !transactionList_.empty();
  const auto readSection = [&](const fnd::Value& array, int32_t section) {
    size_t i = 0;
    for (const fnd::Value& e : array.items()) {
      if (!e.isDictionary()) continue;
      auto floor = M3D::floorOf(e, header);
      floor->setImgUrl(M3D::text(e, "avatar"));
      floor->setAuthorLink(M3D::text(e, "authorlink"));
      floor->setCap(M3D::text(header, "cap"));
      // Needs to come before readRemarks, whose callback copies these three fields from the floor
      // to its remarks.
      M3D::readAttr(*floor, e);
      if (i++ == 0 && M3D::isFirstPage(header)) {
        floor->setNeedShowNew(true);
        floor->setNeedShowHot(false);
        floor->setTransactShowType(section);
      }
      const std::string cap = M3D::text(header, "cap");
      // Refers to the floor object, not the pointer, and is used up before the pointer is moved
      // into the list.
      const auto& owner = *floor;
      M3D::readRemarks(*floor, e, [&](YRKTransactionFloorItem& remark, const fnd::Value&) {
        // Changes the remark's number for display, "3" becoming "3F". The floor's own number stays
        // plain, which readRemarks relies on when it parses it for the hidden flag.
        remark.setFloorNum(remark.floorNum() + "F");
        remark.setCap(cap);
        remark.setUserLevel(owner.userLevel());
        remark.setIsBigV(owner.isBigV());
        remark.setBarType(owner.barType());
      });
      transactionList_.push_back(std::move(floor));
    }
  };
  const fnd::Value liked = M3D::list(data, "like");
  likeNum_ = static_cast<int32_t>(liked.count());
  // The section number, 1 for liked and 2 for recent, reaches only the first floor of a section on
  // the first page; the order of these calls is the order in the list.
  readSection(liked, 1);
  readSection(M3D::list(data, "recent"), 2);
}

void YRKInterface113SubType1::parserFromData(const fnd::Value& data, const fnd::Value& header) {
  readFloors(data, header, true);
}

void YRKInterface113SubType2::parserFromData(const fnd::Value&, const fnd::Value& header) {
  // Code and message are read whatever the outcome, so the text is there for failures too.
  errorNum_ = M3D::errorOf(header);
  msgString_ = M3D::text(header, "msg");
}

void YRKInterface113SubType4::parserFromData(const fnd::Value& data, const fnd::Value& header) {
  errorNum_ = M3D::errorOf(header);
  // On failure the page links and the detail list stay as they were.
  if (errorNum_ != 0 || !data.isArray()) return;
  prePageStr_ = M3D::text(header, "prev");
  nextPageStr_ = M3D::text(header, "next");
  YRKObjectList items;
  for (const fnd::Value& e : data.items()) {
    if (!e.isDictionary()) continue;
    // The first dictionary is the post and later ones are replies; testing the result and not the
    // index keeps this true when leading entries are skipped. For a number followed by two
    // dictionaries, the first dictionary becomes the post and the second a reply.
    if (items.empty()) {
      auto post = std::make_shared<YRKTransactionRecommendDetailItem>();
      post->setImgUrl(M3D::text(e, "avatar"));
      post->setOptionID(M3D::text(e, "id"));
      post->setUserIP(M3D::text(e, "ip"));
      post->setContent(M3D::text(e, "content"));
      post->setCap(M3D::text(e, "cap"));
      post->setTitle(M3D::text(e, "title"));
      post->setStockDic(M3D::object(e, "stock"));
      post->setDate(M3D::text(e, "otime"));
      post->setPraise(M3D::text(e, "good"));
      post->setComment(M3D::text(e, "reply"));
      post->setViewCount(M3D::text(e, "view"));
      post->setAuthorLink(M3D::text(e, "authorlink"));
      M3D::readAttr(*post, e);
      items.push_back(std::move(post));
      continue;
    }
    auto reply = std::make_shared<YRKTransactionRecommendReplyItem>();
    reply->setImgUrl(M3D::text(e, "avatar"));
    reply->setOptionID(M3D::text(e, "id"));
    reply->setUserIP(M3D::text(e, "ip"));
    reply->setContent(M3D::text(e, "content"));
    reply->setCap(M3D::text(e, "cap"));
    reply->setDate(M3D::text(e, "otime"));
    reply->setAuthorLink(M3D::text(e, "authorlink"));
    M3D::readAttr(*reply, e);
    items.push_back(std::move(reply));
  }
  transactionDetailList_ = std::move(items);
}

void YRKInterface113SubType6::parserFromData(const fnd::Value& data, const fnd::Value& header) {
  errorNum_ = M3D::errorOf(header);
  transactionList_.clear();
  if (errorNum_ != 0) return;
  // Links are stored before the data is checked, so they are updated even when no array came.
  prePageStr_ = M3D::text(header, "prev");
  nextPageStr_ = M3D::text(header, "next");
  if (!data.isArray()) return;
  for (const fnd::Value& e : data.items()) {
    if (!e.isDictionary()) continue;
    auto item = std::make_shared<YRKTransactionRecommendItem>();
    M3D::readRecommendation(*item, e, false);
    transactionList_.push_back(std::move(item));
  }
}

// ---- 114 ----

void YRKInterface114SubType0::parserFromData(const fnd::Value&, const fnd::Value& header) {
  errorNum_ = M3D::errorOf(header);
}

void YRKInterface114SubType4::parserFromData(const fnd::Value& data, const fnd::Value& header) {
  errorNum_ = M3D::errorOf(header);
  // Reset together with the list, since the flag tells whether its first element is the topic or
  // already a floor.
  hasTopic_ = false;
  transactionList_.clear();
  if (errorNum_ != 0) return;
  prePageStr_ = M3D::text(header, "prev");
  nextPageStr_ = M3D::text(header, "next");
  if (!data.isDictionary()) return;
  YRKObjectList collected;
  const fnd::Value topic = M3D::object(data, "topic");
  // An empty topic adds no element and leaves the flag false.
  if (topic.count() > 0) {
    auto main = std::make_shared<YRKTransactMainItem>();
    main->setPraise(M3D::text(topic, "good"));
    main->setViewCount(M3D::text(topic, "view"));
    main->setOptionID(M3D::text(topic, "id"));
    main->setUserIP(M3D::text(topic, "ip"));
    main->setContent(M3D::text(topic, "content"));
    main->setTitle(M3D::text(topic, "title"));
    main->setStockDic(M3D::object(topic, "stock"));
    main->setDate(M3D::text(topic, "otime"));
    main->setStarLevel(M3D::text(topic, "star"));
    main->setUserIconUrl(M3D::text(topic, "avatar"));
    collected.push_back(std::move(main));
    hasTopic_ = true;
  }
  const fnd::Value replies = M3D::list(data, "reply");
  if (!replies.isArray()) return;
  const std::string cap = M3D::text(header, "cap");
  for (const fnd::Value& e : replies.items()) {
    if (!e.isDictionary()) continue;
    auto floor = M3D::floorOf(e, header);
    floor->setImgUrl(M3D::text(e, "avatar"));
    floor->setAuthorLink(M3D::text(e, "authorlink"));
    // The floor takes its cap from its own entry, while its remarks take the header's.
    floor->setCap(M3D::text(e, "cap"));
    floor->setStarLevel(M3D::text(e, "star"));
    floor->setUserIconUrl(M3D::text(e, "avatar"));
    M3D::readRemarks(*floor, e, [&](YRKTransactionFloorItem& remark, const fnd::Value&) { remark.setCap(cap); });
    collected.push_back(std::move(floor));
  }
  // Published in one step, topic first and floors behind it in reply order.
  transactionList_ = std::move(collected);
}

void YRKInterface114SubType7::parserFromData(const fnd::Value& data, const fnd::Value& header) {
  errorNum_ = M3D::errorOf(header);
  if (errorNum_ != 0) return;
  prePageStr_ = M3D::text(header, "prev");
  nextPageStr_ = M3D::text(header, "next");
  // Creates a fresh empty list once the error test has passed. A successful reply without an array
  // thus gives an empty list, while a failed one leaves the earlier state alone.
  listArray_.emplace();
  if (!data.isArray()) return;
  for (const fnd::Value& e : data.items()) {
    if (!e.isDictionary()) continue;
    auto item = std::make_shared<YRKTransactionMineFloorItem>();
    item->setImgUrl(M3D::text(e, "avatar"));
    item->setAuthorLink(M3D::text(e, "authorlink"));
    item->setTopOptionID(M3D::text(e, "topid"));
    item->setPraise(M3D::text(e, "good"));
    item->setNewsUrl(M3D::text(e, "topurl"));
    item->setViewCount(M3D::text(e, "view"));
    item->setOptionID(M3D::text(e, "id"));
    item->setUserIP(M3D::text(e, "ip"));
    item->setContent(M3D::text(e, "content"));
    item->setTitle(M3D::text(e, "title"));
    item->setStockDic(M3D::object(e, "stock"));
    item->setDate(M3D::text(e, "otime"));
    item->setReplyDic(M3D::object(e, "reply"));
    listArray_->push_back(std::move(item));
  }
}

void YRKInterface114SubType11::parserFromData(const fnd::Value& data, const fnd::Value& header) {
  // Kept at full width, without the 32-bit narrowing of errorOf.
  errorNum_ = M3D::integer(header, "error");
  if (errorNum_ != 0 || !data.isDictionary()) return;
  newsId_ = M3D::text(data, "id");
  good_ = M3D::integer(data, "good");
  reply_ = M3D::integer(data, "reply");
  view_ = M3D::integer(data, "view");
}

void YRKInterface114SubType12::parserFromData(const fnd::Value& data, const fnd::Value& header) {
  errorNum_ = M3D::errorOf(header);
  if (errorNum_ != 0 || !data.isDictionary()) return;
  // "lp" feeds the bullish figure and "sp" the bearish one; swapping them would reverse the poll
  // without any error.
  bullishNum_ = M3D::text(data, "lp");
  bearishNum_ = M3D::text(data, "sp");
}

void YRKInterface114SubType13::parserFromData(const fnd::Value&, const fnd::Value& header) {
  errorNum_ = M3D::errorOf(header);
  msgString_ = M3D::text(header, "msg");
  CMLOG(CMLogLevelInfo, "看空 看多 error %d", errorNum_);
}

int64_t errorNumOf(const fnd::Object* reply) {
  // The cast gives null for a null pointer and for an object of another class, and both then yield
  // 0. Since the parsers treat 0 as success, a caller cannot tell such an object from a reply
  // without error.
  auto* item = dynamic_cast<const YRKWebMarketSubInterfaceResponseData*>(reply);
  return item ? YRKWebMarketResponseDataBase::integerOf(fnd::Value(item->error())) : 0;
}

void registerMarketSubInter3005ModelClasses(fnd::ClassRegistry& registry) {
  using R = YRKWebMarketSubInterfaceResponseData;
  // The second argument names the class a type is registered under and follows the inheritance the
  // parsers use, as with 113/1 calling readFloors of 112/1. Parents from this list are added ahead
  // of their children; keep that order when inserting a class.
  registry.add<YRKStockNewsItem>();
  registry.add<YRKInterface100SubType0, R>();
  registry.add<YRKInterface101SubType1, R>();
  registry.add<YRKInterface101SubType3, R>();
  registry.add<YRKInterface111SubType0, R>();
  registry.add<YRKInterface111SubType1, YRKInterface111SubType0>();
  registry.add<YRKInterface111SubType2, YRKInterface101SubType3>();
  registry.add<YRKInterface111SubType3, YRKInterface111SubType2>();
  registry.add<YRKInterface111SubType4, YRKInterface111SubType2>();
  registry.add<YRKInterface112SubType0, R>();
  registry.add<YRKInterface112SubType1, R>();
  registry.add<YRKInterface112SubType2, R>();
  registry.add<YRKInterface112SubType3, YRKInterface112SubType2>();
  registry.add<YRKInterface113SubType0, R>();
  registry.add<YRKInterface113SubType1, YRKInterface112SubType1>();
  registry.add<YRKInterface113SubType2, R>();
  registry.add<YRKInterface113SubType3, YRKInterface113SubType2>();
  registry.add<YRKInterface113SubType4, R>();
  registry.add<YRKInterface113SubType5, YRKInterface113SubType2>();
  registry.add<YRKInterface113SubType6, R>();
  registry.add<YRKInterface114SubType0, R>();
  registry.add<YRKInterface114SubType2, YRKInterface113SubType2>();
  registry.add<YRKInterface114SubType3, YRKInterface113SubType3>();
  registry.add<YRKInterface114SubType4, R>();
  registry.add<YRKInterface114SubType5, YRKInterface113SubType1>();
  registry.add<YRKInterface114SubType7, R>();
  registry.add<YRKInterface114SubType11, R>();
  registry.add<YRKInterface114SubType12, R>();
  registry.add<YRKInterface114SubType13, R>();
}

}  // namespace yrk
