#pragma once
// What the serializer fuzz targets read: the first input byte chooses the
// settings and the type, the rest is the document. A document either reads
// or fails with SerialError (ClientError in the server-reply mode); what
// reads is written, and reading that must give the same written form again.
// The direct reader and the general reader over a value stream must give the
// same outcome.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/reproduce/LogwayKind.hpp"
#include "sample/action/Program.hpp"
#include "sample/data/Everything.hpp"
#include "sample/data/Reply.hpp"
#include "sample/data/Stats.hpp"
#include "sample/registry/Registry.hpp"
#include "vavuzav/common/data/battle/restore/BattleLogConfig.hpp"
#include "vavuzav/context/reproduce/LogPartStruct.hpp"
#include "vavuzav/context/reproduce/ReproduceLogEntry.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace fuzzing {

using vavuzav::registry::SerializerSettings;
using vavuzav::registry::TypedSerializer;

inline SerializerSettings settingsFor(std::uint8_t mode, bool sample) {
  SerializerSettings s = (mode & 8) ? SerializerSettings::serverReply() : SerializerSettings{};
  s.enumByIndex = mode & 1;
  s.nullAlwaysAllowed = mode & 2;
  s.validate = !(mode & 4);
  s.maxDepth = 64;
  if (sample) s.lookup = &sample::registry::registry();
  return s;
}

// Reads with `read`, writes with `write`, and checks the written form is a
// fixed point. Failures of the codec are the expected outcome of most input.
template <class T, class Doc, class Read, class Write>
void roundTrip(const TypedSerializer& s, std::string_view key, const Doc& doc, Read read, Write write) {
  const auto* d = s.registry().lookup(key);
  if (!d) __builtin_trap();
  T first;
  try {
    first = read(s, *d, doc);
  } catch (const vavuzav::registry::SerialError&) {
    return;
  } catch (const vavuzav::error::ClientError&) {
    return;
  }
  Doc written;
  try {
    written = write(s, *d, first);
  } catch (const vavuzav::registry::SerialError&) {
    return;  // e.g. JSON cannot carry raw bytes
  }
  const T second = read(s, *d, written);
  if (write(s, *d, second) != written) __builtin_trap();
}

// What a read gave: the value (as MessagePack, which carries every value) or
// the failure with its text.
template <class T, class Doc, class Read>
std::string outcome(const TypedSerializer& s, const vavuzav::registry::TypeDescriptor& d, const Doc& doc, Read read) {
  try {
    T v{};
    read(s, d, &v, doc);
    const auto packed = s.toMessagePack(d, v);
    return "value " + std::string(packed.begin(), packed.end());
  } catch (const vavuzav::registry::SerialError& e) {
    return std::string("SerialError ") + e.what();
  } catch (const vavuzav::error::ClientError& e) {
    return "ClientError " + std::to_string(e.code()) + " " + e.what();
  } catch (const std::exception& e) {
    return std::string("other ") + e.what();
  }
}

// The direct reader and the general one must agree on every input, failures
// included (reason and path).
template <class T, class Doc, class Direct, class Reference>
void agree(const TypedSerializer& s, std::string_view key, const Doc& doc, Direct direct, Reference reference) {
  const auto* d = s.registry().lookup(key);
  if (!d) __builtin_trap();
  if (outcome<T>(s, *d, doc, direct) != outcome<T>(s, *d, doc, reference)) __builtin_trap();
}

// Calls f<T>(serializer, key) for the type the mode byte chooses.
template <class F>
void forChosenType(std::uint8_t mode, F&& f) {
  switch ((mode >> 4) % 7) {
    case 0: f.template operator()<sample::action::Program>(settingsFor(mode, true), "sample.action.Program"); break;
    case 1: f.template operator()<sample::data::Everything>(settingsFor(mode, true), "sample.data.Everything"); break;
    case 2: f.template operator()<sample::data::Reply>(settingsFor(mode, true), "sample.data.Reply"); break;
    case 3: f.template operator()<sample::data::Stats>(settingsFor(mode, true), "sample.data.Stats"); break;
    case 4:
      f.template operator()<vavuzav::context::reproduce::LogPartStruct>(settingsFor(mode, false),
                                                                         "vavuzav.context.reproduce.LogPartStruct");
      break;
    case 5:
      f.template operator()<vavuzav::common::data::battle::restore::BattleLogConfig>(
          settingsFor(mode, false), "vavuzav.common.data.battle.restore.BattleLogConfig");
      break;
    default:
      f.template operator()<vavuzav::context::reproduce::ReproduceLogEntry>(
          settingsFor(mode, false), "vavuzav.context.reproduce.ReproduceLogEntry");
  }
}

}  // namespace fuzzing
