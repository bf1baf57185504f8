#include "puzzle/hint.h"

void THint::loadMeUp() {
  dMyLoad += 0.25f;
  if (dMyLoad >= 1.0f) t = 0;
}
