#include "MessageFiles.h"

#include "CMLogMessage.h"
#include "CommonFileFunc.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Json.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "YRKAccountNotifications.h"

#include <cstdlib>

namespace yrk::MessageFiles {

namespace MessageFiles_detail {

fnd::Value readArray(const std::string& fileName) {
  auto text = fnd::fs::readText(pathOf(fileName));
  if (!text) return fnd::Value::array();
  fnd::Value list = fnd::json::parse(*text);
  return list.isArray() ? list : fnd::Value::array();
}

bool writeArray(const std::string& fileName, const fnd::Value& list) {
  std::string error;
  const std::string text = fnd::json::write(list, true, &error);
  if (!error.empty()) {
    CMLOG(CMLogLevelError, "消息文件无法写出:%@", error);
    return false;
  }
  if (!CommonFileFunc::checkDir(CommonFileFunc::getDocumentFolderPath())) return false;
  return fnd::fs::writeAtomically(pathOf(fileName), text);
}

// A text value's integer ("%lld" written; numbers read too).
int64_t integerOf(const fnd::Value& v) {
  return v.isString() ? static_cast<int64_t>(std::strtoll(v.str().c_str(), nullptr, 10)) : v.intValue();
}

void setText(fnd::Value& entry, const char* key, const std::string& text) { entry.set(key, text); }

}  // namespace MessageFiles_detail

namespace MF = MessageFiles_detail;

std::string fileNameForType(int32_t type) {
  switch (type) {
    case 0: return "priceMessage.json";
    case 1: return "stockMessage.json";
    case 2: return "commonMessage.json";
    case 3: return "lotteryMessage.json";
    default: return "mixMessage.json";
  }
}

std::string pathOf(const std::string& fileName) { return CommonFileFunc::getFilePath(fileName); }

fnd::Value centreArray(const std::vector<MessageItemPtr>& rows) {
  fnd::Value list = fnd::Value::array();
  for (const auto& row : rows) {
    fnd::Value entry = fnd::Value::dictionary();
    MF::setText(entry, "msgid", fnd::format("%lld", static_cast<long long>(row->messageid())));
    MF::setText(entry, "msgtime", row->messagetime());
    MF::setText(entry, "msgcontent", row->messagecontent());
    MF::setText(entry, "msgtype", fnd::format("%d", row->messagetype()));
    MF::setText(entry, "showred", fnd::format("%d", row->showredpoint() ? 1 : 0));
    MF::setText(entry, "hasread", fnd::format("%d", row->hasRead() ? 1 : 0));
    list.append(entry);
  }
  return list;
}

fnd::Value messagesArray(const std::vector<MessageItemPtr>& messages) {
  fnd::Value list = fnd::Value::array();
  for (const auto& m : messages) {
    fnd::Value entry = fnd::Value::dictionary();
    MF::setText(entry, "msgid", fnd::format("%lld", static_cast<long long>(m->messageid())));
    MF::setText(entry, "msgtime", m->messagetime());
    MF::setText(entry, "msgcontent", m->messagecontent());
    MF::setText(entry, "msgtype", fnd::format("%d", m->messagetype()));
    // The security and the link only when the record's extension had them.
    if (!m->messagestock().empty()) MF::setText(entry, "msgstock", m->messagestock());
    if (!m->messageurl().empty()) MF::setText(entry, "msgturl", m->messageurl());
    list.append(entry);
  }
  return list;
}

std::vector<MessageItemPtr> readCentre() {
  std::vector<MessageItemPtr> rows;
  for (const fnd::Value& entry : MF::readArray(kCentreFile).items()) {
    if (!entry.isDictionary()) continue;
    auto row = std::make_shared<MessageItem>();
    row->setMessageid(MF::integerOf(entry["msgid"]));
    row->setMessagetime(entry.stringFor("msgtime"));
    row->setMessagecontent(entry.stringFor("msgcontent"));
    row->setMessagetype(static_cast<int32_t>(MF::integerOf(entry["msgtype"])));
    row->setShowredpoint(entry["showred"].boolValue());
    row->setHasRead(entry["hasread"].boolValue());
    rows.push_back(row);
  }
  return rows;
}

bool writeCentre(const std::vector<MessageItemPtr>& rows) { return MF::writeArray(kCentreFile, centreArray(rows)); }

std::vector<MessageItemPtr> readMessages(int32_t type) {
  std::vector<MessageItemPtr> messages;
  for (const fnd::Value& entry : MF::readArray(fileNameForType(type)).items()) {
    if (!entry.isDictionary()) continue;
    auto m = std::make_shared<MessageItem>();
    m->setMessageid(MF::integerOf(entry["msgid"]));
    m->setMessagetime(entry.stringFor("msgtime"));
    m->setMessagecontent(entry.stringFor("msgcontent"));
    m->setMessagetype(static_cast<int32_t>(MF::integerOf(entry["msgtype"])));
    m->setMessagestock(entry.stringFor("msgstock"));
    m->setMessageurl(entry.stringFor("msgturl"));
    messages.push_back(m);
  }
  return messages;
}

bool writeMessages(int32_t type, const std::vector<MessageItemPtr>& messages) {
  return MF::writeArray(fileNameForType(type), messagesArray(messages));
}

void removeAll() {
  fnd::fs::remove(pathOf(kCentreFile));
  // Types 0 to 3 have files of their own; 4 stands for every other type.
  for (int32_t type = 0; type <= 4; ++type) fnd::fs::remove(pathOf(fileNameForType(type)));
}

void removeAtEveryLogout() {
  static const auto observer = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kUserLogoutSuccessNotification, nullptr, [](const fnd::Notification&) { removeAll(); });
  (void)observer;
}

}  // namespace yrk::MessageFiles
