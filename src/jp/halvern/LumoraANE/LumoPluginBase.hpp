#pragma once
// The "Base" context of the push SDK extension: conversion and session
// sends, deletion of the install and app viewer ids, the debug log,
// Firebase's start and the sandbox switch. It hears no status.
#include <string>
#include <string_view>

#include "jp/halvern/LumoraANE/LumoPluginCore.hpp"

namespace jp::halvern::LumoraANE {

class LumoPluginBase {
 public:
  static constexpr std::string_view kTypeName = "jp.halvern.LumoraANE.LumoPluginBase";
  static constexpr std::string_view kContextType = "Base";

  LumoPluginBase(const platform::runtime::ApplicationEvents& runtime, LumoPluginCore::Trace trace);

  void sendConversion(const std::string& text);
  void sendSession();
  void deleteInstallId();
  void deleteAppViewerId();
  void setDebugLogEnabled(bool on);
  void initFirebase();
  void setSandbox(bool on);
  void dispose() { core_.dispose(); }

 private:
  LumoPluginCore core_;
};

}  // namespace jp::halvern::LumoraANE
