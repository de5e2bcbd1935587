/*
 * Keeps one roster for each of the two component types; a component joins when enabled and leaves
 * when disabled, so all() lists the live ones.
 */
#include "platform/render/light.h"

namespace {
Roster<Daylight> daylights;
Roster<Light> lights;
}  // namespace

const Roster<Daylight>& Daylight::all() { return daylights; }
void Daylight::on_enable() { daylights.add(*this); }
void Daylight::on_disable() { daylights.remove(*this); }

const Roster<Light>& Light::all() { return lights; }
void Light::on_enable() { lights.add(*this); }
void Light::on_disable() { lights.remove(*this); }
