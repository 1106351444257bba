#pragma once

// Registers the settings screens under the view names the catalogue's profiles carry, so the
// device-setting host page builds them. Called once at start-up (and by tests); calling it again
// changes nothing.
void registerSettingScreens();
