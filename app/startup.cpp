#include "app/startup.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/control.h"
#include "app/editor_link.h"
#include "app/game_screens.h"
#include "app/loading_steps.h"
#include "app/play_effects.h"
#include "app/play_level_file.h"
#include "app/quest_links.h"
#include "app/save_failure_notice.h"
#include "app/shelf_play.h"
#include "app/tutorial_link.h"
#include "audio/global_snd.h"
#include "core/delta_time.h"
#include "core/frame.h"
#include "core/globals.h"
#include "core/letterbox.h"
#include "core/options.h"
#include "core/quit.h"
#include "core/screens.h"
#include "effects/flying_rock.h"
#include "effects/particle.h"
#include "menus/branding.h"
#include "menus/credits_screen.h"
#include "menus/editor_screen.h"
#include "menus/loading_screen.h"
#include "menus/main_menu.h"
#include "menus/more_games.h"
#include "menus/settings_screen.h"
#include "platform/audio.h"
#include "platform/embedded_fonts.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/instance_lock.h"
#include "platform/system.h"
#include "platform/trace.h"
#include "puzzle/flying_add_hint.h"
#include "puzzle/level.h"
#include "puzzle/main_game.h"
#include "quest/pop_up.h"
#include "quest/profile_manager.h"
#include "resources/mouse.h"
#include "resources/split_text.h"
#include "story/intro_screen.h"
#include "story/outro_screen.h"

RunSettings runSettings;

namespace {
// The sound manager runs beside every frame and falls silent while the game is suspended.
class SoundBesideFrames : public TFrameListener {
 public:
  void frameStarted() override {
    if (globalSnd) globalSnd->update();
  }
  void gameSuspended() override {
    if (globalSnd) globalSnd->pauseSounds();
  }
  void gameResumed() override {
    if (globalSnd) globalSnd->resumeSounds();
  }
};
SoundBesideFrames soundBesideFrames;

// The settings' volumes go to the sound manager.
class SoundSettingsLink : public TSoundSettingsListener {
 public:
  void volumesChanged(float musicVol, float soundVol) override {
    if (!globalSnd) return;
    globalSnd->setMusicVol(musicVol);
    globalSnd->setSoundVol(soundVol);
  }
  void lastMusicRecalled(int musicNumber) override {
    if (globalSnd) globalSnd->_setupExctMusic(musicNumber);
  }
};

// The game screen's pause opens the settings screen over it.
class PauseMenuLink : public TGamePauseListener {
 public:
  std::string gamePaused(TEkran& gameScreen) override {
    // A level played on its own (--level) belongs to no stage.
    TSettingsButtons buttons = settingsButtonsForGame(mainGame->level ? mainGame->level->tryb : 1, 1, 1);
    if (profileManager && profileManager->profile) {
      const TProfile& player = *profileManager->profile;
      buttons = settingsButtonsForGame(player.tryb, player.actStageId_Picross, player.actStageId_Fill);
    }
    if (playingFromShelf()) buttons.backToMap = 0;
    return settingsScreen->mainLoop(&gameScreen, buttons);
  }
};

// The settings screen opens the profile manager over itself and asks its restart question
// with the pop-up.
class SettingsScreenLink : public TSettingsScreenLinks {
 public:
  void settingsOpened() override {
    if (profileManager && profileManager->profile) profileManager->profile->Save();
  }
  void profileButtonClicked(TEkran& settings) override {
    if (!profileManager) return;
    profileManager->background = &settings;
    profileManager->mainLoop();
  }
  bool restartConfirmed(const std::string& question, TEkran& settings) override {
    return askPopUp(question, &settings) == 1;
  }
};

// --level: the game screen alone; wherever it leads, the run ends there.
bool playLevelFileFlow(const std::string& path) {
  bool played = false;
  std::vector<FlowEntry> table{{"MAIN-GAME", [&] {
                                  const std::string next = playLevelFile(path);
                                  played = !next.empty();
                                  return played ? next : std::string("END");
                                }}};
  for (const char* leads : {"MAIN-MENU", "MAP-SCREEN", "STAGE-SCREEN", "NEXT-LEVEL", "RESTART-LEVEL"})
    table.push_back({leads, [] { return std::string("END"); }});
  std::string where;
  return runFlow(table, "MAIN-GAME", where) && played;
}

// --editor: the puzzle editor alone; leaving it ends the run.
bool editorFlow() {
  std::vector<FlowEntry> table{{"EDITOR", [] {
                                  prepareEditor("MAIN-MENU");
                                  return editorScreen->mainLoop();
                                }},
                               {"MAIN-MENU", [] { return std::string("END"); }}};
  std::string where;
  return runFlow(table, "EDITOR", where);
}

// The story sequences ask the sound manager for their music and the thunder.
class StorySoundLink : public TStorySounds {
 public:
  void musicStarts(const std::string& id) override {
    if (globalSnd) globalSnd->playMyMusic(id);
  }
  void soundStarts(const std::string& id) override {
    if (globalSnd) globalSnd->playMySound(id);
  }
};

// The credits rise over the outro once it has faded out.
class CreditsAfterOutro : public TOutroListener {
 public:
  void outroFaded(TEkran& outroScreen) override { credits->mainLoop(&outroScreen); }
};

// The five loading steps under the loading screen's bar, then its fade to black.
void load() {
  screens::Visit visit(loadingScreen->id, loadingScreen);
  loadingScreen->PART1();
  if (options.customCursor) input::showPointer(false);
  loadingScreen->PART2();
  loadingScreen->PART3();
  loadingScreen->PART4();
  loadingScreen->PART5();
  options.setupMouse();  // the system pointer comes back when the game draws no cursor of its own
  loadingScreen->fadeUp();
}

SoundSettingsLink soundSettingsLink;
StorySoundLink storySoundLink;
CreditsAfterOutro creditsAfterOutro;
PauseMenuLink pauseMenuLink;
SettingsScreenLink settingsScreenLink;
}  // namespace

bool startUp() {
  files::registerEmbeddedFonts();
  if (!gfx::init()) {
    std::fprintf(stderr, "nonaria: no display found: start the game from a desktop session (DISPLAY or WAYLAND_DISPLAY)\n");
    return false;
  }
  audio::init();
  desktopWidth = gfx::desktopWidth();
  desktopHeight = gfx::desktopHeight();
  deltaTime = new TDeltaTime();
  deltaTime->SetFPS(60);
  branding = new TBranding();
  screens::registerScreen("branding", branding);
  gameTitleWord = "Nonaria";
  dataPrefix = "";
  cheatsEnabled = files::kind(dataPrefix + "cheats.txt") == files::Kind::FILE ? 1 : 0;

  const std::string titlePath = dataPrefix + "txt/" + language + "/gameTitle.txt";
  std::optional<std::string> title = files::readText(titlePath);
  if (!title) {
    std::fprintf(stderr, "nonaria: cannot read %s (is the data root right?)\n", titlePath.c_str());
    return false;
  }
  sys::setAppTitle(trimText(*title));
  gfx::setTitle(sys::appTitle());

  control = new TControl();
  globalSnd = new TGlobalSnd();
  setFrameListener(&soundBesideFrames);
  onShutdown([] {
    delete globalSnd;
    globalSnd = nullptr;
  });
  createScreens();
  createQuest();
  createTutorial();
  mainGame->pauseListener = &pauseMenuLink;
  settingsScreen->credits = credits;
  settingsScreen->links = &settingsScreenLink;
  credits->mainMenu = mainMenu;
  mainMenu->runSettings = [](TEkran& menu) { settingsScreen->mainLoop(&menu, settingsButtonsForMenu()); };
  mainMenu->runCredits = [](TEkran& menu) { credits->mainLoop(&menu); };
  mainMenu->moreGamesExist = moreGames != nullptr;
  intro->sounds = &storySoundLink;
  outro->sounds = &storySoundLink;
  outro->listener = &creditsAfterOutro;
  options.setSoundListener(&soundSettingsLink);
  onQuitSave([] { options.saveOptions(); });
  static std::unique_ptr<TPlayEffects> playEffects;
  playEffects = std::make_unique<TPlayEffects>(*mainGame);
  mainGame->playEvents = playEffects.get();
  return true;
}

int runGame() {
  connectSaveFailureNotice();
  if (!prepareDataFolder()) {
    std::fprintf(stderr, "nonaria: no home folder to keep settings and profiles in: set HOME or XDG_DATA_HOME\n");
    return 1;
  }
  // Two games on one folder would write over each other's progress: the second one leaves
  // before it writes anything. Without a lock at all (a read-only folder) saves fail anyway,
  // and are reported as they fail.
  static files::InstanceLock instanceLock(instanceLockPath());
  if (instanceLock.state() == files::InstanceLock::State::BUSY) {
    sys::messageBox(sys::appTitle() + " is already running.");
    trace::event("quit", {{"reason", std::string("already-running")}});
    return 1;
  }
  files::removeStaleTemporaries(dataFolder);  // left by saves that were killed
  sys::seedRnd(runSettings.seed ? *runSettings.seed : static_cast<std::uint32_t>(sys::millisecs()));
  options.runFullScreen = runSettings.fullScreen;
  options.loadOptions();
  options.openScreen();
  if (!gfx::isOpen()) {
    std::fprintf(stderr, "nonaria: no window or full-screen mode could be opened\n");
    return 1;
  }
  setWindowIcon();
  const bool levelAlone = !runSettings.levelFile.empty() || runSettings.editor;
  planLoadingSteps(*loadingScreen, levelAlone ? LoadingFor::LevelAlone : LoadingFor::Quest);
  if (levelAlone) {
    // A level author wants the level at once: no pictures, no loading bar.
    runLoadingStepsUnseen(*loadingScreen);
    options.setupMouse();
    const bool played = runSettings.editor ? editorFlow() : playLevelFileFlow(runSettings.levelFile);
    trace::event("quit", {{"reason", std::string("menu")}});
    return played ? 0 : 1;
  }
  connectGameToQuest();
  connectShelf();
  if (!runSettings.puzzleFile.empty()) {
    takeInPuzzleFile(runSettings.puzzleFile);
    control->first = "SHELF";
  }
  gfx::decodeAhead(loadingScreen->pictures());  // while the studio mark shows
  branding->setup();
  branding->mainLoop();
  load();
  // The flow's end is the menu's exit: what the game keeps is saved, as on every way out.
  if (control->mainLoop()) quitGame("menu");
  trace::event("quit", {{"reason", std::string("menu")}});
  return 1;
}

namespace {
// The player's home folder as the user database knows it; "" when it has no entry.
std::string homeFromUserDatabase() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
    return "";
  return found->pw_dir;
}
}  // namespace

std::string getSpecialFolder(int /*csidl*/) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return xdg;  // relative values are to be ignored
  const char* variable = std::getenv("HOME");
  const std::string home = variable && variable[0] == '/' ? variable : homeFromUserDatabase();
  if (!home.empty() && home[0] == '/') return home + "/.local/share";
  return "";
}

bool restrictFolderAccess(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  if ((info.st_mode & 07777) != 0700) ::chmod(path.c_str(), 0700);
  return true;
}

namespace {
// Creates each missing folder of an absolute path, private to the player.
void createFolderChain(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
    if (files::kind(path.substr(0, slash)) == files::Kind::NOTHING) files::createFolder(path.substr(0, slash));
  if (files::kind(path) == files::Kind::NOTHING) files::createFolder(path);
}
}  // namespace

bool prepareDataFolder() {
  const std::string base = getSpecialFolder(35);
  if (base.empty()) return false;  // never a folder at the root of the file system
  dataFolder = base + "/" + gameTitleWord;
  createFolderChain(base);
  if (files::kind(dataFolder) == files::Kind::NOTHING) files::createFolder(dataFolder);
  restrictFolderAccess(dataFolder);
  for (const char* sub : {"/Data", "/Profiles", "/Puzzles"}) {
    const std::string folder = dataFolder + sub;
    if (files::kind(folder) == files::Kind::NOTHING) files::createFolder(folder);
    restrictFolderAccess(folder);
  }
  for (char& c : dataFolder)
    if (c == '\\') c = '/';
  return true;
}

std::string instanceLockPath() { return dataFolder + "/running.lock"; }
