#pragma once
// CommunityPeer: a stateful stock community on the JSON sub-interface 3005 (services 111 to 114),
// keeping posts, floors with their nested replies, hot recommendations, news comments, praise
// and bullish/bearish votes as the client's community handler and pages expect of the server.
//
// Requests: one item {"header": {"service": "11x", ...}, "data": {"type": "n", ...}}; every value a
// text. The type is read from the data ("type"), whatever the header says. Answers: one item
// {"header": {"service", "type", "error", "msg", "prev", "next", ...}, "data"} per request.
//
//   service 111 posts of a stock        0 list ("stocks", "page") -> [post]; 1 detail ("opid")
//                                       -> [post, comments...]; 2 topic; 3 comment; 4 praise
//   service 112 floors of a stock       0 {"hot": [floor], "recent": [floor]}; 1 a floor's
//                                       replies; 2 topic or reply (with "opid"); 3 praise
//   service 113 mixed list of a stock   0 {"hot": [recommendation], "like": [floor], "recent":
//                                       [floor]} (header "cap"); 1 a floor's replies; 2 topic or
//                                       reply; 3 praise; 4 a recommendation with its replies;
//                                       5 comment on a recommendation ("rpid": a reply to one of
//                                       its comments); 6 recommendations of a stock
//   service 114 news comments, own      0 community login ("token"); 2 news comment ("opid" the
//               comments and votes      news id, "rpid"-less); 3 praise; 4 {"topic", "reply":
//                                       [floor]} of a news id; 5 a floor's replies; 7 own
//                                       comments ("subtype" "0" written, "3" replies to them);
//                                       11 counts of a news id (named by its document's
//                                       address, compared by path); 12 {"lp", "sp"} of a stock;
//                                       13 vote ("position" 1, 2, -1, -2). A news floor with
//                                       many replies hides their middle (setRemarkLimit).
// Pages are 10 items long; "page" "1" (or empty) asks for the first, the answer's "next" is the
// following page's number, empty on the last.
//
// Safety: every write must carry a session token that the account check names (the author is
// the token's user, whatever "user" says, and the name it shows is that account's nickname, or
// the account name when it has none, whatever "nick" says); otherwise it is refused with error
// 2 ("请先登录").
// Device values ("mac") are never passed on: an item's "mac" is sent only to its author (a read
// carrying the author's token, or for an anonymous item the author's own "mac"), as that
// reader's own value; every other reader gets "". Refusals with a message (error 1): a text
// holding a blocked word ("内容含有敏感词"), a second praise of the same item by the same user
// ("已赞过").
//
// Thread-safe: handlers run on the market server's threads.

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Foundation/Value.h"

namespace quillon::peers {

class SubInterfacePeerJson;

class CommunityPeer {
 public:
  // The user a session token belongs to; none for an unknown token.
  using TokenCheck = std::function<std::optional<std::string>(const std::string& token)>;

  // The nickname an account goes by; none (or empty) when it has none.
  using NicknameOf = std::function<std::optional<std::string>(const std::string& user)>;

  explicit CommunityPeer(TokenCheck tokenCheck);
  CommunityPeer(const CommunityPeer&) = delete;
  CommunityPeer& operator=(const CommunityPeer&) = delete;

  // Registers the handlers of services 111 to 114 (their types) on `json`.
  void install(SubInterfacePeerJson& json);
  // Where the names that writes show come from (default: none, the account name shows).
  void setNicknameOf(NicknameOf nicknameOf);

  // ---- content ----
  // A post (a topic) of a stock by an author; answers its id.
  std::string addPost(const std::string& stock, const std::string& title, const std::string& content,
                      const std::string& author, const std::string& mac = "");
  // A floor under a post or news item (the thread id); answers its id.
  std::string addFloor(const std::string& thread, const std::string& content, const std::string& author,
                       const std::string& mac = "");
  // A floor of a stock's bar (the floors of services 112 and 113); answers its id.
  std::string addStockFloor(const std::string& stock, const std::string& content, const std::string& author,
                            const std::string& mac = "");
  // A reply nested under a floor; answers its id.
  std::string addReply(const std::string& floor, const std::string& content, const std::string& author,
                       const std::string& mac = "");
  // A hot recommendation of a stock; answers its id.
  std::string addRecommendation(const std::string& stock, const std::string& title, const std::string& content,
                                const std::string& author);
  // The news item a news comment thread belongs to: its title (shown as the topic) and the
  // address of its document (the counts request names the item by it).
  void setNewsTopic(const std::string& newsId, const std::string& title, const std::string& url = "");
  // Words that make a write refused with error 1.
  void setBlockedWords(std::vector<std::string> words);
  // A news item's comments: `floors` floors, the i-th quoting (i * 3) % (maxDepth + 1) replies.
  void seedNewsComments(const std::string& newsId, size_t floors, size_t maxDepth);
  // A news floor with more replies than this (at least 3; default 5) shows the first two and the
  // last one ("floor" still counts them all, so the reader sees a hidden middle); 114/5 answers
  // the hidden middle.
  void setRemarkLimit(size_t limit);
  // The same for the floors of a stock's bar (0, the default: they show every reply).
  void setStockRemarkLimit(size_t limit);
  // The clock the items' times ("otime", UTC+8) are read from; default: the system's.
  void setTimeSource(std::function<std::time_t()> source);
  // A few posts, floors and recommendations for each of `stocks` (a local run): two pages of
  // bar floors, one of them with a hidden middle (the stock remark limit becomes 5 unless set).
  void seedDemo(const std::vector<std::pair<std::string, std::string>>& stocks);
  // A stock's hot recommendations for a local run: posts with an HTML body (a paragraph, bold
  // text, a list) and a page and a half of comments, so that the post page pages and the hot
  // list has more than one row.
  void seedHotRecommendations(const std::string& code, const std::string& name);
  // The own comments of `user` (a local run's demo account) in a stock's bar: a floor that two
  // readers answered and a reply of the user to another reader's floor, so both lists of the
  // user's own corner show items.
  void seedOwnComments(const std::string& user, const std::string& code, const std::string& name);

  // ---- what happened ----
  struct Item {
    std::string id;
    std::string thread;   // post, news item or floor it belongs to (empty for posts)
    std::string stock;
    std::string title;
    std::string content;
    std::string author;   // the token's user; empty for seeded anonymous items
    std::string nick;
    std::string mac;
    std::string time;
    std::set<std::string> praisedBy;
    int64_t views = 0;
    int kind = 0;         // 0 post, 1 floor, 2 reply, 3 recommendation
  };
  std::optional<Item> item(const std::string& id) const;
  // The ids of the items of `thread` of one kind, oldest first.
  std::vector<std::string> children(const std::string& thread, int kind) const;
  int64_t bullish(const std::string& stock) const;
  int64_t bearish(const std::string& stock) const;
  // Writes refused for want of a valid token.
  size_t refusedWrites() const;

 private:
  fnd::Value answer(uint32_t service, const fnd::Value& data);
  std::map<std::string, std::string> stockNames_;
  fnd::Value read(uint32_t service, int64_t type, const fnd::Value& data, const std::string& viewer,
                  const std::string& viewerMac);
  fnd::Value write(uint32_t service, int64_t type, const fnd::Value& data, const std::string& user,
                   const std::string& nick);
  std::string newId();
  // One entry of the own-comments list (114/7): the item, its stock ({code: name}) and the item it
  // answers ("reply": its author, title, text, time, id, and "hot" for a recommendation).
  fnd::Value ownCommentEntry(const Item& item) const;
  std::string now() const;
  // The item's "mac" as `viewer` may see it.
  std::string macFor(const Item& item, const std::string& viewer, const std::string& viewerMac) const;
  fnd::Value floorJson(const Item& floor, const std::string& viewer, const std::string& viewerMac, bool withAuthor,
                       bool withRemarks) const;
  fnd::Value recommendationJson(const Item& item) const;
  bool hidesMiddle(const Item& floor, size_t replies) const;
  std::vector<const Item*> shownRemarks(const Item& floor, const std::vector<const Item*>& replies) const;
  std::vector<const Item*> hiddenRemarks(const Item& floor, const std::vector<const Item*>& replies) const;
  std::vector<const Item*> kids(const std::string& thread, int kind) const;
  std::vector<const Item*> ofStock(const std::string& stock, int kind) const;

  TokenCheck tokenCheck_;
  NicknameOf nicknameOf_;
  mutable std::mutex mutex_;
  std::map<std::string, Item> items_;
  std::vector<std::string> order_;  // ids in creation order
  std::map<std::string, std::pair<std::string, std::string>> newsTopics_;  // id -> (title, url)
  std::map<std::string, std::pair<int64_t, int64_t>> votes_;             // stock -> (bullish, bearish)
  std::map<std::pair<std::string, std::string>, int64_t> userVotes_;    // (user, stock) -> position
  std::vector<std::string> blocked_{"违禁"};
  int64_t nextId_ = 1000;
  size_t remarkLimit_ = 5;
  size_t stockRemarkLimit_ = 0;
  std::function<std::time_t()> timeSource_;
  size_t refused_ = 0;
};

}  // namespace quillon::peers
