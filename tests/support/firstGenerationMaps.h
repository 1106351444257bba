#pragma once

// The first-generation models' key and parameter maps are the process's: a test that opens their
// screens starts from devices out of the box.
void resetFirstGenerationMaps();
