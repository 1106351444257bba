#pragma once

// The first-generation models' start maps are the process's, and so is what each device's screen
// last showed: a test that opens their screens starts from devices out of the box.
void resetFirstGenerationMaps();
