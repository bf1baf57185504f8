// Renders every score under a content folder into Ogg Vorbis files of the data root:
//   nonaria_audio_gen <content/audio> <data root> [--wav <folder>] [--only <name>]
// music/<name>.score becomes sounds/music/<name>.ogg, sfx/<name>.score sounds/sfx/<name>.ogg.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "audio_files.h"
#include "dsp.h"
#include "mixer.h"
#include "score.h"

namespace fs = std::filesystem;

namespace {

// Quality values handed to writeOggVorbis: effects get 0.5 and music 0.3, chosen per folder in
// main's kinds table.
constexpr float MUSIC_QUALITY = 0.3f;
constexpr float EFFECT_QUALITY = 0.5f;

// Hashes the file stem with 32-bit FNV-1a and clears the top bit, so a given name always yields
// the same non-negative stream serial across runs.
uint32_t serialFor(const std::string& name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h & 0x7fffffff;
}

// Reads the whole file in binary mode; an unopenable path throws, which main catches and turns
// into exit code 2's sibling, exit code 1.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A missing folder gives an empty list rather than an error. Sorting the paths fixes the render
// and report order, since directory_iterator yields entries in no set order.
std::vector<fs::path> scoresIn(const fs::path& folder) {
    std::vector<fs::path> found;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".score") found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

// Steps run parse, render, write Ogg, optionally write WAV, then print levels; the output folder
// is created just before the first write. Duration is frames divided by SAMPLE_RATE, so a buffer
// of twice SAMPLE_RATE frames prints 2.00 s.
void renderOne(const fs::path& source, const fs::path& outFolder, float quality, const std::string& wavFolder) {
    std::string name = source.stem().string();
    synth::Score score = synth::parseScore(readFile(source), source.filename().string());
    synth::StereoBuffer sound = synth::renderScore(score);
    fs::create_directories(outFolder);
    fs::path target = outFolder / (name + ".ogg");
    if (!synth::writeOggVorbis(target.string(), sound, serialFor(name), quality, name))
        throw std::runtime_error("cannot write " + target.string());
    if (!wavFolder.empty()) {
        fs::create_directories(wavFolder);
        synth::writeWav((fs::path(wavFolder) / (name + ".wav")).string(), sound);
    }
    synth::Levels levels = synth::measure(sound);
    std::printf("%-18s %7.2f s  peak %6.2f dB  rms %6.2f dB  dc %+.5f\n", name.c_str(),
                static_cast<double>(sound.frames()) / synth::SAMPLE_RATE, levels.peakDb, levels.rmsDb,
                levels.dcOffset);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <content/audio> <data root> [--wav <folder>] [--only <name>]\n", argv[0]);
        return 2;
    }
    fs::path content = argv[1];
    fs::path root = argv[2];
    std::string wavFolder, only;
    // Options are taken as name/value pairs from the third argument on; an option left without a
    // value fails the loop test and is passed over.
    for (int i = 3; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        if (option == "--wav") wavFolder = argv[i + 1];
        else if (option == "--only") only = argv[i + 1];
        else {
            std::fprintf(stderr, "unknown option %s\n", option.c_str());
            return 2;
        }
    }
    try {
        int rendered = 0;
        // Effects are rendered before music; each row maps a content subfolder to its output
        // folder under the data root and its quality.
        const struct { const char* source; const char* target; float quality; } kinds[] = {
            {"sfx", "sounds/sfx", EFFECT_QUALITY}, {"music", "sounds/music", MUSIC_QUALITY}};
        for (const auto& kind : kinds)
            for (const auto& source : scoresIn(content / kind.source)) {
                // --only compares file stems, so a stem present in both sfx and music renders in
                // both.
                if (!only.empty() && source.stem() != only) continue;
                renderOne(source, root / kind.target, kind.quality, wavFolder);
                ++rendered;
            }
        // Zero renders, from empty folders or an --only that matched nothing, counts as failure.
        if (rendered == 0) throw std::runtime_error("no scores rendered from " + content.string());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nonaria_audio_gen: %s\n", e.what());
        return 1;
    }
    return 0;
}
