#pragma once
// The plain records of the message pages:
//  - MessageItem: one message row (the message centre's type rows, the list page's stored
//    messages). A new item has type -1, id -1, empty texts (never absent) and both flags false.
//  - SPH_PARAM_List: one bubble of the message list page. The list page fills the message, the
//    date-time, the bubble kind, the send status, the link (chat_Thumburl), the security code
//    (chat_Extendurl), the download status, the id as text and the type; chat_Type,
//    chat_message_Type and chat_time stay unset.
// No behaviour, not archived by themselves: the pages keep their own JSON files of rows
// (MessageFiles.h).

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/Object.h"
#include "YRKStockModel.h"

namespace yrk {

class MessageItem : public fnd::Object {
  FND_CLASS(MessageItem)
  YRK_RECORD_PROPERTY(std::string, messagetitle, setMessagetitle)
  YRK_RECORD_PROPERTY(std::string, messagecontent, setMessagecontent)
  YRK_RECORD_PROPERTY(std::string, messageicon, setMessageicon)
  YRK_RECORD_PROPERTY(std::string, messagetime, setMessagetime)
  YRK_RECORD_PROPERTY(std::string, messagestock, setMessagestock)
  YRK_RECORD_PROPERTY(std::string, messageurl, setMessageurl)
  YRK_RECORD_PROPERTY(bool, showredpoint, setShowredpoint)
  YRK_RECORD_PROPERTY(bool, hasRead, setHasRead)

 public:
  MessageItem() = default;
  int32_t messagetype() const { return messagetype_; }
  void setMessagetype(int32_t type) { messagetype_ = type; }
  int64_t messageid() const { return messageid_; }
  void setMessageid(int64_t id) { messageid_ = id; }

 private:
  int32_t messagetype_ = -1;
  int64_t messageid_ = -1;
};

using MessageItemPtr = std::shared_ptr<MessageItem>;

class SPH_PARAM_List : public fnd::Object {
  FND_CLASS(SPH_PARAM_List)
  YRK_RECORD_PROPERTY(std::string, chat_Type, setChat_Type)
  YRK_RECORD_PROPERTY(std::string, chat_message_Type, setChat_message_Type)
  YRK_RECORD_PROPERTY(std::string, chat_messageID, setChat_messageID)
  YRK_RECORD_PROPERTY(std::string, chat_message, setChat_message)
  YRK_RECORD_PROPERTY(std::string, chat_media_type, setChat_media_type)
  YRK_RECORD_PROPERTY(std::string, chat_date_time, setChat_date_time)
  YRK_RECORD_PROPERTY(std::string, chat_time, setChat_time)
  YRK_RECORD_PROPERTY(std::string, chat_Thumburl, setChat_Thumburl)
  YRK_RECORD_PROPERTY(std::string, chat_Extendurl, setChat_Extendurl)
  YRK_RECORD_PROPERTY(std::string, chat_send_status, setChat_send_status)
  YRK_RECORD_PROPERTY(std::string, chat_downloadStatus, setChat_downloadStatus)
  YRK_RECORD_PROPERTY(int32_t, msgType, setMsgType)

 public:
  SPH_PARAM_List() = default;
};

using SPH_PARAM_ListPtr = std::shared_ptr<SPH_PARAM_List>;

}  // namespace yrk
