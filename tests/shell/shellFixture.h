#pragma once

#include "support/fakePlatform.h"
#include "support/siteFixture.h"

#include "common/theme/displayMode.h"
#include "common/widget/navigationStack.h"

#include <memory>

// The shell's screens against emulated ports, the loopback web site, fake tray and window host, a
// settings file and a working folder of their own, all starting from the defaults.
class ShellFixture : public SiteFixture {
protected:
    void SetUp() override
    {
        SiteFixture::SetUp();
        setDisplayMode(0);
    }
    void TearDown() override
    {
        stack.reset();
        setDisplayMode(0);
        SiteFixture::TearDown();
    }

    // Shows `root` as the root page of a window-sized navigation stack.
    template <typename Page>
    Page *showRoot(Page *root)
    {
        stack = std::make_unique<NavigationStack>();
        stack->setRoot(root);
        stack->resize(1200, 720);
        stack->show();
        return root;
    }

    FakePlatformScope platform;
    std::unique_ptr<NavigationStack> stack;
};
