#pragma once
// A tutor that watches the game screen and draws over its board: the game screen tells it
// when a frame begins, when the board has been drawn and when the screen's loop is over.

class TMainGame;

class TGameTutor {
 public:
  virtual ~TGameTutor() = default;
  // Early in every update, before the board reads the mouse: a tutor may take a click.
  virtual void UpdateTutorial(TMainGame& game) = 0;
  // After the board, its frame and the flying tiles; before the side panel.
  virtual void DrawTutorial(TMainGame& game) = 0;
  // After the side panel: what points at the panel's controls as well as at the board.
  virtual void drawOverPanel(TMainGame& game) { (void)game; }
  // The game screen's loop has ended: whatever runs over it stops.
  virtual void gameLoopEnded() = 0;
  // The lowest logical y that the tutor's text covers now; 0 while it shows none.
  virtual float textBottom() const { return 0; }
};
