// Synthesises every sound of the game: synth content/sounds
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "recipes.h"

namespace cr {
namespace {

// Sixteen-bit mono PCM.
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

bool Export(const std::filesystem::path& folder, std::vector<Sound> sounds, bool looped) {
    for (Sound& sound : sounds) {
        if (!looped) {
            sound.Wave.HighPass(Steady(30)).TrimSilence();
        }
        sound.Wave.Normalize(sound.Peak);
        const std::filesystem::path path = folder / (sound.Name + ".wav");
        if (!WriteWave(path, sound.Wave)) {
            std::fprintf(stderr, "Cannot write %s\n", path.c_str());
            return false;
        }
        std::printf("%-16s %6.2f s %6.1f dB\n", sound.Name.c_str(), sound.Wave.Seconds(),
                    20 * std::log10(sound.Wave.Loudness()));
    }
    return true;
}

}  // namespace
}  // namespace cr

int main(int argc, char** argv) {
    using namespace cr;
    if (argc != 2) {
        std::fputs("Usage: synth FOLDER\n", stderr);
        return 2;
    }
    const bool written = Export(argv[1], InterfaceSounds(), false) && Export(argv[1], StreetSounds(), false) &&
                         Export(argv[1], LoopedSounds(), true);
    return written ? 0 : 1;
}
