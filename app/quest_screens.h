#pragma once
// The quest's map and stage screens: created with the other screens, linked to the current
// profile, the catalogue, the sound manager and each other.

class TLevelManager;
class TQuestEvents;

void createQuestMapScreens();
// Called once the catalogue and the quest's events exist.
void linkQuestMapScreens(const TLevelManager* catalogue, TQuestEvents* events);
