#pragma once
// The peers' own byte writer and reader, written from the wire formats alone (the peers share no
// codec with the client, so a wrong layout on either side fails a test instead of agreeing with
// itself):
//
// - Every number is little-endian, whatever the host: 1, 2, 4 and 8 bytes.
// - A text is a 2-byte signed length L (the UTF-8 byte count, low 16 bits) and the L bytes, no
//   terminator.
//
// A read checks that its bytes are there: when they are not it answers 0 (or the empty text) and
// leaves the position where it was; a text whose length is 0 or negative, or longer than what is
// left, reads empty after its 2 length bytes. Positions are byte offsets into the buffer.

#include <cstdint>
#include <string>
#include <string_view>

#include "Foundation/Value.h"

namespace quillon::peers::wire {

// ---- writing (appends) ----
void put8(fnd::Bytes& out, uint8_t v);
void put16(fnd::Bytes& out, int16_t v);
void putU16(fnd::Bytes& out, uint16_t v);
void put32(fnd::Bytes& out, int32_t v);
void put64(fnd::Bytes& out, int64_t v);
void putU64(fnd::Bytes& out, uint64_t v);
void putBytes(fnd::Bytes& out, const fnd::Bytes& bytes);
void putText(fnd::Bytes& out, std::string_view text);

// ---- reading at a position ----
int8_t get8(const fnd::Bytes& in, int32_t& pos);
int16_t get16(const fnd::Bytes& in, int32_t& pos);
uint16_t getU16(const fnd::Bytes& in, int32_t& pos);
int32_t get32(const fnd::Bytes& in, int32_t& pos);
std::string getText(const fnd::Bytes& in, int32_t& pos);

// ---- helpers of the request bodies ----
// The CRC-32 of IEEE 802.3 (zlib's); 0 for no bytes.
uint32_t crc32(const uint8_t* bytes, size_t size);
// "SH" 1, "SZ" 2, "HK" 3, "IX" 4, "CK" 5, "FE" 6, "OF" 7, "BI" 8, "SF" 9, "SC" 10, "ZC" 11,
// "DC" 12, "SG" 13; anything else 0.
int32_t marketNumber(std::string_view prefix);

}  // namespace quillon::peers::wire
