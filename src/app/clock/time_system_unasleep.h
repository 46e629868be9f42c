#pragma once

#include "app/clock/base_get_date_time.h"

namespace cr {

// A known time, with the reading that the machine's boot clock had then.
struct DateTimeUnasleepData {
    cr::DateTime DateTime;
    double Unasleep = 0;
    std::string BootId;  // empty when unknown
};

// Adds the machine's running time to a saved anchor, which setting the wall clock cannot fool. A reboot voids it.
class TimeSystemUnasleep : public BaseGetDateTime {
public:
    // A result well before the last quit betrays a reboot too.
    explicit TimeSystemUnasleep(cr::DateTime lastQuit) : BaseGetDateTime("System Unasleep"), _lastQuit(lastQuit) {}

    void TryUpdateDateTime() override;
    std::string GetDataForSave(cr::DateTime now) override;
    void SetDataForSave(const std::string& text) override;

    // Seconds since the machine was switched on.
    static double GetTimeUnasleep();

private:
    cr::DateTime _lastQuit;
    DateTimeUnasleepData _anchor;
};

}  // namespace cr
