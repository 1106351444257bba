#pragma once

// What each first-generation device's screen last showed is kept for the whole run: a test that
// opens their screens starts from devices out of the box.
void resetFirstGenerationMaps();
