#include "wave_file.h"

#include <cmath>
#include <cstdint>
#include <fstream>

namespace cr {

bool WriteWave(const std::filesystem::path& path, const Signal& wave) {
    std::ofstream file(path, std::ios::binary);
    const auto put = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            file.put(static_cast<char>(value >> (8 * i)));
        }
    };
    const auto dataBytes = static_cast<uint32_t>(wave.Samples().size() * 2);
    file << "RIFF";
    put(36 + dataBytes, 4);
    file << "WAVEfmt ";
    put(16, 4);              // size of the format block
    put(1, 2);               // PCM
    put(1, 2);               // channels
    put(SampleRate, 4);      // frames a second
    put(SampleRate * 2, 4);  // bytes a second
    put(2, 2);               // bytes a frame
    put(16, 2);              // bits a sample
    file << "data";
    put(dataBytes, 4);
    for (double sample : wave.Samples()) {
        put(static_cast<uint32_t>(std::lround(sample * INT16_MAX)), 2);
    }
    return file.flush().good();
}

}  // namespace cr
