#pragma once

#include "platform/DesktopWindow.h"

class QPushButton;
class DesktopRadioGroup;

// Switches the spoken calls on or off: a choice preset from the main window's
// Speech, "OK" stores it, "Cancel" leaves it.
class winSpeech : public DesktopWindow {
    Q_OBJECT
public:
    static constexpr const char* kFullClassName = "winSpeech.winSpeech";
    QString FullClassName() const override { return QString::fromLatin1(kFullClassName); }
    static winSpeech* Instance();

    // Controls.
    DesktopRadioGroup* radSpeech() const;
    QPushButton* btnOk() const;
    QPushButton* btnCancel() const;

    // Handlers.
    void btnOk_Pressed(QPushButton* button);
    void btnCancel_Pressed(QPushButton* button);
    void Event_Opening();

protected:
    void Layout() override;
    void CreateControls() override;
    void Opening() override;
    bool DesignedVisible() const override { return true; }

private:
    void _CreateControls0();
};
