#pragma once

#include "platform/DesktopWindow.h"

class DesktopImageViewer;
class DesktopLinkLabel;
class QLabel;
class QPushButton;
class QShowEvent;

// Which program and version is running and who wrote it, with links to the maker's
// web site, the donation page and the licence terms. Built hidden; "OK" hides it and
// Help > "About" shows the same window again.
class winAbout : public DesktopWindow {
    Q_OBJECT
public:
    static constexpr const char* kFullClassName = "winAbout.winAbout";
    QString FullClassName() const override { return QString::fromLatin1(kFullClassName); }
    static winAbout* Instance();

    // Controls.
    QLabel* lblProgramName() const;
    QLabel* lblVersionNumber() const;
    QLabel* lblCopywrite() const;
    QPushButton* Button1() const;
    DesktopLinkLabel* lblLink() const;
    DesktopImageViewer* imgDonate() const;
    QPushButton* btnLicense() const;

    // Handlers.
    void Button1_Pressed(QPushButton* button);
    bool lblLink_MouseDown(DesktopLinkLabel* label, int x, int y);
    bool imgDonate_MouseDown(DesktopImageViewer* view, int x, int y);
    void btnLicense_Pressed(QPushButton* button);
    void Event_Opening();

protected:
    void Layout() override;
    void CreateControls() override;
    void Opening() override;
    bool DesignedVisible() const override { return false; }
    void showEvent(QShowEvent* event) override;

private:
    void _CreateControls0();
    QLabel* addLabel(QLabel* label, const QString& name, const QRect& geometry, const QString& text,
                     const QFont& font, const QColor& color, bool multiline);
    QPushButton* addButton(const QString& name, const QRect& geometry, const QString& caption);
};
