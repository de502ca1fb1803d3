/*
 * Declares the licence window: a DesktopWindow holding a text area and an OK button, each found by
 * name, along with the handlers that fill the text on opening and close the window on OK.
 */
#pragma once

#include "platform/DesktopWindow.h"

class DesktopBevelButton;
class DesktopTextArea;

// The licence terms, built with the program's name when the window opens.
class winLicense : public DesktopWindow {
    Q_OBJECT
public:
    static constexpr const char* kFullClassName = "winLicense.winLicense";
    QString FullClassName() const override { return QString::fromLatin1(kFullClassName); }
    static winLicense* Instance();

    // Controls.
    DesktopTextArea* txtLicense() const;
    DesktopBevelButton* btnOK() const;

    // Handlers.
    void btnOK_Pressed(DesktopBevelButton* button);
    void Event_Opening();

protected:
    void Layout() override;
    void CreateControls() override;
    void Opening() override;
    bool DesignedVisible() const override { return true; }

private:
    void _CreateControls0();
};
