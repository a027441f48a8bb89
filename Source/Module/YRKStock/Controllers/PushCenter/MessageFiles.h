#pragma once
// MessageFiles: the message pages' files in the Documents folder, one format for the reader,
// the writer and the tests.
//
//   "messageCenter.json"  the message centre's rows (the newest message of each type and its
//                         flags), shared by the centre page and the list page: a JSON array of
//                         {"msgid", "msgtime", "msgcontent", "msgtype", "showred", "hasread"}.
//   per type              "priceMessage.json" (0), "stockMessage.json" (1), "commonMessage.json"
//                         (2), "lotteryMessage.json" (3), "mixMessage.json" (any other type):
//                         the stored messages, oldest first, at most 50: a JSON array of
//                         {"msgid", "msgtime", "msgcontent", "msgtype", "msgstock", "msgturl"}.
// Every value is a text ("%lld", "%d", "1"/"0"); a missing text is left out. Reading takes
// "msgid" and "msgtype" by their integer value, the flags by their boolean value and the texts as
// they are. A file that is missing, unreadable, not JSON or not an array reads as no rows; a
// damaged entry reads with whatever it holds. Files are written pretty-printed and atomically.
// A logout removes them all (removeAtEveryLogout).
//
// Stateless; callable from any thread.

#include <cstdint>
#include <string>
#include <vector>

#include "MessageRecords.h"

namespace yrk::MessageFiles {

inline constexpr const char* kCentreFile = "messageCenter.json";
inline constexpr size_t kMaxStored = 50;

std::string fileNameForType(int32_t type);
std::string pathOf(const std::string& fileName);

std::vector<MessageItemPtr> readCentre();
bool writeCentre(const std::vector<MessageItemPtr>& rows);

std::vector<MessageItemPtr> readMessages(int32_t type);
bool writeMessages(int32_t type, const std::vector<MessageItemPtr>& messages);

// Removes every message file (the centre's and each type's).
void removeAll();
// From now on, for the whole run, every logout ("kUserLogoutSuccessNotification") removes the
// files: the messages belong to the user who leaves. The program calls it once at start; more
// calls change nothing.
void removeAtEveryLogout();

// The JSON array of either file, as written (for the benchmark and the tests).
fnd::Value centreArray(const std::vector<MessageItemPtr>& rows);
fnd::Value messagesArray(const std::vector<MessageItemPtr>& messages);

}  // namespace yrk::MessageFiles
