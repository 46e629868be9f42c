/*
 * Works out the length of a WAV file from its first 44 bytes, without reading the samples.
 */
#include "engine/audio/audio_clip.h"

#include <fstream>

#include "engine/content/json.h"

namespace cr {
namespace {

constexpr size_t WaveHeaderBytes = 44;

uint32_t LittleEndian(std::string_view bytes) {
    uint32_t value = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Goes through unsigned char so that bytes from 0x80 up are not taken as negative. The
        // bytes 22 56 00 00, in hex, give 0x5622, or 22050.
        value |= uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    }
    return value;
}

}  // namespace

DESCRIBE(AudioClip) {
    type.LoadedFrom(".wav");
}

void AudioClip::OnLoaded() {
    // Filled with zeros, so a missing or short file fails the checks below. With 88200 bytes of
    // samples at 44100 a second, the length is 2 seconds.
    std::string header(WaveHeaderBytes, '\0');
    std::ifstream(AssetFile(), std::ios::binary).read(header.data(), WaveHeaderBytes);
    const uint32_t bytesPerSecond = LittleEndian(header.substr(28, 4));
    if (header.substr(8, 4) != "WAVE" || header.substr(36, 4) != "data" || bytesPerSecond == 0) {
        throw ContentError(AssetFile().string() + ": not a plain WAV file");
    }
    _length = static_cast<float>(LittleEndian(header.substr(40, 4))) / static_cast<float>(bytesPerSecond);
}

}  // namespace cr
