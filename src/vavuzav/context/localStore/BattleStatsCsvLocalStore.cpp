/*
 * Turns battle statistics trees and party records into CSV rows and appends them to a file. write
 * drives it: a new file gets its columns from createHeaderFromData, an existing one from
 * readHeaderFromFile, and stringify then asks valueOf for the value under each column. The column
 * name is the only link between header and value, so the names the header code builds must be the
 * ones that valueOf and battlePartyToArray take apart or look up. The header line in the file
 * carries the column order from one call to the next.
 */
#include "vavuzav/context/localStore/BattleStatsCsvLocalStore.hpp"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <initializer_list>
#include <iterator>
#include <map>
#include <tuple>
#include <utility>

#include "lang/Show.hpp"
#include "lang/Utf16.hpp"
#include "platform/file/FileSystem.hpp"
#include "vavuzav/asset/file/FileStreamWithCounter.hpp"
#include "vavuzav/asset/file/FileUtil.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/format/csv/Writer.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/remote/quest/finish/BattlePlayStatistics.hpp"

namespace vavuzav::context::localStore {

namespace {

using registry::ValueTree;
using Columns = BattleStatsCsvLocalStore::Columns;
namespace party = common::data::party;

// stringify puts the three shared values at the front of each row in this same order, so a change
// here needs the same change there.
constexpr std::string_view kFixed[] = {"reproduce_log_id", "quest_id", "score"};
// This and the multiball prefix both begin with the plain zone prefix below, so valueOf must test
// for them first.
constexpr std::string_view kMember = "zones.member.";
constexpr std::string_view kMultiball = "zones.multiball.";
constexpr std::string_view kZone = "zones.";
constexpr int kSlots = 3;

// The text form of quest ids and party values: an absent option "None", a
// present one "Some(" its value ")", a list "[a,b]", anything else as shown.
template <class T>
std::string textForm(const T& value);

template <class T>
struct IsOption : std::false_type {};
template <class T>
struct IsOption<lang::Option<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
std::string textForm(const T& value) {
  // The branches that do not fit T are dropped at compile time, so lang::show is needed only for
  // plain values. The recursion handles nesting: an option holding the list of 1 and 2 becomes
  // Some([1,2]).
  if constexpr (IsOption<T>::value) {
    return value.isSome() ? "Some(" + textForm(value.get()) + ")" : std::string("None");
  } else if constexpr (IsVector<T>::value) {
    std::string out = "[";
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i != 0) out += ',';
      out += textForm(value[i]);
    }
    return out + "]";
  } else {
    return lang::show(value);
  }
}

// The fields of a record by name, in their text form.
template <class R>
std::map<std::string, std::string> fieldTexts(const R& record) {
  std::map<std::string, std::string> out;
  std::size_t i = 0;
  // The comma fold runs from left to right, so i moves through kFieldNames in step with tie();
  // both must list the fields in the same order and number, or values land under the wrong names.
  std::apply([&](const auto&... field) { ((out[std::string(R::kFieldNames[i++])] = textForm(field)), ...); },
             record.tie());
  return out;
}

template <class R>
void addListColumns(Columns& out, std::string_view list) {
  for (int slot = 0; slot < kSlots; ++slot)
    for (const auto name : R::kFieldNames)
      out.push_back(std::string(list) + "." + std::to_string(slot) + "." + std::string(name));
}

template <class R>
void addListValues(std::map<std::string, std::string>& out, std::string_view list,
                   const std::vector<lang::Option<R>>& slots) {
  for (int slot = 0; slot < kSlots; ++slot) {
    const std::string prefix = std::string(list) + "." + std::to_string(slot) + ".";
    // A slot beyond the end of the list and a slot holding None are treated alike: its columns get
    // empty texts, so the keys of all three slots exist whatever the list's length.
    const bool filled = static_cast<std::size_t>(slot) < slots.size() && slots[slot].isSome();
    const auto texts = filled ? fieldTexts(slots[slot].get()) : std::map<std::string, std::string>{};
    for (const auto name : R::kFieldNames) {
      const auto it = texts.find(std::string(name));
      out[prefix + std::string(name)] = filled ? (it != texts.end() ? it->second : std::string("null")) : "";
    }
  }
}

void sortColumns(Columns& c) {
  std::sort(c.begin(), c.end(), [](const auto& a, const auto& b) { return BattleStatsCsvLocalStore::compare(a, b) < 0; });
}

std::vector<std::string> keysOf(const ValueTree& record, std::initializer_list<std::string_view> except = {}) {
  std::vector<std::string> out;
  // A tree that is not an object has no keys; for a null multiball record this means that no
  // multiball columns are made.
  if (record.kind() != registry::NodeKind::Object) return out;
  for (const auto& [name, value] : record.asObject())
    if (std::find(except.begin(), except.end(), name) == except.end()) out.push_back(name);
  return out;
}

std::string json(const ValueTree* value) { return value ? registry::toJson(*value) : std::string(); }

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool isFixed(std::string_view column) {
  return std::find(std::begin(kFixed), std::end(kFixed), column) != std::end(kFixed);
}

// The value of one column on the line of a zone.
std::string valueOf(const std::string& column, const ValueTree& statistics, const ValueTree& zone,
                    const std::map<std::string, std::string>& partyValues) {
  if (startsWith(column, kMember)) {
    // zones.member.<slot>.<field>
    const std::string rest = column.substr(kMember.size());
    // For the column zones.member.1.x the rest is 1.x: the text before the first dot gives slot 1
    // and the text after it the field x.
    const auto dot = rest.find('.');
    const ValueTree* members = zone.member("members");
    if (dot == std::string::npos || members == nullptr || members->kind() != registry::NodeKind::Array) return {};
    std::size_t slot = 0;
    try {
      slot = std::stoul(rest.substr(0, dot));
    } catch (const std::exception&) {
      return {};
    }
    // An absent or null member gives an empty field, whereas a member that is there but lacks the
    // field gives the word null.
    if (slot >= members->asArray().size() || members->asArray()[slot].isNull()) return {};
    const ValueTree* field = members->asArray()[slot].member(rest.substr(dot + 1));
    return field ? registry::toJson(*field) : std::string("null");
  }
  if (startsWith(column, kMultiball)) {
    const ValueTree* multiball = zone.member("multiball");
    return multiball ? json(multiball->member(column.substr(column.rfind('.') + 1))) : std::string();
  }
  if (startsWith(column, kZone)) return json(zone.member(column.substr(column.rfind('.') + 1)));
  // Party names are looked up before the statistics record, so a party column wins over a
  // statistics member of the same name. A name known to neither gives an empty field.
  if (const auto it = partyValues.find(column); it != partyValues.end()) return it->second;
  return json(statistics.member(column));
}

}  // namespace

ValueTree BattleStatsCsvLocalStore::statisticsTree(const ::vavuzav::remote::quest::finish::BattlePlayStatistics& s) {
  // The descriptor is looked up once, on the first call, and then kept, so the type must be
  // registered before that call.
  static const registry::TypeDescriptor* const type =
      registry::SerializedTypeRegistry::lookup(::vavuzav::remote::quest::finish::BattlePlayStatistics::kTypeName);
  ValueTree tree = registry::TypedSerializer().writeValue(*type, s);
  auto& members = tree.asObject();
  // Null members go so that they make no column in a new header and leave an empty field, not the
  // word null, under an existing one.
  std::erase_if(members, [](const ValueTree::Member& m) { return m.second.isNull(); });
  return tree;
}

int BattleStatsCsvLocalStore::compare(std::string_view a, std::string_view b) {
  const int c = lang::compareUtf16(a, b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

std::string BattleStatsCsvLocalStore::get_BATTLE_STAT_CSV_PATH(std::string_view startDate) {
  // 1970/01/01_00:00:00.000 is cut before its last colon to 1970/01/01_00:00 and becomes
  // 1970_01_01_00_00. A date without a colon is kept whole.
  const auto last = startDate.rfind(':');
  std::string name(last == std::string_view::npos ? startDate : startDate.substr(0, last));
  std::replace(name.begin(), name.end(), ':', '_');
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

// Each list gets a single filled slot, so slots 1 and 2 of this party give empty columns.
party::BattleParty BattleStatsCsvLocalStore::getDummyBattleParty() {
  party::BattleCharacterData character{};
  party::BattleEquipmentData equipment{};
  equipment.level = decltype(equipment.level){1};
  party::BattleParty p;
  p.characters = {lang::Some(character)};
  p.equipments = {lang::Some(equipment)};
  p.unison_characters = {lang::Some(character)};
  return p;
}

Columns BattleStatsCsvLocalStore::getBattlePartyFields() {
  Columns out;
  addListColumns<party::BattleCharacterData>(out, "characters");
  addListColumns<party::BattleCharacterData>(out, "unison_characters");
  addListColumns<party::BattleEquipmentData>(out, "equipments");
  return out;
}

std::map<std::string, std::string> BattleStatsCsvLocalStore::battlePartyToArray(const party::BattleParty& p) {
  std::map<std::string, std::string> out;
  addListValues(out, "characters", p.characters);
  addListValues(out, "unison_characters", p.unison_characters);
  addListValues(out, "equipments", p.equipments);
  return out;
}

// Member columns take their names from the first member of the first zone and repeat them for all
// three slots; later zones and other members have no say in the header. ClientError 6810 stands
// for an absent name, 6811 for a part that is there but holds too little.
Columns BattleStatsCsvLocalStore::createHeaderFromData(const ValueTree& statistics) {
  using error::ClientError;
  Columns partyColumns = getBattlePartyFields();
  Columns stats = keysOf(statistics, {"zones"});
  const ValueTree* zones = statistics.member("zones");
  if (zones == nullptr) throw ClientError(6810, std::string("在战斗统计中找不到区域名称值"));
  if (zones->kind() != registry::NodeKind::Array || zones->asArray().empty())
    throw ClientError(6811, std::string("战斗统计中没有任何区域的统计信息"));
  const ValueTree& zone = zones->asArray().front();
  Columns zoneColumns;
  for (const auto& name : keysOf(zone, {"members", "multiball"})) zoneColumns.push_back(std::string(kZone) + name);
  const ValueTree* members = zone.member("members");
  if (members == nullptr) throw ClientError(6810, std::string("在战区统计中找不到带有Members名称的值"));
  const ValueTree* multiball = zone.member("multiball");
  if (multiball == nullptr) throw ClientError(6810, std::string("在战区统计中找不到带有Multiball名称的值"));
  if (members->kind() != registry::NodeKind::Array || members->asArray().size() < kSlots)
    throw ClientError(6811, std::string("战斗统计中的成员不足"));
  if (members->asArray().front().isNull()) throw ClientError(6811, std::string("战斗统计中没有队长"));
  Columns memberColumns;
  for (int slot = 0; slot < kSlots; ++slot)
    for (const auto& name : keysOf(members->asArray().front()))
      memberColumns.push_back(std::string(kMember) + std::to_string(slot) + "." + name);
  Columns multiballColumns;
  for (const auto& name : keysOf(*multiball)) multiballColumns.push_back(std::string(kMultiball) + name);
  Columns out;
  // Sorting each group by itself keeps the groups in this order; one sort over the whole list
  // would mix them.
  for (Columns* group : {&partyColumns, &stats, &zoneColumns, &memberColumns, &multiballColumns}) {
    sortColumns(*group);
    out.insert(out.end(), group->begin(), group->end());
  }
  return out;
}

Columns BattleStatsCsvLocalStore::readHeaderFromFile(const platform::file::File& file) {
  const auto text = asset::file::FileUtil::readFile(file);
  if (text.isNone()) throw error::ClientError(8100, std::string("统计CSV文件不存在。"));
  const std::string& t = text.get();
  const std::string first = t.substr(0, t.find('\n'));
  Columns out;
  // An empty first line holds no column.
  if (first.empty()) return out;
  // The text a,,b gives the columns a, an empty name and b. Quotes have no special meaning here,
  // which fits the header that write joins with bare commas.
  std::size_t start = 0;
  while (true) {
    const auto comma = first.find(',', start);
    out.push_back(first.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

std::string BattleStatsCsvLocalStore::stringify(const Columns& columns, const Shared& shared,
                                                const ValueTree& statistics, const party::BattleParty& p) {
  const auto partyValues = battlePartyToArray(p);
  std::string out;
  const ValueTree* zones = statistics.member("zones");
  if (zones == nullptr || zones->kind() != registry::NodeKind::Array) return out;
  for (const ValueTree& zone : zones->asArray()) {
    // The fixed values come first whatever the header says, and the loop skips their names, so the
    // fixed columns must lead the header. The rest follows the header's order, one field for each
    // column.
    std::vector<std::string> fields = {shared.reproduceLogId, shared.questId, shared.score};
    for (const auto& column : columns)
      if (!isFixed(column)) fields.push_back(valueOf(column, statistics, zone, partyValues));
    out += format::csv::Writer::row(fields);
  }
  return out;
}

void BattleStatsCsvLocalStore::write(const platform::file::File& file, const Shared& shared,
                                     const std::vector<PlayerBattle>& battles) {
  if (battles.empty()) return;
  Columns columns;
  if (file.exists()) {
    columns = readHeaderFromFile(file);
  } else {
    columns.assign(std::begin(kFixed), std::end(kFixed));
    const Columns groups = createHeaderFromData(battles.front().statistics);
    columns.insert(columns.end(), groups.begin(), groups.end());
    const auto directory = file.parent();
    if (!directory.exists()) directory.createDirectory();
    std::string header;
    for (std::size_t i = 0; i < columns.size(); ++i) header += (i == 0 ? "" : ",") + columns[i];
    asset::file::FileUtil::writeFile(file, header + "\n");
  }
  // All lines are built before the stream opens, so an exception from stringify leaves no partly
  // appended battle.
  std::string lines;
  for (const auto& battle : battles) lines += stringify(columns, shared, battle.statistics, battle.party);
  asset::file::FileStreamWithCounter stream;
  stream.open(file, platform::file::FileMode::Append);
  stream.writeUTFBytes(lines);
  stream.close();
}

}  // namespace vavuzav::context::localStore
