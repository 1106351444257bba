/*
 * Passes tab queries and tab selection straight to the key area.
 */
#include "device/ostrelSetting.h"

#include "device/settings/key_area.h"

int OstrelView::tabIndex() const { return keyArea()->tabIndex(); }

void OstrelView::selectTab(int index) { keyArea()->selectTab(index); }
