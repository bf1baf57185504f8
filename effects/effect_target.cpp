/*
 * Defines effectTarget, the calls flying effects deliver to.
 */
#include "effects/effect_target.h"

TEffectTarget effectTarget;
