/*
 * Reads the live room replies into lists: one that grows page by page, one grouped by owner type,
 * and a map with a first page per category. All three take their data from the same nested output
 * object and stay empty when it is missing. Loading more never alters a list; it hands the caller
 * a new one holding the earlier rooms and the next page.
 */
#include "YRKHpLiveList.h"

namespace yrk {

namespace hp_live_list_detail {

// An absent value is the signal for "no usable output"; the constructors test for it and stop
// early.
fnd::Value outputOf(const fnd::Value& resp) {
  const fnd::Value data = resp["Data"];
  if (!data.isDictionary()) return fnd::Value();
  const fnd::Value output = data["OutPut"];
  return output.isDictionary() ? output : fnd::Value();
}

bool isValidArray(const fnd::Value& v) { return v.isArray() && v.count() > 0; }

}  // namespace hp_live_list_detail

namespace hlld = hp_live_list_detail;

YRKHpLiveList::YRKHpLiveList(fnd::Value respDic, std::string sourceUrl)
    : YRKWebSocketResponse(respDic), sourceUrl_(std::move(sourceUrl)) {
  const fnd::Value output = hlld::outputOf(respDic);
  if (output.isAbsent()) return;
  // A next address that is not text becomes empty, which ends the paging.
  nextPageUrl_ = output["NextPageUrl"].isString() ? output["NextPageUrl"].str() : std::string();
  const fnd::Value rooms = output["RoomList"];
  if (hlld::isValidArray(rooms)) roomList_ = rooms;
}

bool YRKHpLiveList::hasMoreLive() const {
  // The address comparison stops only a page that names itself. Pages that point at each other in
  // a circle pass it and end at the page or room limit.
  return !nextPageUrl_.empty() && nextPageUrl_ != sourceUrl_ && pageCount_ < kMaxPages && roomCount() < kMaxRooms;
}

std::shared_ptr<YRKHpLiveList> YRKHpLiveList::followedBy(const fnd::Value& next) const {
  // The new list takes its next address from the new page, so a page without output keeps the
  // earlier rooms and ends the paging.
  auto list = std::make_shared<YRKHpLiveList>(next, nextPageUrl_);
  fnd::Value all = fnd::Value::array();
  // The cast makes both pointers const, as a braced list in a range-for needs one type. Earlier
  // rooms come first, so the limit cuts the newest.
  for (const fnd::Value* part : {&roomList_, static_cast<const fnd::Value*>(&list->roomList_)})
    for (const fnd::Value& room : part->items())
      if (all.count() < kMaxRooms) all.append(room);
  list->roomList_ = all;
  list->pageCount_ = pageCount_ + 1;
  return list;
}

void YRKHpLiveList::loadMoreLiveWithblock(Block block, const YRKLiveFetch::Policy& policy) const {
  if (!hasMoreLive()) {
    // Here the block runs at once on the calling thread, before this method returns.
    if (block) block(nullptr, YRKLiveError{kNoMorePageDomain, kNoMorePageCode, ""});
    return;
  }
  // Holds the list until the reply arrives, as its rooms are needed for the merge; the list must
  // therefore be owned by a shared_ptr.
  auto self = std::static_pointer_cast<const YRKHpLiveList>(shared_from_this());
  YRKLiveFetch::fetchAddressJsonAsync(nextPageUrl_, policy, [self, block](YRKLiveFetch::Result result) {
    if (!block) return;
    if (result.error) return block(nullptr, result.error);
    // No list and no error together mean the answer arrived but was not an object.
    if (!result.json.isDictionary()) return block(nullptr, std::nullopt);
    block(self->followedBy(result.json), std::nullopt);
  });
}

YRKDodEdarList::YRKDodEdarList(fnd::Value respDic) : YRKWebSocketResponse(respDic) {
  const fnd::Value output = hlld::outputOf(respDic);
  if (output.isAbsent()) return;
  roomList_ = output["RoomList"];
  if (!hlld::isValidArray(roomList_)) return;
  for (const fnd::Value& room : roomList_.items()) {
    const fnd::Value type = room["OwnerTypeName"];
    if (!type.isString()) continue;
    // Owner types "A", "B", "A" give roomTypes_ A, B in order of first appearance, with the first
    // and third room under "A". Rooms without a text type stay only in roomList_.
    auto [it, made] = roomMap_.try_emplace(type.str(), fnd::Value::array());
    if (made) roomTypes_.push_back(type.str());
    it->second.append(room);
  }
}

fnd::Value YRKDodEdarList::subRoomWithType(const std::string& type) const {
  // With fewer than two types there is nothing to split, so the whole list is returned whatever
  // type is asked for.
  if (roomTypes_.size() < 2) return roomList_;
  auto it = roomMap_.find(type);
  return it == roomMap_.end() ? fnd::Value() : it->second;
}

YRKHpLiveRoomMap::YRKHpLiveRoomMap(fnd::Value respDic, const YRKLiveFetch::Policy& policy)
    : YRKWebSocketResponse(respDic) {
  const fnd::Value output = hlld::outputOf(respDic);
  if (output.isAbsent()) return;
  const fnd::Value types = output["TypeList"];
  if (!hlld::isValidArray(types)) return;
  for (const fnd::Value& category : types.items()) {
    if (roomTypes_.size() >= kMaxCategories) break;
    const fnd::Value name = category["TypeName"];
    // Checked before the fetch, so a repeated category name costs no request and the first one
    // stands.
    if (!name.isString() || roomMap_.count(name.str())) continue;
    const std::string url = category["TypeUrl"].isString() ? category["TypeUrl"].str() : std::string();
    // Blocks the constructing thread for one category after another; kMaxCategories bounds how
    // many.
    YRKLiveFetch::Result page = YRKLiveFetch::fetchAddressJson(url, policy);
    // A failed page still gets its category, with an empty list.
    roomMap_[name.str()] = std::make_shared<YRKHpLiveList>(page.error ? fnd::Value() : page.json, url);
    roomTypes_.push_back(name.str());
  }
}

YRKHpLiveListPtr YRKHpLiveRoomMap::subLiveForType(const std::string& name) const {
  auto it = roomMap_.find(name);
  return it == roomMap_.end() ? nullptr : it->second;
}

}  // namespace yrk
