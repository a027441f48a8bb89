#pragma once
// The live room lists the web data server delivers as JSON pages, each naming the next:
//
//   {"Data": {"OutPut": {"RoomList": [room...], "NextPageUrl": "<next page>" or "" / absent,
//                        "TypeList": [{"TypeName", "TypeUrl"}...]}}}     (or "Data": "<error>")
//
// Rooms are handed on as they stand (YRKLiveRoomRecord reads them).
//
// - YRKHpLiveList: one page, and after paging every page so far. roomList() is absent when the
//   reply had no non-empty "RoomList" array; a text "Data" is errorMsg(). loadMoreLiveWithblock
//   fetches "NextPageUrl", a whole address, as given (through YRKLiveFetch, so only live hosts;
//   a path is answered as the bad entry it is, kNotAnAddress) and answers, on the main
//   queue, a new list: this list's rooms then the new page's, with the new page's next address.
//   Without a next page the block is called at once, on the calling thread, with the error
//   "NoMorePage" (code 1111). Bounded: a chain ends after kMaxPages pages or kMaxRooms rooms
//   (hasMoreLive() is then false), and a next address equal to the page's own ends it too.
// - YRKDodEdarList: one page's rooms grouped by "OwnerTypeName" (rooms without one stay in
//   roomList only). subRoomWithType: the whole list when fewer than two types, else that type's.
// - YRKHpLiveRoomMap: the categories of "TypeList", each with its first page downloaded inside
//   the constructor (blocking: never on the main thread), at most kMaxCategories; a category
//   without "TypeName" is left out, a failed download gives an empty list.
// No page of the program builds the two grouping forms.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "YRKLiveFetch.h"
#include "YRKWebSocketResponse.h"

namespace yrk {

class YRKHpLiveList : public YRKWebSocketResponse {
  FND_CLASS(YRKHpLiveList)

 public:
  static constexpr char kNoMorePageDomain[] = "NoMorePage";
  static constexpr int64_t kNoMorePageCode = 1111;
  static constexpr int64_t kMaxPages = 100;
  static constexpr size_t kMaxRooms = 2000;

  // `sourceUrl`: the address the page came from (ends a chain that points back at it).
  explicit YRKHpLiveList(fnd::Value respDic, std::string sourceUrl = "");

  // The rooms (absent when none).
  const fnd::Value& roomList() const { return roomList_; }
  size_t roomCount() const { return roomList_.isArray() ? roomList_.count() : 0; }
  const std::string& nextPageUrl() const { return nextPageUrl_; }
  int64_t pageCount() const { return pageCount_; }
  bool hasMoreLive() const;

  using Block = std::function<void(std::shared_ptr<YRKHpLiveList> list, std::optional<YRKLiveError> error)>;
  void loadMoreLiveWithblock(Block block) const { loadMoreLiveWithblock(std::move(block), YRKLiveFetch::Policy::fromConfiguration()); }
  void loadMoreLiveWithblock(Block block, const YRKLiveFetch::Policy& policy) const;

  // The list after `next`, the reply of this list's next page.
  std::shared_ptr<YRKHpLiveList> followedBy(const fnd::Value& next) const;

 private:
  fnd::Value roomList_;
  std::string nextPageUrl_;
  std::string sourceUrl_;
  int64_t pageCount_ = 1;
};

using YRKHpLiveListPtr = std::shared_ptr<YRKHpLiveList>;

class YRKDodEdarList : public YRKWebSocketResponse {
  FND_CLASS(YRKDodEdarList)

 public:
  explicit YRKDodEdarList(fnd::Value respDic);
  const fnd::Value& roomList() const { return roomList_; }
  const std::map<std::string, fnd::Value>& roomMap() const { return roomMap_; }
  // In the order the types first appear.
  const std::vector<std::string>& roomTypes() const { return roomTypes_; }
  // Absent for a type not in the map.
  fnd::Value subRoomWithType(const std::string& type) const;

 private:
  fnd::Value roomList_;
  std::map<std::string, fnd::Value> roomMap_;
  std::vector<std::string> roomTypes_;
};

class YRKHpLiveRoomMap : public YRKWebSocketResponse {
  FND_CLASS(YRKHpLiveRoomMap)

 public:
  static constexpr size_t kMaxCategories = 20;
  YRKHpLiveRoomMap(fnd::Value respDic, const YRKLiveFetch::Policy& policy);
  const std::vector<std::string>& roomTypes() const { return roomTypes_; }
  // Null for a name not in the map.
  YRKHpLiveListPtr subLiveForType(const std::string& name) const;

 private:
  std::map<std::string, YRKHpLiveListPtr> roomMap_;
  std::vector<std::string> roomTypes_;
};

}  // namespace yrk
