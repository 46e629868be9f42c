/*
 * Works out the time from a saved pair of time and uptime. SetDataForSave brings back the pair
 * that GetDataForSave took in an earlier run, and TryUpdateDateTime adds the uptime gained since,
 * or fails when the pair cannot be used.
 */
#include "app/clock/time_system_unasleep.h"

#include "engine/core/guarded.h"
#include "engine/frame/engine.h"
#include "engine/host/host.h"

namespace cr {

double TimeSystemUnasleep::GetTimeUnasleep() {
    return Engine::Current().GetHost().TimeSinceBoot().TotalSeconds();
}

void TimeSystemUnasleep::TryUpdateDateTime() {
    constexpr double toleratedLag = 60;
    const double uptime = GetTimeUnasleep();
    // An anchor of 12:00 at uptime 1000 gives 13:00 at uptime 4600.
    const cr::DateTime result = _anchor.DateTime.AddSeconds(uptime - _anchor.Unasleep);
    const bool hasAnchor = _anchor.DateTime != cr::DateTime::Min() && _anchor.Unasleep >= 0;
    const bool isOtherBoot = !_anchor.BootId.empty() && _anchor.BootId != Engine::Current().GetHost().BootId();
    // With that anchor and a last quit at 15:00, 13:00 is over a minute too early: a reboot shows
    // even though the uptime has passed 1000 again.
    const bool hasRebooted = isOtherBoot || uptime < _anchor.Unasleep || result.AddSeconds(toleratedLag) < _lastQuit;
    if (uptime <= 0 || !hasAnchor || hasRebooted) {
        OnFailTimeUpdate.Invoke();
        return;
    }
    DateTime = result;
    OnSuccessTimeUpdate.Invoke();
}

std::string TimeSystemUnasleep::GetDataForSave(cr::DateTime now) {
    _anchor = {now, GetTimeUnasleep(), Engine::Current().GetHost().BootId()};
    const Json::Members fields{
        {"DateTime", now.ToString()}, {"Unasleep", _anchor.Unasleep}, {"BootId", _anchor.BootId}};
    return Json(fields).Dump();
}

void TimeSystemUnasleep::SetDataForSave(const std::string& text) {
    _anchor = {};
    Guarded(this, [&] {
        const Json json = Json::Parse(text);
        const auto time = cr::DateTime::Parse(json.At("DateTime").AsString());
        Require(time.has_value(), "The saved time anchor has no date");
        const Json* bootId = json.Find("BootId");
        // Assigned only once all fields are read, so a text that throws halfway leaves the cleared
        // anchor. An empty BootId skips the comparison of boots.
        _anchor = {time->ToUniversalTime(), json.At("Unasleep").AsNumber(), bootId ? bootId->AsString() : ""};
    });
}

}  // namespace cr
