#include "app/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

const QString geometryKey = QStringLiteral("window/geometry");
const QString maximisedKey = QStringLiteral("window/maximised");
const QString drawerEntryKey = QStringLiteral("window/drawerEntry");

// Less than this of the window on a screen cannot be grabbed to move it back.
constexpr QSize enoughToGrab { 120, 80 };

QRect centredIn(const QRect& area, QSize size)
{
    size = size.boundedTo(area.size());
    return { area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
        size.width(), size.height() };
}

// The screen that shows most of `rect`, if it shows enough of it.
std::optional<QRect> screenShowing(const QRect& rect, const QList<QRect>& screens)
{
    std::optional<QRect> best;
    qint64 bestArea = 0;
    for (const QRect& screen : screens) {
        const QRect shown = screen.intersected(rect);
        const qint64 area = qint64(shown.width()) * shown.height();
        if (shown.width() >= std::min(enoughToGrab.width(), rect.width())
            && shown.height() >= std::min(enoughToGrab.height(), rect.height()) && area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

}

WindowPlacement::Placement WindowPlacement::restored(const std::optional<Placement>& saved, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return { saved && saved->geometry.isValid() ? saved->geometry : QRect(QPoint(), firstSize),
            saved && saved->maximised };
    const QRect& primary = screens.constFirst();
    if (!saved || !saved->geometry.isValid())
        return { centredIn(primary, firstSize), false };
    const std::optional<QRect> screen = screenShowing(saved->geometry, screens);
    if (!screen)
        return { centredIn(primary, saved->geometry.size()), saved->maximised };
    QRect geometry(saved->geometry.topLeft(), saved->geometry.size().boundedTo(screen->size()));
    // Moved inside the screen by as little as it takes.
    geometry.moveLeft(std::clamp(geometry.left(), screen->left(), screen->right() + 1 - geometry.width()));
    geometry.moveTop(std::clamp(geometry.top(), screen->top(), screen->bottom() + 1 - geometry.height()));
    return { geometry, saved->maximised };
}

WindowPlacement::WindowPlacement(QSettings* settings, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
{
}

std::optional<WindowPlacement::Placement> WindowPlacement::saved() const
{
    const QRect geometry = m_settings->value(geometryKey).toRect();
    if (!geometry.isValid())
        return std::nullopt;
    return Placement { geometry, m_settings->value(maximisedKey).toBool() };
}

WindowPlacement::Placement WindowPlacement::initial() const
{
    QList<QRect> screens;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        screens << primary->availableGeometry();
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            screens << screen->availableGeometry();
    return restored(saved(), screens);
}

void WindowPlacement::follow(QWindow* window)
{
    // A window manager may report the maximised size before the maximised state: the place is
    // kept once the changes have calmed down, so that the normal geometry is not overwritten.
    m_settle.setSingleShot(true);
    m_settle.setInterval(300);
    connect(&m_settle, &QTimer::timeout, this, [this, window] { keep(window); });
    const auto later = [this] { m_settle.start(); };
    connect(window, &QWindow::xChanged, this, later);
    connect(window, &QWindow::yChanged, this, later);
    connect(window, &QWindow::widthChanged, this, later);
    connect(window, &QWindow::heightChanged, this, later);
    connect(window, &QWindow::windowStateChanged, this, later);
    // Closed within the interval: kept all the same.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this, window] {
        if (m_settle.isActive()) {
            m_settle.stop();
            keep(window);
        }
        m_settings->sync();
    });
}

void WindowPlacement::keep(QWindow* window)
{
    const Qt::WindowStates states = window->windowStates();
    if (states.testFlag(Qt::WindowMinimized))
        return; // minimised is no place to come back to
    m_settings->setValue(maximisedKey, states.testFlag(Qt::WindowMaximized));
    // A maximised or full-screen window keeps the geometry it goes back to.
    if (!(states & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        m_settings->setValue(geometryKey, window->geometry());
}

int WindowPlacement::takeDrawerEntry()
{
    if (m_drawerEntryTaken)
        return 0;
    m_drawerEntryTaken = true;
    return m_settings->value(drawerEntryKey, 0).toInt();
}

void WindowPlacement::rememberDrawerEntry(int index) { m_settings->setValue(drawerEntryKey, index); }
