// Synthesises every sound of the game: synth content/sounds
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "recipes.h"
#include "wave_file.h"

namespace cr {
namespace {

// Runs the sounds in order and stops at the first that fails to write, leaving the files before it
// in place.
bool Export(const std::filesystem::path& folder, std::vector<Sound> sounds, bool looped) {
    for (Sound& sound : sounds) {
        // A loop skips this because trimming also shortens and fades the signal, which would break
        // its seam. The high-pass goes first so that a constant offset cannot hold the tail above
        // the trimming floor.
        if (!looped) {
            sound.Wave.HighPass(Steady(30)).TrimSilence();
        }
        // Comes last, since filtering and fading change the peak.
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
