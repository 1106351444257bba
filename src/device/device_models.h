#pragma once

// Every model of the catalogue, one line each, in the catalogue's order: its device name (the
// lower-case answer to "ready;") and the stem its own files are named by. The stem gives the model's
// profile (<stem>Profile(), device/profiles/<stem>.cpp), its description (<stem>Description(),
// device/models/<stem>.cpp) and its screen class (<Stem>View, device/<stem>Setting.h). The profile
// registry, the catalogue of descriptions, the screen registration (whose includes of the screens'
// headers the build makes from this list) and the tests read this list, so a new model is its files
// and one line here.
#define TOVRELIN_FOR_EACH_MODEL(MODEL)        \
    MODEL("zorv-corvel", corvel, Corvel)       \
    MODEL("zorv-pellin", pellin, Pellin)       \
    MODEL("zorv-pellin2", pellin2, Pellin2)    \
    MODEL("zorv-varrin", varrin, Varrin)       \
    MODEL("zorv-quillet", quillet, Quillet)    \
    MODEL("zorv-quillet2", quillet2, Quillet2) \
    MODEL("zorv-ostrel", ostrel, Ostrel)       \
    MODEL("zorv-kaddo", kaddo, Kaddo)          \
    MODEL("zorv-nembra", nembra, Nembra)       \
    MODEL("zorv-hollin", hollin, Hollin)
