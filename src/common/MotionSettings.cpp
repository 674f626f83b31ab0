/*
 * Answers whether motion is reduced by reading the settings store on each call, with a
 * process-wide default for when nothing is stored.
 */
#include "common/MotionSettings.h"

#include "common/Common.h"

#include "engine/base/SettingsStore.h"

namespace {

bool runDefault = false;

} // namespace

bool isReducedMotion() {
    return engine::SettingsStore::instance().getBool(Common::getKeyReducedMotion(), runDefault);
}

void setReducedMotion(bool on) { engine::SettingsStore::instance().setBool(Common::getKeyReducedMotion(), on); }

void setReducedMotionDefault(bool on) { runDefault = on; }
