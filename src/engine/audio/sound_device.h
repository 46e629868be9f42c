#pragma once

#include <memory>

#include "engine/audio/i_audio_output.h"

namespace cr {

// The machine's loudspeaker, or null when it has none.
std::unique_ptr<IAudioOutput> OpenSoundDevice();

}  // namespace cr
