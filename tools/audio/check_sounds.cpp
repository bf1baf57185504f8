// Checks the data root's sound list: every id the game asks for is listed, and every file
// it names exists and decodes as Ogg Vorbis without clipping.
//   nonaria_check_sounds <data root>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr double MIN_LEVEL_TRACK_SECONDS = 60.0;
constexpr size_t MIN_DISTINCT_LEVEL_TRACKS = 8;

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// Only the shape the sound list uses: nested "name {" groups and one-value "key = value" lines.
std::map<std::string, std::string> readEntries(const fs::path& path) {
    std::map<std::string, std::string> entries;
    std::ifstream in(path);
    std::vector<std::string> groups;
    std::string line;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty()) continue;
        if (line.back() == '{') {
            groups.push_back(lower(trim(line.substr(0, line.size() - 1))));
        } else if (line == "}") {
            if (!groups.empty()) groups.pop_back();
        } else if (auto eq = line.find('='); eq != std::string::npos) {
            std::string key;
            for (const auto& g : groups) key += g + "::";
            std::string value = trim(line.substr(eq + 1));
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
            entries[key + lower(trim(line.substr(0, eq)))] = value;
        }
    }
    return entries;
}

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
    explicit Checker(const fs::path& root) : root_(root), entries_(readEntries(root / "data" / "globalSnd.dat")) {}

    int run() {
        if (entries_.empty()) fail("data/globalSnd.dat is missing or empty");
        auto music = list("music", "musics");
        auto sounds = list("snd", "sounds");
        for (const char* id : {"click", "good", "wrong", "win", "lose", "hint", "show-number", "hint-load",
                               "unlock", "piorun0", "piorun1"})
            require(sounds, id);
        for (const char* id : {"title", "intro", "outro"}) require(music, id);
        std::set<std::string> levelFiles;
        for (int n = 1; n <= 10; ++n)
            for (int k = 0; k <= (n == 1 ? 2 : 1); ++k) {
                std::string id = "background-" + std::to_string(n) + "_" + std::to_string(k);
                if (!require(music, id)) continue;
                const Item& item = music.at(id);
                if (!item.playable) continue;
                levelFiles.insert(item.url);
                if (item.seconds < MIN_LEVEL_TRACK_SECONDS)
                    fail(id + " lasts " + std::to_string(item.seconds) + " s, shorter than a minute");
                if (!item.loops) fail(id + " does not loop");
            }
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

    std::map<std::string, Item> list(const std::string& word, const std::string& countKey) {
        std::map<std::string, Item> items;
        int count = std::atoi(get("globalsnd::" + countKey).c_str());
        if (count <= 0) fail("globalSnd::" + countKey + " is not a positive count");
        for (int i = 1; i <= count; ++i) {
            std::string group = "globalsnd::" + word + std::to_string(i) + "::";
            std::string id = lower(get(group + "id"));
            Item item;
            item.url = get(group + "url");
            item.loops = std::atoi(get(group + "loop").c_str()) == 1;
            if (id.empty() || item.url.empty()) {
                fail(word + std::to_string(i) + " lacks an id or a url");
                continue;
            }
            if (items.count(id)) fail("id " + id + " is listed twice");
            fs::path file = root_ / item.url;
            if (!fs::is_regular_file(file)) {
                fail("NO FILE: " + item.url + " (" + id + ")");
            } else {
                auto cached = decoded_.find(item.url);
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

    std::string get(const std::string& key) const {
        auto it = entries_.find(key);
        return it == entries_.end() ? "" : it->second;
    }

    void fail(const std::string& message) {
        std::fprintf(stderr, "sound check: %s\n", message.c_str());
        ++failures_;
    }

    fs::path root_;
    std::map<std::string, std::string> entries_;
    std::map<std::string, Decoded> decoded_;  // by url
    int failures_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data root>\n", argv[0]);
        return 2;
    }
    return Checker(argv[1]).run();
}
