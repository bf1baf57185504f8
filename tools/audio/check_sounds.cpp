// Checks the data root's sound list: every id the game asks for is listed, and every file
// it names exists and decodes as Ogg Vorbis without clipping.
//   nonaria_check_sounds <data root>
#include <vorbis/vorbisfile.h>

#include "audio/sound_list.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr double MIN_LEVEL_TRACK_SECONDS = 60.0;
constexpr size_t MIN_DISTINCT_LEVEL_TRACKS = 8;

// The cast to unsigned char keeps std::tolower defined for bytes above 127.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The result of decoding one file, cached by url; uses counts the ids that name the file, so its
// faults are reported only once.
struct Decoded {
    bool ok = false;
    std::string error;
    double seconds = 0.0;
    long clipped = 0;
    int uses = 0;
};

Decoded decode(const fs::path& path) {
    Decoded result;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        result.error = "not an Ogg Vorbis file";
        return result;
    }
    vorbis_info* info = ov_info(&file, -1);
    long frames = 0;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // The result is the number of frames per channel just read, 0 at the end of the file and
        // negative on a decoding error.
        long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n == 0) break;
        if (n < 0) {
            result.error = "decoding error " + std::to_string(n);
            ov_clear(&file);
            return result;
        }
        for (int c = 0; c < info->channels; ++c)
            for (long i = 0; i < n; ++i)
                if (std::fabs(pcm[c][i]) >= 1.0f) ++result.clipped;
        frames += n;
    }
    result.seconds = static_cast<double>(frames) / info->rate;
    result.ok = frames > 0;
    if (!result.ok) result.error = "no samples";
    ov_clear(&file);
    return result;
}

class Checker {
public:
    // The sound list is read once, from data/globalSnd.dat under the data root.
    explicit Checker(const fs::path& root) : root_(root), list_(readSoundList((root / "data" / "globalSnd.dat").string())) {}

    // Every problem is reported and counted rather than stopping the check, so one run lists them
    // all; the exit status is 0 only when none were found.
    int run() {
        // An empty list is reported here and again by list() for each empty group.
        if (list_.musics.empty() && list_.sounds.empty()) fail("data/globalSnd.dat is missing or empty");
        auto music = list(list_.musics, "music", "musics");
        auto sounds = list(list_.sounds, "snd", "sounds");
        for (const char* id : {"click", "good", "wrong", "win", "lose", "hint", "show-number", "hint-load",
                               "unlock", "piorun0", "piorun1"})
            require(sounds, id);
        for (const char* id : {"title", "intro", "outro"}) require(music, id);
        std::set<std::string> levelFiles;
        // Ten levels with two tracks each, except level 1 with three, give 21 required background
        // ids.
        for (int n = 1; n <= 10; ++n)
            for (int k = 0; k <= (n == 1 ? 2 : 1); ++k) {
                std::string id = "background-" + std::to_string(n) + "_" + std::to_string(k);
                if (!require(music, id)) continue;
                const Item& item = music.at(id);
                // Unplayable files were already reported by list(), so they skip the length and
                // loop checks and do not count as distinct tracks.
                if (!item.playable) continue;
                levelFiles.insert(item.url);
                if (item.seconds < MIN_LEVEL_TRACK_SECONDS)
                    fail(id + " lasts " + std::to_string(item.seconds) + " s, shorter than a minute");
                if (!item.loops) fail(id + " does not loop");
            }
        // Tracks are told apart by url, so ids that share a file count once.
        if (levelFiles.size() < MIN_DISTINCT_LEVEL_TRACKS)
            fail("only " + std::to_string(levelFiles.size()) + " distinct level tracks");
        std::printf("%zu music tracks, %zu effects, %zu distinct level tracks, %d problem(s)\n", music.size(),
                    sounds.size(), levelFiles.size(), failures_);
        return failures_ == 0 ? 0 : 1;
    }

private:
    struct Item {
        std::string url;
        double seconds = 0.0;
        bool loops = false;
        bool playable = false;  // its faults, if any, are already reported
    };

    // Builds the id-to-item map for one group; ids are lowercased, so the lowercase ids that run()
    // asks for match whatever case the list uses.
    std::map<std::string, Item> list(const std::vector<TSoundListEntry>& entries, const std::string& word,
                                     const std::string& countKey) {
        std::map<std::string, Item> items;
        if (entries.empty()) fail("globalSnd::" + countKey + " is not a positive count");
        for (std::size_t n = 0; n < entries.size(); ++n) {
            // Entries are numbered from 1 in messages.
            const std::string i = std::to_string(n + 1);
            std::string id = lower(entries[n].id);
            Item item;
            item.url = entries[n].file;
            item.loops = entries[n].loop == 1;
            if (id.empty() || item.url.empty()) {
                fail(word + i + " lacks an id or a url");
                continue;
            }
            // A duplicate is reported, and the emplace below keeps the first entry for that id.
            if (items.count(id)) fail("id " + id + " is listed twice");
            fs::path file = root_ / item.url;
            // A missing file leaves the item unplayable with zero seconds.
            if (!fs::is_regular_file(file)) {
                fail("NO FILE: " + item.url + " (" + id + ")");
            } else {
                auto cached = decoded_.find(item.url);
                // Each url is decoded at most once, however many ids or groups name it.
                if (cached == decoded_.end()) cached = decoded_.emplace(item.url, decode(file)).first;
                Decoded& d = cached->second;
                bool firstUse = d.uses++ == 0;  // one report per file, however many ids share it
                if (!d.ok && firstUse) fail(item.url + ": " + d.error);
                if (d.clipped > 0 && firstUse) fail(item.url + ": " + std::to_string(d.clipped) + " clipped samples");
                item.seconds = d.seconds;
                item.playable = d.ok;
            }
            items.emplace(id, item);
        }
        return items;
    }

    bool require(const std::map<std::string, Item>& items, const std::string& id) {
        if (items.count(id)) return true;
        fail("no entry for id " + id);
        return false;
    }

    void fail(const std::string& message) {
        std::fprintf(stderr, "sound check: %s\n", message.c_str());
        ++failures_;
    }

    fs::path root_;
    TSoundList list_;
    std::map<std::string, Decoded> decoded_;  // by url
    int failures_ = 0;
};

}  // namespace

// Exit status 2 marks wrong usage, kept apart from the 1 that run() returns when problems were
// found.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data root>\n", argv[0]);
        return 2;
    }
    return Checker(argv[1]).run();
}
