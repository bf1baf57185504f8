#pragma once

// Draws `images` small images a frame for `frames` frames in the open display and prints
// what the drawing calls and the flips cost; returns 0.
int runDrawBench(int images, int frames);
