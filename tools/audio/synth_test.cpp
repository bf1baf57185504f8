/*
 * Checks the score parser's error messages, the theory helpers, the arranger, the mixer's loop and
 * mastering behaviour, and Ogg Vorbis output. Most tests parse the shared LOOPING_SCORE text and
 * then change a few Score fields before rendering.
 */
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "arranger.h"
#include "audio_files.h"
#include "dsp.h"
#include "mixer.h"
#include "score.h"
#include "theory.h"

namespace {

using namespace synth;

// Two bars of 4/4 at 120 beats per minute, so 4 seconds long. The pattern is defined after the
// section that uses it. Its 8 one-per-beat tokens rest through bar 1 and hold the chord through
// bar 2, over the vmaj chord.
const char* LOOPING_SCORE = R"(
tempo 120
key A minor
reverb 0.8 0.4
voice pad pad octave 3 gain 0.5 reverb 0.5 legato 1
voice keys epiano octave 4 gain 0.4 reverb 0.3
section a bars 2
  chords i vmaj
  keys melody | 1 - 3 - 5 - #7, - | 2 - - - - - #7, - |
  pad pattern long
end
pattern long per-beat 1
  . . . . c - - -
end
form a
)";

// Returns the empty string when the source parses without error.
std::string errorOf(const std::string& source) {
    try {
        parseScore(source, "test.score");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(ScoreParser, ReportsFaultsWithTheirLine) {
    const std::string head = "tempo 100\nvoice lead flute\n";
    const struct {
        std::string body;
        std::string expected;
    } cases[] = {
        {"section a\n chords I\n lead melody | 1 2 3 |\nend\nform a\n", "test.score:5: bar 1 has 3 steps, expected 8"},
        {"section a\n chords I\n lead melody 1 2 3 4 5 6 7 8 |\nend\nform a\n", "test.score:5: unknown part setting '1'"},
        {"section a\n chords I\n lead melody\n 1 2 3 4 5 6 7 8 |\nend\nform a\n", "test.score:6: unknown voice '1'"},
        {"section a\n chords I\n lead melody | 1 2 3 4 5 6 7 8\nend\nform a\n", "test.score:5: melody must end with '|'"},
        {"section a\n chords I\n lead melody | 1 2 3 4 5 6 7 x |\nend\nform a\n", "test.score:5: bad melody step 'x'"},
        {"section a\n chords I\n bass pattern p\nend\nform a\n", "test.score:5: unknown voice 'bass'"},
        {"section a\n chords I IX\nend\nform a\n", "test.score:4: bad chord 'IX'"},
        {"section a\n chords I\n lead pattern nowhere\nend\nform a\n", "test.score:5: unknown pattern 'nowhere'"},
        {"section a\n chords I\nend\nform a b\n", "test.score:6: form names unknown section 'b'"},
        {"section a\n chords I\n", "missing 'end'"},
        {"voice drum banjo\n", "test.score:3: unknown instrument 'banjo'"},
        {"tempo fast\n", "test.score:3: 'fast' is not a number"},
        {"key H major\n", "test.score:3: unknown key 'H'"},
        {"section a bars 0\n", "test.score:3: bars out of range"},
        {"pattern p\nend\n", "test.score:4: empty pattern"},
        {"section a\n chords I\nend\n", "no 'form' line"},
    };
    // A substring match lets cases without a line number, such as "missing 'end'", still pass.
    for (const auto& c : cases) EXPECT_NE(errorOf(head + c.body).find(c.expected), std::string::npos)
        << "source:\n" << c.body << "error: " << errorOf(head + c.body);
}

// In bar 1, "1 - 3 - 5 - #7, -", index 6 is "#7,". That shows the '#' stayed part of the token
// instead of starting a comment.
TEST(ScoreParser, LoneHashIsACommentButHashBeforeANumberRaisesIt) {
    Score s = parseScore(LOOPING_SCORE, "loop.score");
    ASSERT_EQ(s.sections.size(), 1u);
    const auto& bars = s.sections[0].parts[0].bars;
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0][6], "#7,");
    EXPECT_EQ(errorOf(std::string(LOOPING_SCORE) + "# a comment line\ntempo 90 # and a trailing one\n"), "");
}

// Steps outside 0..6 wrap by octaves of 12 semitones. Step 9 is step 2 plus 12, giving 15, and
// step -8 is step 6 two octaves down, giving 10 - 24 = -14.
TEST(Theory, ScaleStepsInEveryOctave) {
    const auto minor = scaleFor("minor");
    const struct { int step, semitones; } cases[] = {{0, 0}, {2, 3}, {6, 10}, {7, 12}, {9, 15}, {-1, -2}, {-7, -12}, {-8, -14}};
    for (const auto& c : cases) EXPECT_EQ(stepSemitones(minor, c.step), c.semitones) << "step " << c.step;
}

// Case is ignored, so "IV" and "iv" both give root 3. "VIII" and "V9" have suffixes the parser
// does not accept.
TEST(Theory, ChordTokens) {
    Chord c;
    ASSERT_TRUE(parseChord("vmaj7", c));
    EXPECT_EQ(c.root, 4);
    EXPECT_TRUE(c.major);
    EXPECT_TRUE(c.seventh);
    ASSERT_TRUE(parseChord("IVsus4", c));
    EXPECT_EQ(c.root, 3);
    EXPECT_EQ(chordSteps(c), (std::vector<int>{0, 3, 4}));
    ASSERT_TRUE(parseChord("vii", c));
    EXPECT_EQ(c.root, 6);
    EXPECT_FALSE(parseChord("VIII", c));
    EXPECT_FALSE(parseChord("V9", c));
}

TEST(Arranger, RaisedDominantOfAMinorKeyHasAMajorThird) {
    Score s = parseScore(LOOPING_SCORE, "loop.score");
    std::vector<int> padPitches;
    for (const auto& e : arrange(s))
        if (s.voices[e.voice].name == "pad") padPitches.push_back(static_cast<int>(e.midi));
    // The pad's chord starts in the second bar, over E major in A minor: E, G sharp, B below the tonic.
    std::sort(padPitches.begin(), padPitches.end());
    EXPECT_EQ(padPitches, (std::vector<int>{52, 56, 59}));
}

// The buffer length equals the score length exactly, with no added tail. The RMS of the first 64
// samples must reach a tenth of the overall RMS, and the jump from the last sample to the first
// must stay under three times the mean step between neighbouring samples.
TEST(Mixer, LoopEndFlowsIntoItsStart) {
    Score s = parseScore(LOOPING_SCORE, "loop.score");
    StereoBuffer sound = renderScore(s);
    ASSERT_EQ(sound.frames(), static_cast<size_t>(std::llround(s.lengthSeconds() * SAMPLE_RATE)));
    // The pad's release and the room ring on past the loop point, so they sound at the start
    // and the first sample continues the last one.
    double typicalStep = 0.0, energy = 0.0, startEnergy = 0.0;
    const size_t start = 64;
    for (size_t i = 1; i < sound.frames(); ++i) typicalStep += std::fabs(sound.left[i] - sound.left[i - 1]);
    typicalStep /= static_cast<double>(sound.frames() - 1);
    for (size_t i = 0; i < sound.frames(); ++i) energy += sound.left[i] * sound.left[i];
    for (size_t i = 0; i < start; ++i) startEnergy += sound.left[i] * sound.left[i];
    EXPECT_GT(std::sqrt(startEnergy / start), 0.1 * std::sqrt(energy / sound.frames()));
    EXPECT_LT(std::fabs(sound.left[0] - sound.left.back()), 3.0 * typicalStep);
    EXPECT_LT(std::fabs(sound.right[0] - sound.right.back()), 3.0 * typicalStep);
}

// An RMS target of 0 dB cannot be met under a -6 dB peak, so the peak must land on -6 dB within
// 0.01 and the DC offset must stay small.
TEST(Mixer, MasteringKeepsBelowTheCeilingWithoutOffset) {
    Score s = parseScore(LOOPING_SCORE, "loop.score");
    s.peakDb = -6.0;
    s.rmsDb = 0.0;  // asks for more than the peak allows
    Levels levels = measure(renderScore(s));
    EXPECT_NEAR(levels.peakDb, -6.0, 0.01);
    EXPECT_LT(std::fabs(levels.dcOffset), 1e-3);
}

// Even with a 30-second tail, the render must end less than 10 seconds after the score and finish
// on an exact zero in both channels.
TEST(Mixer, EffectEndsSoonAfterItsLastSoundAndFadesToSilence) {
    Score s = parseScore(LOOPING_SCORE, "loop.score");
    s.loop = false;
    s.tail = 30.0;
    StereoBuffer sound = renderScore(s);
    EXPECT_LT(sound.frames(), static_cast<size_t>((s.lengthSeconds() + 10.0) * SAMPLE_RATE));
    EXPECT_EQ(sound.left.back(), 0.0f);
    EXPECT_EQ(sound.right.back(), 0.0f);
}

// Reads the file as raw bytes so the comparison sees exactly what was written.
std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Two separate renders written with the same arguments must give identical files. Decoding one of
// them must then show 2 channels and the same number of frames as the rendered buffer. The process
// id keeps parallel test runs out of each other's directory.
TEST(OggVorbis, SameSoundSameBytesAndEveryFrameComesBack) {
    Score s = parseScore(LOOPING_SCORE, "loop.score");
    StereoBuffer sound = renderScore(s);
    auto dir = std::filesystem::temp_directory_path() / ("synth_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto a = dir / "a.ogg", b = dir / "b.ogg";
    ASSERT_TRUE(writeOggVorbis(a.string(), sound, 1234, 0.3f, "loop"));
    ASSERT_TRUE(writeOggVorbis(b.string(), renderScore(s), 1234, 0.3f, "loop"));
    EXPECT_EQ(readAll(a), readAll(b));

    OggVorbis_File file;
    ASSERT_EQ(ov_fopen(a.c_str(), &file), 0);
    EXPECT_EQ(ov_info(&file, -1)->channels, 2);
    EXPECT_EQ(ov_pcm_total(&file, -1), static_cast<ogg_int64_t>(sound.frames()));
    ov_clear(&file);
    std::filesystem::remove_all(dir);
}

}  // namespace
