#pragma once

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QAction;
class QMenuBar;
class QVBoxLayout;

// A top-level window whose controls sit at designed positions in its content area
// (everything below the menu bar). Width and Height always mean the content area.
//
// Windows are built through ImplicitInstance<T>() (WindowRegister.h), which registers
// the window and then runs Construct(): designed window values (Layout), controls
// (CreateControls), menu binding (AddMenuHandlers), opening events (Opening), and
// finally shows the window when it is designed visible.
class DesktopWindow : public QWidget {
    Q_OBJECT
public:
    DesktopWindow();
    ~DesktopWindow() override;

    // The key of the window register, e.g. "BingoWindow.BingoWindow".
    virtual QString FullClassName() const = 0;

    void Construct();

    // Window properties, in content-area coordinates.
    int Width() const;
    int Height() const;
    void SetWidth(int width);
    void SetHeight(int height);
    int Left() const;
    int Top() const;
    void SetLeft(int left);
    void SetTop(int top);
    QString Title() const { return windowTitle(); }
    void SetTitle(const QString& title) { setWindowTitle(title); }
    bool HasTitleBar() const;
    void SetHasTitleBar(bool on);
    QMenuBar* MenuBar() const;
    // Installs a menu bar (or none). A menu bar taken off the window is detached,
    // never deleted, so a shared bar can be put back later.
    void SetMenuBar(QMenuBar* bar);
    // Maximize fills the available area of the window's screen, also beyond the
    // designed maximum size, which holds again after Restore. Restore returns the
    // window to its place and size from before Maximize.
    void Maximize();
    void Restore();
    bool IsMaximized() const { return m_maximized; }
    // The limits within which the user can size the content area.
    void SetMinimumContentSize(int width, int height);
    void SetMaximumContentSize(int width, int height);
    void Refresh(bool immediately = false);
    // Visible and modeless, without a parent window. Showing a window that is
    // already open brings that same window back: out of the minimised state,
    // raised and active.
    void Show();
    // The window's Visible property: true shows the window as Show() does; false
    // hides it without closing it.
    void SetVisible(bool visible);
    void Close() { close(); }

    QWidget* Content() const { return m_content; }

    template <class T>
    T* ControlByName(const QString& name) const
    {
        return m_content->findChild<T*>(name, Qt::FindDirectChildrenOnly);
    }

    // Menu dispatch: a handler bound to a menu item's Name. HandleMenu answers what
    // the handler answered, or false when nothing is bound to the name.
    void AddMenuHandler(const QString& itemName, std::function<bool()> handler);
    bool HandleMenu(const QString& itemName);
    bool HasMenuHandler(const QString& itemName) const { return m_menuHandlers.contains(itemName); }
    // A choice in the window's menu bar: the bound handler runs; an item nothing
    // handles falls back on its own default (the quit item quits).
    void MenuItemChosen(QAction* item);
    QStringList MenuHandlerNames() const { return m_menuHandlerOrder; }

protected:
    // Construction steps, in the order Construct() runs them.
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void AddMenuHandlers() {}
    virtual void Opening() {}
    virtual bool DesignedVisible() const { return true; }

    virtual void Event_Resized() {}
    virtual void Event_Closing() {}

    // Designed values.
    void SetBackgroundColor(const QColor& color);
    void SetContentSize(int width, int height);
    void SetWindowButtons(bool close, bool minimize, bool maximize);
    // Places a control in the content area under its name.
    void AddControl(QWidget* control, const QString& name, const QRect& geometry);
    // The control keeps its distance to the named edges of the content area when the
    // window is resized; anchored to both opposite edges, it stretches.
    void SetAnchors(QWidget* control, bool left, bool top, bool right, bool bottom);
    // Places the window where it first appears, by its designed placement value
    // (DefaultLocation): 1 centred over the window it is opened from, the active
    // window, or on the primary screen when there is none; 2 centred on the
    // available area of the primary screen.
    void PlaceAt(int defaultLocation);

    void closeEvent(QCloseEvent* event) override;
    // Return and Enter press the window's default button: the first control created
    // as a default push button, enabled and visible. A focused default button
    // answers them itself.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Anchors {
        bool left, top, right, bottom;
    };
    void applyAnchors(const QSize& from, const QSize& to);
    int menuBarHeight(int width) const;
    QMargins frameMargins() const;
    void updateSizeLimits();

    QVBoxLayout* m_layout = nullptr;
    QWidget* m_content = nullptr;
    // The bar may be shared with the application, which deletes it at the end.
    QPointer<QMenuBar> m_menuBar;
    QMetaObject::Connection m_menuConnection;
    QHash<QWidget*, Anchors> m_anchors;
    QSize m_contentSize;
    QSize m_minContent{64, 64};
    QSize m_maxContent{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    QHash<QString, std::function<bool()>> m_menuHandlers;
    QStringList m_menuHandlerOrder;
    bool m_maximized = false;
    QRect m_normalGeometry;
    bool m_constructed = false;
    bool m_closed = false;
};
