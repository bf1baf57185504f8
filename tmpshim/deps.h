#pragma once
// The GUI code was written before images, fonts, texts and the mouse were in the tree; this
// header now only forwards to them.
#include "core/globals.h"
#include "gui/values.h"
#include "resources/font.h"
#include "resources/img.h"
#include "resources/mouse.h"
#include "resources/txt_file.h"
