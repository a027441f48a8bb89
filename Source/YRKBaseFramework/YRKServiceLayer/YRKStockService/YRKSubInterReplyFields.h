#pragma once
// YRKSubInterReplyFields: the field readers the sub-interface reply classes share on top of the
// field codec: JSON carried as a string (json) or as a byte block (jblk), and tolerant readers of
// JSON values. Reads past the end give 0, empty text or an empty dictionary (never a failure).
// Stateless; callable from any thread.

#include "Foundation/Value.h"

#include <cstdint>
#include <string>

namespace yrk {

class YRKSubInterReplyFields {
 public:
  // A byte block: int16 count, then that many bytes (none when short or the count is <= 0).
  static fnd::Bytes readBlock(const fnd::Bytes& data, int32_t& pos);
  // A str / jblk whose text is a JSON object: the dictionary, or an empty one when the text is
  // no JSON object.
  static fnd::Value readJsonString(const fnd::Bytes& data, int32_t& pos);
  static fnd::Value readJsonBlock(const fnd::Bytes& data, int32_t& pos);
  static fnd::Value dictionaryFromText(const std::string& text);

  // The value's text ("" when missing; numbers as decimal text).
  static std::string text(const fnd::Value& dict, const std::string& key);
  // A number, or a text read as an integer (leading digits); 0 otherwise.
  static int64_t integer(const fnd::Value& dict, const std::string& key);
  static double number(const fnd::Value& dict, const std::string& key);
  // true / false, a number (non-zero), or a text starting with Y, y, T, t or a digit 1-9.
  static bool flag(const fnd::Value& dict, const std::string& key);
};

}  // namespace yrk
