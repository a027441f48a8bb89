// Fuzz target for the binary field codec: every read kind, the header accessors, the C-string
// helpers, inflate and the trade-answer helpers over arbitrary bytes. Besides memory safety it
// checks the position rules: a read that fails leaves the position alone, one that succeeds
// moves it by its width and stays inside the buffer; and that a list read straight from a text
// is the list read from the text's cut fields.

#include "DLCommonFunc.h"
#include "DLTradeFields.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using fnd::Bytes;
using yrk::DLCommonFunc;

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

// A fixed-width read either leaves pos alone or advances it by `width` within the buffer.
void checkMove(const Bytes& data, int32_t before, int32_t after, int width) {
  if (after == before) return;
  check(before >= 0 && after == before + width && static_cast<size_t>(after) <= data.size());
}

int32_t scriptInt(const uint8_t* s, size_t n, size_t& i) {
  uint32_t v = 0;
  for (int k = 0; k < 4 && i < n; ++k) v |= uint32_t(s[i++]) << (8 * k);
  return static_cast<int32_t>(v);
}

void runReads(const Bytes& data, const uint8_t* script, size_t scriptLen) {
  int32_t pos = 0;
  size_t i = 0;
  while (i < scriptLen) {
    const uint8_t op = script[i++];
    const int32_t before = pos;
    const int32_t mask = static_cast<int32_t>(0x9249249Bu * (op + 1));
    const int16_t bit = static_cast<int16_t>(op * 7);
    switch (op % 24) {
      case 0: DLCommonFunc::readByte(data, pos); checkMove(data, before, pos, 1); break;
      case 1: DLCommonFunc::readUnsignedByte(data, pos); checkMove(data, before, pos, 1); break;
      case 2: DLCommonFunc::readShort(data, pos); checkMove(data, before, pos, 2); break;
      case 3: DLCommonFunc::readUnsignedShortNumPpos(data, pos); checkMove(data, before, pos, 2); break;
      case 4: DLCommonFunc::readInt24(data, pos); checkMove(data, before, pos, 3); break;
      case 5: DLCommonFunc::readInt(data, pos); checkMove(data, before, pos, 4); break;
      case 6: DLCommonFunc::readExpandInt(data, pos); checkMove(data, before, pos, 4); break;
      case 7: DLCommonFunc::readFloat(data, pos); checkMove(data, before, pos, 4); break;
      case 8: DLCommonFunc::readLongPpos(data, pos); checkMove(data, before, pos, 8); break;
      case 9: DLCommonFunc::readUInt64NumPpos(data, pos); checkMove(data, before, pos, 8); break;
      case 10: {
        const int32_t width = static_cast<int8_t>(i < scriptLen ? script[i++] : 0);
        DLCommonFunc::readNum(data, pos, width);
        if (width < 1 || width > 4) check(pos == before);
        else checkMove(data, before, pos, width);
        break;
      }
      case 11: {
        const int32_t count = static_cast<int16_t>(scriptInt(script, scriptLen, i));
        auto got = DLCommonFunc::readData(data, pos, count);
        if (got) check(static_cast<int32_t>(got->size()) == count);
        break;
      }
      case 12: {
        const std::string s = DLCommonFunc::readString(data, pos);
        check(pos == before || (before >= 0 && pos >= before + 2 && static_cast<size_t>(pos) <= data.size()));
        break;
      }
      case 13: DLCommonFunc::readByteByFieldType(data, pos, mask, bit); break;
      case 14: DLCommonFunc::readInt24ByFieldType(data, pos, mask, bit); break;
      case 15: DLCommonFunc::readIntByFieldType(data, pos, mask, bit); break;
      case 16: DLCommonFunc::readUInt64NumPposFieldTypeBitNum(data, pos, mask, bit); break;
      case 17: DLCommonFunc::readStringByFieldType(data, pos, mask, bit); break;
      case 18: DLCommonFunc::readDataByFieldType(data, pos, op, mask, bit); break;
      case 19: DLCommonFunc::readNumByFieldType(data, pos, op % 6, mask, bit); break;
      case 20: pos = scriptInt(script, scriptLen, i); break;  // jump anywhere, negative included
      case 21: {
        Bytes copy = data;
        int32_t at = pos;
        DLCommonFunc::writeIntNumPpos(copy, mask, at);
        check(copy.size() >= data.size() && copy.size() <= data.size() + 4);
        break;
      }
      case 22: {
        char out[64];
        const size_t off = pos >= 0 && static_cast<size_t>(pos) < data.size() ? static_cast<size_t>(pos) : 0;
        const int32_t n = DLCommonFunc::readStringtoBuffer(data.data() + off, data.size() - off, out, sizeof out);
        check(n == 0 || (n >= 2 && n <= 65));
        break;
      }
      default: pos = 0; break;
    }
  }
}

void runHeaders(const Bytes& data) {
  const auto head = DLCommonFunc::getNormalHeadPtr(data);
  check(head.has_value() == (data.size() >= 7));
  const int32_t headerLength = DLCommonFunc::getHeaderPackageLength(head);
  DLCommonFunc::getHeaderPackageBodyLengthByData(head, data);
  DLCommonFunc::getPackageDataType(data);
  const fnd::Value info = DLCommonFunc::getPackageHeaderInfo(data);
  if (info) check(info.intFor("headerLength") == headerLength && data.size() >= size_t(headerLength));
  const fnd::Value trade = DLCommonFunc::getTradePackageHeaderInfo(data);
  check(trade.isAbsent() == (data.size() < 22));
  DLCommonFunc::getCrcValue(data.data(), data.size());
}

void runTrade(const Bytes& data) {
  fnd::Value fields = fnd::Value::array();
  std::string cur;
  for (uint8_t b : data) {
    if (b == 0x01) {
      fields.append(fnd::Value(cur));
      cur.clear();
    } else {
      cur += static_cast<char>(b);
    }
  }
  fields.append(fnd::Value(cur));
  fnd::Value copy = fields.copy();
  DLCommonFunc::getTradeSingleData(fields);
  DLCommonFunc::getTradeRequestType(fields);
  if (fields.count() > 0) {
    const std::string tag = fields[0].str().substr(0, 3);
    DLCommonFunc::getValueByKey(tag, fields);
  }
  {
    const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    int32_t cutTotal = 0, textTotal = 0;
    size_t walked = 0;
    const fnd::Value cut = yrk::DLTradeFieldReading::listRecords(yrk::DLTradeFieldReading::split(text), &cutTotal, walked);
    check(yrk::DLTradeFieldReading::listRecordsInText(text, &textTotal) == cut && textTotal == cutTotal);
  }
  // Reading list after list must end: each call consumes at least one field.
  while (copy.count() > 0) {
    const size_t before = copy.count();
    int32_t total = 0;
    DLCommonFunc::getTradeListDataTotalCout(copy, &total);
    check(copy.count() < before);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const Bytes data(bytes, bytes + size);
  // The first 64 bytes double as a script of reads over the whole input.
  runReads(data, bytes, size < 64 ? size : 64);
  runHeaders(data);
  runTrade(data);
  DLCommonFunc::uncompressZippedData(data);
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  DLCommonFunc::isTimeWith(text, "09:30:00", "15:00:00");
  DLCommonFunc::converMarket(text);
  DLCommonFunc().intervalSinceNow(text);
  return 0;
}
