#pragma once

#include "platform/DesktopWindow.h"

class DesktopTextArea;
class QLabel;

// Which speech package to install on Linux, and the two terminal commands for it.
class winLinuxInfo : public DesktopWindow {
    Q_OBJECT
public:
    static constexpr const char* kFullClassName = "winLinuxInfo.winLinuxInfo";
    QString FullClassName() const override { return QString::fromLatin1(kFullClassName); }
    static winLinuxInfo* Instance();

    // Controls.
    QLabel* Label1() const;
    QLabel* Label2() const;
    QLabel* Label3() const;
    QLabel* Label4() const;
    DesktopTextArea* txtCommands() const;

protected:
    void Layout() override;
    void CreateControls() override;
    bool DesignedVisible() const override { return true; }

private:
    void _CreateControls0();
};
