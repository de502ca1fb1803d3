#pragma once

// Shared steps of the tests that drive the main window.

#include "TestSupport.h"

#include "caller/BingoWindow.h"

// A main window built afresh, shown and exposed, with speech on or off.
inline BingoWindow* FreshMainWindow(bool speech)
{
    CloseAllWindows();
    BingoWindow* w = BingoWindow::Instance();
    w->Speech = speech;
    if (!QTest::qWaitForWindowExposed(w, kEventWaitMs))
        qWarning("the main window was not exposed");
    return w;
}

// Chooses a call style through its menu action: 0 American, 1 British, 2 British (Modified).
inline void SwitchCallStyle(BingoWindow* w, int style)
{
    switch (style) {
    case 0: w->_CallStyleAmerican_Action(); break;
    case 1: w->_CallStyleBritish_Action(); break;
    default: w->_CallStyleBritishModified_Action(); break;
    }
}
