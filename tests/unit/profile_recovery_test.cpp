// Damaged profile files: what is read of them, the backup, the copy kept aside, and the
// player's identity, which is the folder.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "quest/profile_list.h"
#include "quest_fixture.h"
#include "resources/rcm_file.h"

using questtest::QuestTest;

namespace {

// Ann at Picross stage 2 with five level records (one with its best results), and one Fill
// stage record.
std::string annProfileDat() {
  // Stage 1 holds two level records and stage 2 holds three, so levelRecords gives 2 + 3 = 5. The
  // Fill stage declares levels = 0 and adds none. Only stage 1's first level line carries results
  // other than -1.
  return "profile {\n\n"
         "\tdata {\n\t\tname = \"ANN\"\n\t\ttryb = 1\n\t\tgameType = \"NORMAL\"\n"
         "\t\tactLevelId_Picross = 2\n\t\tactStageId_Picross = 2\n\t\tactLevelId_Fill = 1\n\t\tactStageId_Fill = 0\n"
         "\t\ttrybPicrossEnd = 0\n\t\ttrybFillEnd = 0\n\t\tscreenPicross = \"STAGE-SCREEN\"\n\t\tscreenFill = \"\"\n"
         "\t\ttool = 0\n\t}\n\n"
         "\tstagesPicross {\n\t\ti = 2\n"
         "\t\tstage1 {\n\t\t\tid = 1\n\t\t\tplayed = 1\n\t\t\tunlocked = 0\n\t\t\tlevels = 2\n\t\t\tunlockShow = 1\n"
         "\t\t\tstoryRead = 1\n\t\t\tlevel1 = 1, 1, 1, 75, 2, 640\n\t\t\tlevel2 = 2, 1, 1, -1, -1, -1\n\t\t}\n\n"
         "\t\tstage2 {\n\t\t\tid = 2\n\t\t\tplayed = 0\n\t\t\tunlocked = 1\n\t\t\tlevels = 3\n\t\t\tunlockShow = 1\n"
         "\t\t\tstoryRead = 0\n\t\t\tlevel1 = 1, 1, 1, -1, -1, -1\n\t\t\tlevel2 = 2, 1, 1, -1, -1, -1\n\t\t\tlevel3 = 3, 0, 1, -1, -1, -1\n\t\t}\n\n"
         "\t}\n\n"
         "\tstagesFill {\n\t\ti = 1\n"
         "\t\tstage1 {\n\t\t\tid = 1\n\t\t\tplayed = 0\n\t\t\tunlocked = 1\n\t\t\tlevels = 0\n\t\t\tunlockShow = 0\n"
         "\t\t\tstoryRead = 0\n\t\t}\n\n"
         "\t}\n\n"
         "\ttutorial {\n\t\ti = 0\n\t}\n\n"
         "}\n\n";
}

// Folder of Ann's profile. TheFolderNamesThePlayer expects a profile loaded from this folder to be
// named ANN, whatever its file says.
constexpr const char* kAnn = "65_78_78";

// Counts level records over both stage lists together, so a loss in either group lowers the total;
// for annProfileDat the total is 5.
int levelRecords(const TProfile& profile) {
  int records = 0;
  for (const auto* stages : {&profile.stagesPicross, &profile.stagesFill})
    for (const TProfileStagePtr& stage : *stages) records += static_cast<int>(stage->levels.size());
  return records;
}

}  // namespace

class ProfileRecoveryTest : public QuestTest {
 protected:
  // All paths are taken relative to the context's profiles folder, so each test touches only files
  // under it.
  std::string file(const std::string& relative) const { return context.profilesFolder + "/" + relative; }
  void write(const std::string& relative, const std::string& bytes) const {
    // Creates the player folder first, because the cases write into a folder that remove_all has
    // just deleted.
    std::filesystem::create_directories(std::filesystem::path(file(relative)).parent_path());
    // The stream is binary and truncating, so the file holds exactly the given bytes, the empty
    // case included, with no newline translation.
    std::ofstream(file(relative), std::ios::binary | std::ios::trunc) << bytes;
  }
  std::string read(const std::string& relative) const {
    std::ifstream in(file(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool exists(const std::string& relative) const { return std::filesystem::exists(file(relative)); }
  // Loader output on stdout is captured and thrown away so it stays out of the test log; the
  // folder defaults to Ann's.
  TProfilePtr load(const std::string& folder = kAnn) {
    testing::internal::CaptureStdout();
    auto profile = LoadProfile(file(folder + "/profile.dat"), &context);
    testing::internal::GetCapturedStdout();
    return profile;
  }
};

TEST_F(ProfileRecoveryTest, ADamagedFileKeepsWhatCanBeReadAndIsCopiedAsideBeforeTheNextSave) {
  const std::string whole = annProfileDat();
  // Keeps the file whole up to the Fill group, then opens 100 groups that never close. Both
  // Picross stages survive, which is why five records are expected below.
  std::string tooDeep = whole.substr(0, whole.find("\tstagesFill"));
  for (int i = 0; i < 100; ++i) tooDeep += "{";
  // The expected counts follow from each cut. Cutting before stage 2's level2 line leaves stage
  // 1's two records plus stage 2's level1, so 3. The last three cases are not read at all and
  // expect MISSING, no records and stage 0.
  struct Case {
    const char* what;
    std::string bytes;
    ProfileLoad how;
    int levelRecords;  // at least
    int stage;         // Picross stage read back
  } cases[] = {
      {"three bytes cut off the end", whole.substr(0, whole.size() - 3), ProfileLoad::RECOVERED, 5, 2},
      {"cut in the second stage", whole.substr(0, whole.find("level2 = 2, 1, 1, -1, -1, -1\n\t\t\tlevel3")), ProfileLoad::RECOVERED, 3, 2},
      {"a stray quote", whole.substr(0, 40) + "\"" + whole.substr(40), ProfileLoad::RECOVERED, 5, 2},
      {"junk at the end", whole + "\x01\x02 }}}} {{ junk", ProfileLoad::RECOVERED, 5, 2},
      {"groups nested too deep", tooDeep, ProfileLoad::RECOVERED, 5, 2},
      {"junk in place of the file", "\x7f" "ELF\x02\x01\x01 {{{", ProfileLoad::MISSING, 0, 0},
      {"an empty file", "", ProfileLoad::MISSING, 0, 0},
      {"a file larger than any save", whole + std::string(RCM_MAX_BYTES, ' '), ProfileLoad::MISSING, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the folder so that the profile.dat and .damaged copy saved by the previous case
    // cannot affect this one.
    std::filesystem::remove_all(file(kAnn));
    write(std::string(kAnn) + "/profile.dat", c.bytes);
    auto loaded = load();
    EXPECT_EQ(loaded->howLoaded(), c.how);
    EXPECT_GE(levelRecords(*loaded), c.levelRecords);
    EXPECT_EQ(loaded->actStageId_Picross, c.stage);
    // Whatever the file lost, the folder still says who the player is.
    EXPECT_EQ(loaded->name, "ANN");
    // The path of the copy kept aside is known at load time, even for a file read as MISSING.
    EXPECT_EQ(loaded->damagedCopy(), file(std::string(kAnn) + "/profile.dat.damaged"));
    ASSERT_TRUE(loaded->Save());
    // After Save, the .damaged file holds exactly the bytes the case wrote, so the damaged
    // original survives the overwrite.
    EXPECT_EQ(read(std::string(kAnn) + "/profile.dat.damaged"), c.bytes);
    // The newly written file parses as a whole RCM file, not just well enough for recovery.
    EXPECT_EQ(loadRCMFile(file(std::string(kAnn) + "/profile.dat"))->_status, RcmStatus::READ);
    auto again = load();
    EXPECT_EQ(again->howLoaded(), ProfileLoad::WHOLE);
    // Reading the saved file back gives the same count, so Save wrote out everything recovery had
    // kept.
    EXPECT_EQ(levelRecords(*again), levelRecords(*loaded));
  }
}

TEST_F(ProfileRecoveryTest, TheBackupIsReadWhenItHoldsAtLeastWhatTheDamagedFileStillHas) {
  write(std::string(kAnn) + "/profile.dat", annProfileDat());
  // Saving a profile that was read whole writes the backup with the same bytes, which the next
  // line checks.
  ASSERT_TRUE(load()->Save());  // writes the backup beside it
  EXPECT_EQ(read(std::string(kAnn) + "/profile.dat.bak"), annProfileDat());
  const std::string bak = std::string(kAnn) + "/profile.dat.bak", dat = std::string(kAnn) + "/profile.dat";

  // A backup is used only when it holds at least as many records as the damaged file. A backup
  // with just a name loses to a file missing three bytes, and when both are damaged the file's
  // remains are kept, with no records.
  struct Case {
    const char* what;
    std::function<void()> damage;
    ProfileLoad how;
    int levelRecords;
  } cases[] = {
      {"cut in half", [&] { write(dat, annProfileDat().substr(0, annProfileDat().size() / 2)); }, ProfileLoad::RESTORED, 5},
      {"gone", [&] { std::filesystem::remove(file(dat)); }, ProfileLoad::RESTORED, 5},
      {"a dangling link", [&] { std::filesystem::remove(file(dat)); std::filesystem::create_symlink(file("nowhere"), file(dat)); },
       ProfileLoad::RESTORED, 5},
      {"a backup that holds less than the damaged file",
       [&] {
         write(bak, "profile {\n\tdata {\n\t\tname = \"ANN\"\n\t}\n}\n");
         write(dat, annProfileDat().substr(0, annProfileDat().size() - 3));
       },
       ProfileLoad::RECOVERED, 5},
      {"a damaged backup", [&] { write(bak, "profile {\n"); write(dat, "profile {\n\tdata {\n"); }, ProfileLoad::RECOVERED, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both files are restored before each damage, because earlier cases overwrite the backup or
    // replace the file.
    write(dat, annProfileDat());
    write(bak, annProfileDat());
    c.damage();
    auto loaded = load();
    EXPECT_EQ(loaded->howLoaded(), c.how);
    EXPECT_EQ(levelRecords(*loaded), c.levelRecords);
    EXPECT_EQ(loaded->name, "ANN");
    // Removes the file or the dangling symlink the case left, so the next write at this path makes
    // a regular file.
    std::filesystem::remove(file(dat));
  }
}

// The folder is the player: a name the file lost, that another player has, or that no folder
// could hold, is read from the folder; a folder name no typed name gives leaves the name be.
TEST_F(ProfileRecoveryTest, TheFolderNamesThePlayer) {
  // Each case writes a file holding only a name and checks which name the loader keeps for the
  // folder.
  struct Case {
    const char* folder;
    std::string nameInFile, name;
  } cases[] = {
      {kAnn, "", "ANN"},
      {kAnn, "BOB", "ANN"},
      {kAnn, std::string(10000, 'A'), "ANN"},
      {"65_65_65_65_65_65_65_65_65_65_65_65_65_65_65_65_65_65_65_65", "", "AAAAAAAAAAAAAAA"},  // cut to 15
      {"90_322_55357_56832", "", "Z\xc5\x82\xf0\x9f\x98\x80"},                                // two bytes, a surrogate pair
      {"2", "Ann", "Ann"},                                                                     // a control character
      {"34", "Ann", "Ann"},                                                                    // a quote cannot be written
      {"55357", "Ann", "Ann"},                                                                 // half a surrogate pair
      {"065_78", "", ""},                                                                      // GetId writes no leading zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    write(std::string(c.folder) + "/profile.dat", "profile {\n\tdata {\n\t\tname = \"" + c.nameInFile + "\"\n\t}\n}\n");
    EXPECT_EQ(load(c.folder)->name, c.name);
  }
  // profileId maps that name to the folder of the fifth case, so name and folder convert in both
  // directions.
  EXPECT_EQ(profileId("Z\xc5\x82\xf0\x9f\x98\x80"), "90_322_55357_56832");
}

TEST_F(ProfileRecoveryTest, NoProfileIsSavedWithoutAFolderOfItsOwn) {
  // An empty name gives no folder: Save refuses, and neither file appears directly in the profiles
  // folder.
  auto nameless = newProfile("");
  EXPECT_FALSE(nameless->Save());
  EXPECT_FALSE(exists("profile.dat"));
  EXPECT_FALSE(exists("levelPicross.lvl"));
}

// Two copies of the Picross records (a file pieced together by hand): the fuller one is read,
// so the next save does not drop the records of the other.
TEST_F(ProfileRecoveryTest, ADuplicatedRecordGroupIsReadFromTheOneWithTheRecords) {
  const std::string whole = annProfileDat();
  const std::size_t at = whole.find("\tstagesPicross");
  // An empty Picross group is placed once before the full one and once after it. Either way the
  // loader must keep the two stages, with stage 2's three levels.
  for (const std::string& text : {whole.substr(0, at) + "\tstagesPicross {\n\t\ti = 0\n\t}\n\n" + whole.substr(at),
                                  whole.substr(0, whole.find("\tstagesFill")) + "\tstagesPicross {\n\t\ti = 0\n\t}\n\n" +
                                      whole.substr(whole.find("\tstagesFill"))}) {
    write(std::string(kAnn) + "/profile.dat", text);
    auto loaded = load();
    ASSERT_EQ(loaded->stagesPicross.size(), 2u);
    EXPECT_EQ(loaded->stagesPicross[1]->levels.size(), 3u);
  }
}
