/*
 * Builds the parameter object of one field gimmick from its object-type text. The caller picks the
 * resolver that matches the kind; each resolver starts from a fresh parameter object, fills it
 * with what ObjectTypeTools reads from the text and, for dash panels, adds speeds and cool-downs
 * fixed in code. The resolvers share no mutable state and do not depend on one another, so they
 * can be called in any order.
 */
#include "vavuzav/common/data/quest/battle/FieldGimmickTools.hpp"

#include "vavuzav/common/data/battle/yakumono/ObjectTypeTools.hpp"

namespace vavuzav::common::data::quest::battle {

namespace yk = data::battle::yakumono;
using yk::ObjectTypeTools;

yk::YuremonoParameters FieldGimmickTools::resolveYuremono(std::string_view objectType) {
  yk::YuremonoParameters p;
  p.layerDepth = ObjectTypeTools::getLayerDepth(objectType);
  // The kind word is passed along with the text because the animation path is asked for per kind;
  // each animation-backed resolver has to pass its own word.
  p.animationPath = ObjectTypeTools::getAnimationPath(objectType, "yuremono");
  return p;
}

yk::DecorationParameters FieldGimmickTools::resolveDecoration(std::string_view objectType) {
  yk::DecorationParameters p;
  p.layerDepth = ObjectTypeTools::getLayerDepth(objectType);
  p.animationPath = ObjectTypeTools::getAnimationPath(objectType, "decoration");
  return p;
}

// Only the animation path is read here, neither a layer depth as for plain decorations nor an
// availability as for blocks.
yk::BreakableDecorationParameters FieldGimmickTools::resolveBreakableDecoration(std::string_view objectType) {
  yk::BreakableDecorationParameters p;
  p.animationPath = ObjectTypeTools::getAnimationPath(objectType, "breakable_decoration");
  return p;
}

yk::BlockParameters FieldGimmickTools::resolveBlock(std::string_view objectType) {
  yk::BlockParameters p;
  p.availableTime = ObjectTypeTools::getAvailableTime(objectType);
  p.animationPath = ObjectTypeTools::getAnimationPath(objectType, "block");
  return p;
}

yk::BumperParameters FieldGimmickTools::resolveBumper(std::string_view objectType) {
  yk::BumperParameters p;
  // Availability is read before the size, so a text in which neither can be read fails on the
  // availability. The slingshot and one-way wall resolvers keep the same order.
  p.availableTime = ObjectTypeTools::getAvailableTime(objectType);
  p.size = ObjectTypeTools::getBumperSize(objectType);
  return p;
}

yk::SlingshotParameters FieldGimmickTools::resolveSlingshot(std::string_view objectType) {
  yk::SlingshotParameters p;
  p.availableTime = ObjectTypeTools::getAvailableTime(objectType);
  p.position = ObjectTypeTools::getSlingshotPosition(objectType);
  return p;
}

yk::OneWayWallParameters FieldGimmickTools::resolveOneWayWall(std::string_view objectType) {
  yk::OneWayWallParameters p;
  p.availableTime = ObjectTypeTools::getAvailableTime(objectType);
  p.direction = ObjectTypeTools::getOneWayWallDirection(objectType);
  return p;
}

// Availability is the only setting taken from the text.
yk::WarpHoleParameters FieldGimmickTools::resolveWarpHole(std::string_view objectType) {
  yk::WarpHoleParameters p;
  p.availableTime = ObjectTypeTools::getAvailableTime(objectType);
  return p;
}

// Speed and cool-down are the shared constants, 30 and 60; nothing about a direction is read for
// this kind.
yk::DashPanelSmartParameters FieldGimmickTools::resolveDashPanelSmart(std::string_view objectType) {
  yk::DashPanelSmartParameters p;
  p.velocity = DASH_PANEL_VELOCITY;
  p.cooldownTime = DASH_PANEL_COOLDOWN;
  p.availableTime = ObjectTypeTools::getAvailableTime(objectType);
  return p;
}

yk::DashPanelSerialParameters FieldGimmickTools::resolveDashPanelSerial(std::string_view objectType) {
  yk::DashPanelSerialParameters p;
  p.velocity = DASH_PANEL_VELOCITY;
  // Unlike the smart and fixed panels, this kind has no cool-down. Its speed is still the shared
  // 30, whatever its directions are.
  p.cooldownTime = 0;
  p.availableTime = ObjectTypeTools::getAvailableTime(objectType);
  p.directions = ObjectTypeTools::getDashPanelSerialDirections(objectType);
  return p;
}

yk::DashPanelRotatingParameters FieldGimmickTools::resolveDashPanelRotating(std::string_view objectType) {
  yk::DashPanelRotatingParameters p;
  p.velocity = DASH_PANEL_VELOCITY;
  // No cool-down here either; the text supplies the direction of rotation, while the rotation
  // speed is the constant 0.7.
  p.cooldownTime = 0;
  p.availableTime = ObjectTypeTools::getAvailableTime(objectType);
  p.rotationSpeed = DASH_PANEL_ROTATION_SPEED;
  p.direction = ObjectTypeTools::getDashPanelRotationDirection(objectType);
  return p;
}

// Compares exact angles and does not normalise them: 315 gives 30, but -45 gives 20, and 360 gives
// 20 rather than the 40 of angle 0.
double FieldGimmickTools::dashPanelFixedVelocity(lang::Int angle) {
  if (angle == 0) return 40;
  if (angle == 45 || angle == 315) return 30;
  return 20;
}

yk::DashPanelFixedParameters FieldGimmickTools::resolveDashPanelFixed(std::string_view objectType) {
  yk::DashPanelFixedParameters p;
  p.availableTime = ObjectTypeTools::getAvailableTime(objectType);
  p.direction = ObjectTypeTools::getDashPanelFixedDirection(objectType);
  // Needs the direction read just above. A panel at 45 gets speed 30 and one at 90 gets 20, both
  // with the cool-down of 60.
  p.velocity = dashPanelFixedVelocity(p.direction);
  p.cooldownTime = DASH_PANEL_COOLDOWN;
  return p;
}

}  // namespace vavuzav::common::data::quest::battle
