#pragma once
// The failures of master-file reading. A master file comes from outside the
// program, so every structural fault (a range past the end of the file, an
// index block whose counts disagree, a broken or oversized zlib stream, a key
// that breaks its grammar) is one coded error naming the fault and the file.
#include <cstddef>
#include <string>
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::asset::master {

inline constexpr lang::Int kDuplicateKeyCode = 7051;
inline constexpr std::string_view kDuplicateKey = "マスターのプライマリーキーが重複しています";
inline constexpr std::string_view kLeafAcrossFiles = "マスターのプライマリーキーが、ファイルを横断しています。";
inline constexpr lang::Int kCorruptFileCode = 7052;
inline constexpr std::string_view kCorruptFile = "マスターファイルが壊れています。";
inline constexpr lang::Int kReopenWhileOpeningCode = 8210;
inline constexpr std::string_view kReopenWhileOpening = "尝试在读取主文件时再次读取主文件";

// Inflated index blocks and leaves larger than this are refused: a few
// hundred bytes of zlib can claim gigabytes.
inline constexpr std::size_t kMaxInflatedBytes = std::size_t{128} << 20;
// Cells a leaf may parse into. A cell costs tens of bytes beside its text,
// so a leaf of line breaks or commas would cost dozens of times its
// inflated size; this keeps the parsed form of one leaf to a few hundred
// megabytes.
inline constexpr std::size_t kMaxLeafCells = std::size_t{1} << 22;

[[noreturn]] void throwDuplicateKey();
[[noreturn]] void throwLeafAcrossFiles();
// 7052: kCorruptFile, the detail and, in parentheses, where ("file:..." text).
[[noreturn]] void throwCorrupt(std::string_view detail, std::string_view where);

}  // namespace vavuzav::asset::master
