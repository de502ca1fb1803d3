#include "platform/DesktopWindow.h"

#include "platform/WindowRegister.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

DesktopWindow::DesktopWindow()
    : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("_content"));
    m_content->installEventFilter(this);
    m_layout->addWidget(m_content);
    m_contentSize = m_content->size();
}

DesktopWindow::~DesktopWindow()
{
    WindowRegister::Remove(this);
    // A menu bar may be shared with the application: never let it die with us.
    SetMenuBar(nullptr);
}

void DesktopWindow::Construct()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
    Opening();
    m_constructed = true;
    if (DesignedVisible())
        Show();
}

int DesktopWindow::Width() const { return m_content->width(); }
int DesktopWindow::Height() const { return m_content->height(); }

void DesktopWindow::SetWidth(int width) { SetContentSize(width, Height()); }
void DesktopWindow::SetHeight(int height) { SetContentSize(Width(), height); }

int DesktopWindow::Left() const { return geometry().x(); }
int DesktopWindow::Top() const { return geometry().y(); }
void DesktopWindow::SetLeft(int left) { move(left - (geometry().x() - x()), y()); }
void DesktopWindow::SetTop(int top) { move(x(), top - (geometry().y() - y())); }

bool DesktopWindow::HasTitleBar() const
{
    return !(windowFlags() & Qt::FramelessWindowHint);
}

void DesktopWindow::SetHasTitleBar(bool on)
{
    if (HasTitleBar() == on)
        return;
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::FramelessWindowHint, !on);
    if (QWindow* handle = windowHandle()) {
        // Change the frame of the window as it is: hiding and showing it again, as
        // QWidget::setWindowFlags does, would have the window manager place it anew
        // and could lose a maximize asked for right after.
        overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        setWindowFlags(flags);
    }
}

QMenuBar* DesktopWindow::MenuBar() const
{
    return m_menuBar;
}

int DesktopWindow::menuBarHeight(int width) const
{
    if (!m_menuBar)
        return 0;
    const int h = m_menuBar->heightForWidth(width);
    return h > 0 ? h : m_menuBar->sizeHint().height();
}

void DesktopWindow::SetMenuBar(QMenuBar* bar)
{
    if (m_menuBar == bar)
        return;
    if (m_menuBar) {
        disconnect(m_menuConnection);
        m_layout->setMenuBar(nullptr);
        m_menuBar->hide();
        m_menuBar->setParent(nullptr);
    }
    m_menuBar = bar;
    if (bar) {
        m_layout->setMenuBar(bar);  // reparents it to this window
        // A bar taken off a window before was hidden with it: it shows again here,
        // so that the content area's size is right from now on.
        bar->setVisible(true);
        m_menuConnection = connect(bar, &QMenuBar::triggered, this, &DesktopWindow::MenuItemChosen);
    }
    updateSizeLimits();
}

void DesktopWindow::Maximize()
{
    if (!m_maximized) {
        m_normalGeometry = geometry();
        m_maximized = true;
    }
    updateSizeLimits();  // the designed maximum size does not hold while maximized
    showMaximized();
    // A window manager maximizes the window on request; without one nothing would.
    // Placing the window over its screen's available area ourselves gives the same
    // result in both cases. A window without a title bar has no frame, whatever
    // the frame it had a moment ago.
    if (const QScreen* s = screen())
        setGeometry(s->availableGeometry().marginsRemoved(HasTitleBar() ? frameMargins() : QMargins()));
}

void DesktopWindow::Restore()
{
    const bool wasMaximized = m_maximized;
    m_maximized = false;
    showNormal();
    updateSizeLimits();
    if (wasMaximized && m_normalGeometry.isValid())
        setGeometry(m_normalGeometry);
}

QMargins DesktopWindow::frameMargins() const
{
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

void DesktopWindow::Refresh(bool immediately)
{
    if (immediately)
        repaint();
    else
        update();
}

void DesktopWindow::Show()
{
    // A window the user has minimised stays visible to Qt, so show() alone would
    // leave it where it is: take it out of the minimised state first.
    if (windowState() & Qt::WindowMinimized)
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void DesktopWindow::SetVisible(bool visible)
{
    if (visible)
        Show();
    else
        hide();
}

void DesktopWindow::AddMenuHandler(const QString& itemName, std::function<bool()> handler)
{
    if (!m_menuHandlers.contains(itemName))
        m_menuHandlerOrder.append(itemName);
    m_menuHandlers.insert(itemName, std::move(handler));
}

bool DesktopWindow::HandleMenu(const QString& itemName)
{
    auto it = m_menuHandlers.constFind(itemName);
    if (it == m_menuHandlers.constEnd())
        return false;
    return (*it)();
}

void DesktopWindow::MenuItemChosen(QAction* item)
{
    if (!item || HandleMenu(item->objectName()))
        return;
    if (item->menuRole() == QAction::QuitRole)
        QCoreApplication::exit(0);
}

void DesktopWindow::SetBackgroundColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    setAutoFillBackground(true);
}

void DesktopWindow::SetContentSize(int width, int height)
{
    // Designed control positions are relative to the designed size: nothing to
    // re-anchor before the window has been constructed.
    if (!m_constructed)
        m_contentSize = QSize(width, height);
    m_content->resize(width, height);
    resize(width, height + menuBarHeight(width));
    if (isVisible()) {
        // The menu bar may wrap at the new width: settle the layout and correct once.
        m_layout->activate();
        const int diff = height - m_content->height();
        if (diff != 0)
            resize(this->width(), this->height() + diff);
    }
}

void DesktopWindow::SetMinimumContentSize(int width, int height)
{
    m_minContent = QSize(width, height);
    updateSizeLimits();
}

void DesktopWindow::SetMaximumContentSize(int width, int height)
{
    m_maxContent = QSize(width, height);
    updateSizeLimits();
}

void DesktopWindow::updateSizeLimits()
{
    m_content->setMinimumSize(m_minContent);
    m_content->setMaximumSize(m_maximized ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : m_maxContent);
    // Apply the limits to the window now: a geometry set right after must not be
    // bounded by the limits of before.
    m_layout->invalidate();
    m_layout->activate();
}

void DesktopWindow::SetWindowButtons(bool close, bool minimize, bool maximize)
{
    Qt::WindowFlags flags = windowFlags();
    flags |= Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags.setFlag(Qt::WindowCloseButtonHint, close);
    flags.setFlag(Qt::WindowMinimizeButtonHint, minimize);
    flags.setFlag(Qt::WindowMaximizeButtonHint, maximize);
    setWindowFlags(flags);
}

void DesktopWindow::AddControl(QWidget* control, const QString& name, const QRect& geometry)
{
    control->setParent(m_content);
    control->setObjectName(name);
    control->setGeometry(geometry);
    control->setFocusPolicy(Qt::NoFocus);  // no control of ours is a tab stop
    control->show();
}

void DesktopWindow::SetAnchors(QWidget* control, bool left, bool top, bool right, bool bottom)
{
    m_anchors.insert(control, Anchors{left, top, right, bottom});
}

void DesktopWindow::PlaceAt(int defaultLocation)
{
    QRect area;
    if (defaultLocation == 1) {
        if (const QWidget* from = QApplication::activeWindow(); from && from != this)
            area = from->frameGeometry();
    }
    if (area.isEmpty()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
    }
    if (area.isEmpty())
        return;
    const QSize frame = frameGeometry().size().expandedTo(size());
    move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
}

void DesktopWindow::applyAnchors(const QSize& from, const QSize& to)
{
    const int dw = to.width() - from.width();
    const int dh = to.height() - from.height();
    for (auto it = m_anchors.constBegin(); it != m_anchors.constEnd(); ++it) {
        QWidget* c = it.key();
        const Anchors a = it.value();
        QRect g = c->geometry();
        if (a.left && a.right)
            g.setWidth(g.width() + dw);
        else if (a.right)
            g.moveLeft(g.left() + dw);
        if (a.top && a.bottom)
            g.setHeight(g.height() + dh);
        else if (a.bottom)
            g.moveTop(g.top() + dh);
        c->setGeometry(g);
    }
}

bool DesktopWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_content && event->type() == QEvent::Resize) {
        const QSize now = static_cast<QResizeEvent*>(event)->size();
        if (now != m_contentSize) {
            const QSize before = m_contentSize;
            m_contentSize = now;
            applyAnchors(before, now);
            if (m_constructed)
                Event_Resized();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DesktopWindow::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain) {
        const auto buttons = m_content->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
        for (QPushButton* button : buttons) {
            if (button->isDefault() && button->isEnabled() && button->isVisible()) {
                button->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

void DesktopWindow::closeEvent(QCloseEvent* event)
{
    if (!m_closed) {
        m_closed = true;
        Event_Closing();
    }
    event->accept();
    // A closed window is no longer found; the next use builds a fresh one.
    WindowRegister::Remove(this);
}
