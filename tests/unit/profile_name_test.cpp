// Typing a profile's name, and the manager's buttons that act on the list.
#include "quest/profile_manager.h"
#include "quest/profile_name.h"
#include "platform/utf8.h"
#include "quest_fixture.h"

using questtest::QuestTest;

namespace {

// A yes/no question that records every question text and returns a fixed answer, so a test picks
// the reply and checks what was asked.
class AnsweringQuestion : public TYesNoQuestion {
 public:
  // 1 answers yes, and the deletion test sets 0 to decline first.
  int answer = 1;
  std::vector<std::string> asked;
  int ask(const std::string& question, TEkran*) override {
    asked.push_back(question);
    return answer;
  }
};

}  // namespace

// The fixture wires the name entry and the manager to each other both ways and gives the manager
// this question as its dialog.
class ProfileNameTest : public QuestTest {
 protected:
  TProfileManager manager{&context};
  TProfileName entry;
  AnsweringQuestion question;

  ProfileNameTest() {
    // The characters the entry refuses. Space and "." are among them, which the typing cases rely
    // on.
    entry.forbiddenChars = {"\"", "{", "}", "(", ")", "[", "]", "+", "-", "=", " ", "*", "!", "@", "#",
                            "$",  "%", "^", "&", "\\", "/", "?", "<", ">", ".", ",", ":", ";", "'"};
    entry.manager = &manager;
    manager.nameEntry = &entry;
    manager.question = &question;
    // The %s is filled with the current profile's name, as the deletion test's expected question
    // shows.
    manager.txtAreYouSure = "Delete %s? Their progress goes with them.";
  }

  // Text is fed one UTF-8 character at a time, with utf8::next advancing i past each, so a
  // multi-byte letter such as é arrives whole.
  void type(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) entry._typed(utf8::next(text, i));
  }
  // dAlpha at zero is what these tests take as the entry closing.
  bool closing() const { return entry.dAlpha == 0; }
};

TEST_F(ProfileNameTest, TypedLettersAreUpperCasedAndForbiddenOnesIgnored) {
  struct Case {
    const char* typed;
    const char* entry;
  } cases[] = {
      {"ann", "ANN"},
      {"a n.n", "ANN"},
      {"zoé", "ZOÉ"},
      {"x\ty", "XY"},  // a control character is no part of a name
      {"abcdefghijklmnopqrst", "ABCDEFGHIJKLMNO"},  // 15 characters at most
      {"ééééééééééééééééé", "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ"},
      {"ab\bc", "AC"},
      {"\b\bq", "Q"},
      {"é\b", ""},
  };
  // The entry is cleared before each case so typed text does not build up. The 15-character limit
  // counts characters, not bytes: seventeen é give fifteen É.
  for (const Case& c : cases) {
    entry.entry = "";
    type(c.typed);
    EXPECT_EQ(entry.entry, c.entry) << c.typed;
  }
}

// A blank or all-space entry fails, and so do "ANN" and " ann " while ANN exists. When BOB is the
// profile being renamed, "Bob" and "BOBBY" pass but "ANN" still fails.
TEST_F(ProfileNameTest, OkNeedsANameNoOtherProfileHas) {
  manager.CreateNewProfile("ANN");
  auto bob = manager.CreateNewProfile("BOB");
  struct Case {
    const char* entry;
    bool renamingBob;
    int ok;
  } cases[] = {
      {"", false, 0},     {"   ", false, 0},  {"CID", false, 1},   {"ANN", false, 0},
      {" ann ", false, 0}, {"Bob", true, 1},  {"ANN", true, 0},   {"BOBBY", true, 1},
  };
  for (const Case& c : cases) {
    entry.editedProf = c.renamingBob ? bob : nullptr;
    entry.entry = c.entry;
    EXPECT_EQ(entry.ifCanOk(), c.ok) << '"' << c.entry << '"' << (c.renamingBob ? " renaming BOB" : "");
  }
}

// The proposal "ANN" already belongs to a profile, so OK does not close. Typing E replaces the
// proposal and OK then closes with "E".
TEST_F(ProfileNameTest, EnterClosesOnlyWithAGoodNameAndEscapeOnlyWhenCancellable) {
  manager.CreateNewProfile("ANN");
  entry.prepare(&manager, "ANN", "", 0, 0);
  entry.editedProf = nullptr;
  // Enter and Escape reach the entry as its OK and Cancel buttons.
  entry.goOk();
  EXPECT_FALSE(closing());
  type("E");
  entry.goOk();
  EXPECT_TRUE(closing());
  EXPECT_EQ(entry.entry, "E");

  // With the fourth argument 0, cancelling is allowed, closes the entry and empties it.
  entry.prepare(&manager, "X", "", 0, 0);
  EXPECT_TRUE(entry.ifCanCancel());
  entry.goCancel();
  EXPECT_TRUE(closing());
  EXPECT_EQ(entry.entry, "");
}

// The proposal starts selected: the first character typed replaces it, the first Backspace
// clears it, and after that the entry edits as usual.
TEST_F(ProfileNameTest, TheProposalIsReplacedByTheFirstTypedCharacter) {
  struct Case {
    const char* proposal;
    const char* typed;
    const char* entry;
  } cases[] = {
      {"PLAYER", "anna", "ANNA"},
      {"PLAYER", "\r", "PLAYER"},           // Enter keeps the proposal
      {"PLAYER", "\bbo", "BO"},             // Backspace clears it all
      {"PLAYER", " .x", "X"},                // a forbidden character leaves it selected
      {"PLAYER", "abcdefghijklmnopq", "ABCDEFGHIJKLMNO"},  // the 15 do not count the proposal
      {"BOB", "x\by", "Y"},                 // once replaced, Backspace takes one character
      {"", "ann", "ANN"},
  };
  for (const Case& c : cases) {
    // prepare resets the entry to each case's proposal, selected, before that case's typing.
    entry.prepare(&manager, c.proposal, "", 0, 0);
    type(c.typed);
    EXPECT_EQ(entry.entry, c.entry) << c.proposal << " + " << c.typed;
  }
}

// The fourth argument 1 with no profiles refuses Cancel, and Escape leaves the proposal. Once a
// profile exists, the same call may be cancelled.
TEST_F(ProfileNameTest, TheVeryFirstProfileCannotBeCancelled) {
  entry.prepare(&manager, "PLAYER", "", 1, 0);
  EXPECT_EQ(entry.ifCanCancel(), 0);
  type("\x1b");
  EXPECT_FALSE(closing());
  EXPECT_EQ(entry.entry, "PLAYER");
  entry.prepare(&manager, "PLAYER", "", 0, 0);
  EXPECT_EQ(entry.ifCanCancel(), 1);
  manager.CreateNewProfile("ANN");
  entry.prepare(&manager, "PLAYER", "", 1, 0);
  EXPECT_EQ(entry.ifCanCancel(), 1);
}

// goDelete acts on the current profile, here CID, the last created. A no leaves all three; a yes
// removes CID and makes ANN, the first, current.
TEST_F(ProfileNameTest, DeletingAsksAndMakesTheFirstProfileCurrent) {
  manager.CreateNewProfile("ANN");
  manager.CreateNewProfile("BOB");
  auto cid = manager.CreateNewProfile("CID");
  question.answer = 0;
  manager.goDelete();
  EXPECT_EQ(manager.profiles.size(), 3u);
  EXPECT_EQ(question.asked, std::vector<std::string>{"Delete CID? Their progress goes with them."});
  question.answer = 1;
  manager.goDelete();
  ASSERT_EQ(manager.profiles.size(), 2u);
  EXPECT_EQ(manager.profile->name, "ANN");
  EXPECT_EQ(std::find(manager.profiles.begin(), manager.profiles.end(), cid), manager.profiles.end());
}
