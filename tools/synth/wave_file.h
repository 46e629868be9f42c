#pragma once

#include <filesystem>

#include "sound_signal.h"

namespace cr {

// Sixteen-bit mono PCM. False when the file cannot be written.
bool WriteWave(const std::filesystem::path& path, const Signal& wave);

}  // namespace cr
